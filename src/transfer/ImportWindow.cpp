// IMPORTWINDOW: the menu of the import and export procedures; it stays open until "Close".
#include "transfer/Transfer.h"

#include "shared/procedure/ProcedureFrame.h"
#include "shared/procedure/ProcedureWindow.h"

#include <functional>

namespace transfer {

namespace {

// One row of the menu. The procedure takes no arguments and returns nothing, so the menu learns no
// outcome from it.
struct MenuButton {
    const char16_t* text;
    const char* icon;
    void (*procedure)(); // nullptr: "Close"
};

// The order here is both the order on the window and the control numbering, so a new entry needs
// no other change than room in menuWindow().
const MenuButton kButtons[] = {
    { u"Import Client Records", "ICON:PrevPage", IMPORT },
    { u"Export Client Records", "ICON:NextPage", EXPORT },
    { u"Import/Export Help", "ICON:Question", IMPORTHELP },
    { u"Export Check Records", "ICON:NextPage", EXPORTCHECK },
    { u"Import Check Records", "ICON:PrevPage", IMPORTCHECK },
    { u"Close", "ICON:Cross", nullptr },
};

// The panel is control 1, so control 4 is kButtons[4 - 2], the help button.
constexpr int FirstButton = 2; // after the panel

rt::WindowDef menuWindow()
{
    using rt::ControlDef;
    rt::WindowDef w;
    w.name = QStringLiteral("IMPORTWINDOW$WINDOW");
    w.font = rt::FontDef { QStringLiteral("Arial"), 8 };
    w.size = rt::DluSize { 130, 150 };
    w.centred = true;
    w.add(ControlDef::panel().bevel(rt::Bevel::Raised).at(4, 4, 122, 142));
    int y = 10;
    // Buttons start at y 10, 32, 54 and so on; the sixth starts at 120 and ends at 140, inside the
    // panel's lower edge at 146. A seventh needs a taller panel and window.
    for (const MenuButton& b : kButtons) {
        w.add(ControlDef::button(QString::fromUtf16(b.text))
                  .icon(QString::fromLatin1(b.icon))
                  .at(10, y, 110, 20));
        y += 22;
    }
    return w;
}

} // namespace

void IMPORTWINDOW()
{
    shared::ProcedureFrame frame;
    frame.enter(shared::TakesRequest::No);
    shared::ProcedureWindow window(menuWindow());
    rt::Window& w = window.window();
    window.realize();
    while (rt::Event e = w.nextEvent()) {
        window.handle(e);
        if (e.kind != rt::EventKind::Accepted || e.control < FirstButton)
            continue;
        const MenuButton& b = kButtons[e.control - FirstButton];
        // Posting only queues the close; the loop goes on until nextEvent() reports the end.
        if (b.procedure == nullptr) {
            w.post(rt::EventKind::CloseWindow);
            continue;
        }
        // Runs to its end inside this event, and the menu is refreshed afterwards.
        b.procedure();
        window.refresh();
    }
    frame.leave();
    w.close();
}

} // namespace transfer
