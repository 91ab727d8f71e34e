// ADDLNOTES: "Additional Notes", the contact's further notes (MAI:NOTES3) edited in the MAIL
// buffer for the form that called it, which saves them with the contact.
#include "contacts/Contacts.h"

#include "data/Catalogue.h"
#include "data/Globals.h"
#include "shared/procedure/FieldBinding.h"
#include "shared/procedure/ProcedureFrame.h"
#include "shared/procedure/RequestCodes.h"
#include "shared/procedure/StandardMessage.h"
#include "shared/records/RecordForm.h"

namespace contacts {

namespace {

enum AddlNotesControl : int {
    NotesText = 1,
    CloseButton,
    OkButton,
};

// "Invalid Request" for an insert and for a delete: the window edits one memo of a contact
// that already exists.
constexpr int insertRefused = 19;
constexpr int deleteRefused = 21;

rt::WindowDef addlNotesWindow()
{
    using rt::ControlDef;
    rt::WindowDef w;
    w.name = QStringLiteral("ADDLNOTES$FORMWINDOW");
    w.title = QStringLiteral("Additional Notes");
    w.font = rt::FontDef { QStringLiteral("MS Sans Serif"), 8 };
    w.size = rt::DluSize { 172, 148 };
    w.add(ControlDef::text(shared::bindMemo(data::MAI_NOTES3)).at(4, 4, 164, 120));
    w.add(ControlDef::button(QStringLiteral("Close")).at(68, 130, 45, 14).isDefault());
    w.add(ControlDef::button(QStringLiteral("&Ok")).at(119, 130, 45, 14));
    return w;
}

// Ends a refused call as the form would: request taken, answer cancelled.
bool refused(std::int32_t request)
{
    if (request != shared::InsertRecord && request != shared::DeleteRecord)
        return false;
    shared::ProcedureFrame frame;
    frame.enter(shared::TakesRequest::Yes);
    shared::ShowStandardMessage(request == shared::InsertRecord ? insertRefused : deleteRefused);
    frame.leave();
    return true;
}

} // namespace

void ADDLNOTES()
{
    if (refused(data::globals().SharedRequest))
        return;
    shared::RecordFormDef def;
    def.file = &data::MAIL;
    def.changeText = QStringLiteral("Record will be Changed");
    def.okButton = CloseButton;
    def.cancelButton = OkButton;
    def.refreshWhenSized = false;
    shared::RecordForm form(def);
    form.run(addlNotesWindow(), [](shared::RecordForm& f, const rt::Event& e) {
        // Called without a request, the save does nothing: "Close" leaves the notes in the
        // buffer for the calling form, as "&Ok" does.
        if (e.is(rt::EventKind::Accepted, CloseButton) && f.keptRequest() == shared::NoRequest)
            f.window().post(rt::EventKind::CloseWindow);
    });
}

} // namespace contacts
