// UPDATEGENEALOGY: "Update Genealogy", a contact's name, sponsor and level. Everything else of
// the contact is carried as it is; a delete removes the whole contact.
#include "genealogy/Genealogy.h"

#include "data/Catalogue.h"
#include "letters/Letters.h"
#include "runtime/ui/Scheduler.h"
#include "shared/procedure/FieldBinding.h"
#include "shared/records/RecordForm.h"

namespace genealogy {

namespace {

enum GenealogyFormControl : int {
    NamePrompt = 1,
    FirstNameEntry,
    LastNameEntry,
    SponsorPrompt,
    LevelPrompt,
    SponsorEntry,
    LevelEntry,
    ButtonBox,
    UplineButton,
    OkButton,
    HelpButton,
    CancelButton,
};

constexpr int kLetterBlob = 7; // MAI:LETTERS

rt::WindowDef genealogyFormWindow()
{
    using rt::ControlDef;
    using shared::bindField;
    rt::WindowDef w;
    w.name = QStringLiteral("UPDATEGENEALOGY$FORMWINDOW");
    w.title = QStringLiteral("Update Genealogy");
    w.font = rt::FontDef { QStringLiteral("Arial"), 10 };
    w.size = rt::DluSize { 182, 115 };
    w.position = rt::DluPoint { 160, 75 };
    w.add(ControlDef::prompt(QStringLiteral("Name, First, Last")).at(8, 6, 100, 10));
    w.add(ControlDef::entry(bindField(data::MAI_FIRSTNAME, QStringLiteral("@s15"))).at(8, 18, 80, 12));
    w.add(ControlDef::entry(bindField(data::MAI_LASTNAME, QStringLiteral("@s15"))).at(94, 18, 80, 12));
    w.add(ControlDef::prompt(QStringLiteral("Sponsor")).at(8, 36, 100, 10));
    w.add(ControlDef::prompt(QStringLiteral("Level")).at(140, 36, 34, 10));
    w.add(ControlDef::entry(bindField(data::MAI_SPONSOR, QStringLiteral("@s20"))).at(8, 48, 120, 12));
    w.add(ControlDef::entry(bindField(data::MAI_LEVEL, QStringLiteral("@n2"))).at(140, 48, 24, 12));
    w.add(ControlDef::box().at(4, 68, 174, 42));
    w.add(ControlDef::button(QStringLiteral("Upline")).at(10, 74, 162, 14));
    w.add(ControlDef::button(QStringLiteral("OK")).isDefault().at(10, 92, 50, 14));
    w.add(ControlDef::button(QStringLiteral("Help")).at(66, 92, 50, 14));
    w.add(ControlDef::button(QStringLiteral("Cancel")).at(122, 92, 50, 14));
    return w;
}

// A new contact starts as its caller left the buffer, with no letter.
void emptyTheLetter()
{
    data::MAIL.setBlob(kLetterBlob, QByteArray());
}

} // namespace

void UPDATEGENEALOGY()
{
    shared::RecordFormDef def;
    def.file = &data::MAIL;
    def.okButton = OkButton;
    def.cancelButton = CancelButton;
    def.firstField = FirstNameEntry;
    def.setDefaults = emptyTheLetter;
    shared::RecordForm form(def);
    form.run(genealogyFormWindow(), [](shared::RecordForm& f, const rt::Event& e) {
        // Each opens beside the form on a thread of its own; nothing comes back from it.
        if (e.is(rt::EventKind::Accepted, UplineButton))
            f.call([] { rt::startThread(BROWSEUPLINE); });
        else if (e.is(rt::EventKind::Accepted, HelpButton))
            f.call([] { rt::startThread(letters::HELPBROWSE); });
    });
}

} // namespace genealogy
