// PHONES: "View Phone Numbers", the first four telephone slots of the contact in the MAIL
// buffer, and the dialler for slots 1, 2 and 4.
#include "contacts/Contacts.h"

#include "contacts/DialTexts.h"
#include "contacts/PhoneSlots.h"
#include "data/Catalogue.h"
#include "shared/procedure/FieldBinding.h"
#include "shared/procedure/ProcedureFrame.h"
#include "shared/procedure/ProcedureWindow.h"
#include "shared/procedure/RequestCodes.h"

namespace contacts {

namespace {

// Rows stand at y 6, 22, 38 and 54; the last ends at 66, clear of the buttons at 74.
constexpr int kRowPitch = 16;

// The window only shows the numbers: nothing typed here would ever be saved.
rt::WindowDef phonesWindow(int& dialButton, int& closeButton)
{
    using rt::ControlDef;
    using shared::bindField;
    rt::WindowDef w;
    w.name = QStringLiteral("PHONES$WINDOW");
    w.title = QStringLiteral("View Phone Numbers");
    w.font = rt::FontDef { QStringLiteral("MS Sans Serif"), 8 };
    w.size = rt::DluSize { 168, 106 };
    for (std::size_t i = 0; i < 4; ++i) { // slot 5 is not shown
        const PhoneSlot& slot = phoneSlots()[i];
        const int y = 6 + int(i) * kRowPitch;
        w.add(ControlDef::dropList(bindField(slot.kind, QStringLiteral("@s10")), phoneKindsFrom(i))
                  .at(6, y, 56, 12)
                  .tip(QStringLiteral("Enter Phone Type For This Number"))
                  .readOnly());
        w.add(ControlDef::entry(bindField(slot.number, QStringLiteral("@P(###)-###-####P")))
                  .at(66, y, 62, 12)
                  .readOnly());
        // The range 0 to 999 fits the three digits of the picture.
        w.add(ControlDef::spin(bindField(slot.extension, QStringLiteral("@P###P")), 0, 999)
                  .at(132, y, 30, 12)
                  .readOnly());
    }
    // Both button numbers go back to the caller, whose event loop tells the buttons apart by them.
    dialButton = w.add(ControlDef::button(QStringLiteral("&Dial Phone"))
                           .at(6, 74, 78, 24)
                           .tip(QStringLiteral("Dial Phone Number"))
                           .icon(QStringLiteral("C:\\ICO\\PHONE11.ICO")));
    closeButton = w.add(ControlDef::button(QStringLiteral("Close")).at(90, 74, 72, 24));
    return w;
}

} // namespace

// Shows the contact that is already in the MAIL buffer; no record is read here. The fields are
// bound to that buffer, so the caller must have the right contact in it.
void PHONES()
{
    int dialButton = 0;
    int closeButton = 0;
    // The two numbers are filled in while the window definition is built, which is why they are
    // declared first.
    shared::ProcedureWindow window(phonesWindow(dialButton, closeButton));
    shared::ProcedureFrame frame;
    frame.enter(shared::TakesRequest::No);
    frame.acquire({ &data::MAIL });
    window.realize();
    while (rt::Event e = window.window().nextEvent()) {
        // The window handles every event before the two buttons are looked at.
        window.handle(e);
        if (e.is(rt::EventKind::Accepted, dialButton)) {
            // Dialling leaves the window open, so another number can be rung afterwards.
            dialContact();
        } else if (e.is(rt::EventKind::Accepted, closeButton)) {
            frame.OutcomeCode = shared::Cancelled;
            // Closing is posted rather than done by leaving the loop, so the window still gets to
            // handle its own close event before the frame is left.
            window.window().post(rt::EventKind::CloseWindow);
        }
    }
    frame.leave();
    window.window().close();
}

} // namespace contacts
