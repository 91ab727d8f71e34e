// The three windows that choose a check style and print: two style buttons, each closing the
// window and printing in its style, and "Close". The styles of the single-check windows print
// on the stock of a label definition; without a way to choose one they are disabled.
#include "checks/Checks.h"

#include "shared/procedure/DialogProcedure.h"
#include "shared/reports/LabelDefinitionChooser.h"

namespace checks {

namespace {

enum StyleControl : int { StyleBox = 1, FirstStyleButton, SecondStyleButton, CloseButton };

struct StyleButton {
    const char* text;
    int width;
    void (*report)();
};

struct StyleWindow {
    const char* procedure;
    int width, height;
    int boxX, boxY, boxWidth, boxHeight;
    StyleButton styles[2];
    int closeWidth;
    bool onLabelStock; // its reports take a label definition
};

constexpr int kButtonX = 8;
constexpr int kButtonY[] = { 9, 30, 52 };
constexpr int kButtonHeight = 16;

constexpr StyleWindow kPostedCheckStyles { "CHECKSTYLE", 212, 80, 5, 4, 202, 71,
    { { "Style 1 - Prints Check, 2 Stubs With Disclaimer", 196, PRINTSINGLRCHECK },
        { "Style 2  - Prints Single Check With Stub And Signature Line ", 196, PRINTSINGLECHECKSIGN } },
    195, true };

constexpr StyleWindow kReprintStyles { "CHECKSTYLE1", 184, 76, 4, 5, 175, 68,
    { { "Style 1 Prints Check, 2 Stubs & Disclaimer", 167, REPRINTPRINTSINGLRCHECK },
        { "Style 2 Prints  Check With Signature Line", 167, REPRINTPRINTSINGLECHECKSIGN } },
    167, true };

constexpr StyleWindow kAllCheckStyles { "PRINTCHECKSALLSFORM", 184, 76, 4, 5, 175, 68,
    { { "Style 1 - Prints Check, 2 Stubs With Disclaimer", 167, PRINTCHECKSALLSTUBS },
        { "Style 2  - Prints Three Checks Per Page", 167, PRINTCHECKTHREEUP } },
    167, false };

rt::WindowDef styleWindow(const StyleWindow& s)
{
    using rt::ControlDef;
    rt::WindowDef w;
    w.name = QLatin1String(s.procedure) + QStringLiteral("$WINDOW");
    w.title = QStringLiteral("Select Check Style And Print Check");
    w.font = rt::FontDef { QStringLiteral("Arial"), 10, true };
    w.size = rt::DluSize { s.width, s.height };
    w.add(ControlDef::box().at(s.boxX, s.boxY, s.boxWidth, s.boxHeight));
    const bool usable = !s.onLabelStock || shared::hasLabelDefinitionChooser();
    for (int i = 0; i < 2; ++i)
        w.add(ControlDef::button(QLatin1String(s.styles[i].text))
                  .at(kButtonX, kButtonY[i], s.styles[i].width, kButtonHeight)
                  .disabled(!usable));
    w.add(ControlDef::button(QStringLiteral("Close")).at(kButtonX, kButtonY[2], s.closeWidth, kButtonHeight));
    return w;
}

void runStyleWindow(const StyleWindow& s)
{
    shared::DialogProcedure dialog(styleWindow(s));
    dialog.run([&s](shared::DialogProcedure& d, const rt::Event& e) {
        if (e.is(rt::EventKind::Accepted, FirstStyleButton))
            d.closeThenRun(s.styles[0].report);
        else if (e.is(rt::EventKind::Accepted, SecondStyleButton))
            d.closeThenRun(s.styles[1].report);
        else if (e.is(rt::EventKind::Accepted, CloseButton))
            d.cancel();
    });
}

} // namespace

void CHECKSTYLE()
{
    runStyleWindow(kPostedCheckStyles);
}

void CHECKSTYLE1()
{
    runStyleWindow(kReprintStyles);
}

void PRINTCHECKSALLSFORM()
{
    runStyleWindow(kAllCheckStyles);
}

} // namespace checks
