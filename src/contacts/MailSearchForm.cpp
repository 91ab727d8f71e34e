// UPDATEMAILSEARCH: the contact list's search window "Update Records...", laid out like the
// first tab of the contact form, and the door to that form for every other request.
#include "contacts/Contacts.h"

#include "contacts/ContactTagTables.h"
#include "contacts/PhoneSlots.h"

#include "data/Catalogue.h"
#include "shared/records/RecordFormHandOver.h"
#include "shared/search/SearchForm.h"
#include "shared/search/SearchWindowBuilder.h"

namespace contacts {

namespace {

// One hand-over object serves the whole program. It is made on the first call, so
// setMailRecordForm may run before anything else here has been used.
shared::RecordFormHandOver& mailRecordForm()
{
    static shared::RecordFormHandOver form;
    return form;
}

constexpr int kPromptX = 8;
constexpr int kPromptWidth = 60;
constexpr int kFieldX = 82;
constexpr int kRowPitch = 16;
constexpr int kPhonesX = 284;

// Rows are counted from 0 and turned into rectangles by this one value, so a prompt and its entry
// stay level when the pitch changes.
constexpr shared::SearchFormRows kRows { kPromptX, kPromptWidth, kRowPitch };

// Fills the window and the search definition together. The numbers returned by the builder are
// kept only where the definition needs them: for the buttons and for the fields that have a key.
void buildWindow(rt::WindowDef& w, shared::SearchFormDef& def)
{
    using namespace data;
    using shared::StringField;
    w.name = QStringLiteral("UPDATEMAILSEARCH$FORMWINDOW");
    w.title = QStringLiteral("Update Records...");
    w.font = rt::FontDef { QStringLiteral("MS Sans Serif"), 8 };
    w.size = rt::DluSize { 446, 230 };
    shared::SearchWindowBuilder b(w, def);
    b.panel({ 4, 4, 438, 200 });

    b.prompt(QStringLiteral("&First Name:"), kRows.prompt(0));
    const int firstName
        = b.entry(StringField, MAI_FIRSTNAME, QStringLiteral("@s15"), kRows.field(0, kFieldX, 70));
    const int lastName = b.entry(StringField, MAI_LASTNAME, QStringLiteral("@s15"), kRows.field(0, 166, 70));
    b.prompt(QStringLiteral("&Company Name:"), kRows.prompt(1));
    const int company
        = b.entry(StringField, MAI_COMPANYNAME, QStringLiteral("@s30"), kRows.field(1, kFieldX, 130));
    b.prompt(QStringLiteral("&Address:"), kRows.prompt(2));
    b.entry(StringField, MAI_ADDRESS, QStringLiteral("@s30"), kRows.field(2, kFieldX, 130));
    b.prompt(QStringLiteral("&Date:"), kRows.prompt(3));
    const int date = b.entry(shared::DateField, MAI_DATE, QStringLiteral("@d1"), kRows.field(3, kFieldX, 50));
    b.prompt(QStringLiteral("&City:"), kRows.prompt(4));
    const int city = b.entry(StringField, MAI_CITY, QStringLiteral("@s15"), kRows.field(4, kFieldX, 70));
    const int state = b.entry(StringField, MAI_STATE, QStringLiteral("@s2"), kRows.field(4, 166, 16));
    const int zip = b.entry(StringField, MAI_ZIP, QStringLiteral("@s12"), kRows.field(4, 196, 56));
    b.prompt(QStringLiteral("Tag 1:"), kRows.prompt(5));
    b.entry(StringField, MAI_TAB1, QStringLiteral("@s20"), kRows.field(5, kFieldX, 90));
    b.prompt(QStringLiteral("Tag 2:"), kRows.prompt(6));
    b.entry(StringField, MAI_TAB2, QStringLiteral("@s20"), kRows.field(6, kFieldX, 90));

    b.prompt(QStringLiteral("&Phones"), { kPhonesX, 12, kPromptWidth, 10 });
    // Only the first four slots are offered for searching. Slot i stands on row i + 1, since the
    // heading takes the place beside row 0, and its list begins with the slot's own kind.
    for (std::size_t i = 0; i < 4; ++i) {
        const PhoneSlot& slot = phoneSlots()[i];
        const int row = int(i) + 1;
        b.dropList(slot.kind, QStringLiteral("@s10"), phoneKindsFrom(i), kRows.field(row, kPhonesX, 64));
        b.last().tip(QStringLiteral("Enter Phone Type For This Number"));
        // The number starts at 284 + 78 = 362 and ends at 434, still inside the panel, which ends
        // at 442.
        b.entry(shared::PictureField, slot.number, QStringLiteral("@P(###)-###-####P"),
            kRows.field(row, kPhonesX + 78, 72));
    }

    b.prompt(QStringLiteral("&Note 1:"), kRows.prompt(7));
    b.entry(StringField, MAI_NOTE1, QStringLiteral("@s80"), kRows.field(7, kFieldX, 352));
    b.prompt(QStringLiteral("&Note 2:"), kRows.prompt(8));
    b.entry(StringField, MAI_NOTE2, QStringLiteral("@s80"), kRows.field(8, kFieldX, 352));
    b.prompt(QStringLiteral("Notes 3"), kRows.prompt(9));
    // The memo is placed by hand because it is taller than a row: it runs from 10 + 9 * 16 = 154
    // to 198, and the panel ends at 204.
    b.text(MAI_NOTES3, { kFieldX, 10 + 9 * kRowPitch, 352, 44 });

    def.searchTypeButton = b.button(QStringLiteral("&Search Type"), { 280, 210, 50, 14 });
    def.beginSearchButton = b.button(QStringLiteral("&Begin Search"), { 334, 210, 50, 14 });
    // "OK" shares the place of "&Begin Search": it only shows where the search buttons do not.
    def.okButton = b.button(QStringLiteral("OK"), { 334, 210, 50, 14 });
    b.hideWhileSearching(def.okButton);
    def.cancelButton = b.button(QStringLiteral("Cancel"), { 388, 210, 50, 14 });
    // Counted after the last control has been added; a control added below this line would be left
    // out of the count.
    def.controlCount = w.count();

    // Pairs each key of the file with the entry that holds its field. A further key needs the
    // number of its entry kept above in the same way.
    def.keys = {
        { MAI_KEYFIRSTNAME, firstName, {} },
        { MAI_KEYDATE, date, {} },
        { MAI_KEYLASTNAME, lastName, {} },
        { MAI_KEYCOMPANYNAME, company, {} },
        { MAI_KEYCITY, city, {} },
        { MAI_KEYSTATE, state, {} },
        { MAI_KEYZIP, zip, {} },
    };
}

} // namespace

// Only stores the function. It runs later, when the search form calls def.recordForm.
void setMailRecordForm(std::function<void()> form)
{
    mailRecordForm().install(std::move(form));
}

void UPDATEMAILSEARCH()
{
    rt::WindowDef window;
    shared::SearchFormDef def;
    def.file = &data::MAIL;
    def.tagTable = ContactListTags;
    // Read when the tag value is asked for, not now, so it follows the contact then in the MAIL
    // buffer.
    def.tagValue = [] { return data::MAI_FIRSTNAME.text(); };
    def.tagValueFields = { data::MAI_FIRSTNAME };
    // The stored form is looked up at the moment of the call, so one installed after this
    // definition was made is still the one that runs.
    def.recordForm = [] { mailRecordForm()(); };
    // Has to come before runSearchForm, because it fills in the button numbers, the control count
    // and the keys of the definition.
    buildWindow(window, def);
    shared::runSearchForm(def, window);
}

} // namespace contacts
