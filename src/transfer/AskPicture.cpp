// IMPORTEXPORT_ASKPICTURE: one entry for a picture, refused unless it begins with "@" and the
// runtime can show values through it.
#include "transfer/AskPicture.h"

#include "runtime/ui/MessageBox.h"
#include "runtime/values/Picture.h"
#include "shared/procedure/ProcedureFrame.h"
#include "shared/procedure/ProcedureWindow.h"

namespace transfer {

namespace {

// The numbers follow the order in which askPictureWindow adds the controls, the prompt included; a
// control added in between shifts the later ones.
enum AskPictureControl : int {
    PicturePrompt = 1,
    PictureEntry,
    OkButton,
    CancelButton,
};

constexpr int PictureWidth = 30;

// The entry is bound to the caller's string, which must therefore outlive the window.
rt::WindowDef askPictureWindow(QString& picture)
{
    using rt::ControlDef;
    rt::WindowDef w;
    w.name = QStringLiteral("IMPORTEXPORT_ASKPICTURE$WINDOW");
    w.title = QStringLiteral("Enter Picture...");
    w.font = rt::FontDef { QStringLiteral("MS Sans Serif"), 8 };
    w.size = rt::DluSize { 170, 46 };
    w.centred = true;
    w.add(ControlDef::prompt(QStringLiteral("Picture:")).at(6, 9, 32, 10));
    w.add(
        ControlDef::entry(rt::bindText(picture, QStringLiteral("Picture"), PictureWidth)).at(40, 7, 124, 12));
    w.add(ControlDef::button(QStringLiteral("&OK")).isDefault().at(60, 26, 50, 14));
    w.add(ControlDef::button(QStringLiteral("&Cancel")).at(114, 26, 50, 14));
    return w;
}

void refuse(const QString& text)
{
    rt::showMessage({ QStringLiteral("Invalid Picture!"), text, rt::MessageIcon::Information, rt::ButtonOk,
        rt::ButtonOk });
}

// Why the picture is refused; empty when it is taken.
QString refusal(const QString& picture)
{
    // This turns away an empty entry too, so a blank answer from the dialog can only mean that no
    // picture was accepted.
    if (!picture.startsWith(u'@'))
        return QStringLiteral("Pictures must begin with \"@\"");
    QString why;
    if (!rt::Picture::parse(picture, &why))
        return QStringLiteral("That picture cannot be used: ") + why;
    return {};
}

} // namespace

// Shows the dialog until an entry passes refusal or the window is closed. The answer is filled
// only by an accepted OK, so every other way out returns blank.
QString IMPORTEXPORT_ASKPICTURE(const QString& picture)
{
    shared::ProcedureFrame frame;
    frame.enter(shared::TakesRequest::No);
    // Declared before the window because the entry is bound to it.
    QString entered = picture.left(PictureWidth);
    QString answer;
    shared::ProcedureWindow window(askPictureWindow(entered));
    rt::Window& w = window.window();
    window.realize();
    while (rt::Event e = w.nextEvent()) {
        window.handle(e);
        if (e.is(rt::EventKind::Accepted, OkButton)) {
            // Read from the control and trimmed before the test, so "  @x " is judged and returned
            // as "@x".
            entered = w.contents(PictureEntry).trimmed().left(PictureWidth);
            const QString why = refusal(entered);
            if (!why.isEmpty()) {
                refuse(why);
                // Puts the user back on the entry to correct it; the continue skips the closing
                // below.
                w.select(PictureEntry);
                continue;
            }
            answer = entered;
            // The close is posted rather than the loop left, so that window.handle sees the
            // closing event as well.
            w.post(rt::EventKind::CloseWindow);
        } else if (e.is(rt::EventKind::Accepted, CancelButton)) {
            w.post(rt::EventKind::CloseWindow);
        }
    }
    frame.leave();
    w.close();
    return answer;
}

} // namespace transfer
