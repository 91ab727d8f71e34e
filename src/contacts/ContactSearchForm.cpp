// SEARCHCONTACTS: the follow-up list's search window "Search Contacts", laid out like the
// "Contact Information" tab of the follow-up form, and the door to that form for every other
// request.
#include "contacts/Contacts.h"

#include "contacts/ContactTagTables.h"

#include "data/Catalogue.h"
#include "shared/records/RecordFormHandOver.h"
#include "shared/search/SearchForm.h"
#include "shared/search/SearchWindowBuilder.h"

namespace contacts {

namespace {

// One hand-over for the whole program, built on first use, so the form can be installed before or
// after anything here has run.
shared::RecordFormHandOver& contactsRecordForm()
{
    static shared::RecordFormHandOver form;
    return form;
}

// Fills the window and the search definition together, because the builder returns the number of
// each control it adds and the definition refers to controls by those numbers.
void buildWindow(rt::WindowDef& w, shared::SearchFormDef& def)
{
    using namespace data;
    using shared::StringField;
    w.name = QStringLiteral("SEARCHCONTACTS$FORMWINDOW");
    w.title = QStringLiteral("Search Contacts");
    w.font = rt::FontDef { QStringLiteral("MS Sans Serif"), 8 };
    w.size = rt::DluSize { 360, 202 };
    shared::SearchWindowBuilder b(w, def);
    b.panel({ 4, 4, 352, 172 });

    b.prompt(QStringLiteral("&First Name:"), { 8, 12, 60, 10 });
    // The numbers of five inputs are kept for the key table below; the inputs that lead no key
    // need none.
    const int firstName = b.entry(StringField, MAI_FIRSTNAME, QStringLiteral("@s15"), { 82, 10, 70, 12 });
    // Where this prompt stood, the last name's match symbol shows.
    b.hideWhileSearching(b.prompt(QStringLiteral("&Last Name:"), { 122, 12, 42, 10 }));
    const int lastName = b.entry(StringField, MAI_LASTNAME, QStringLiteral("@s15"), { 166, 10, 70, 12 });
    b.prompt(QStringLiteral("&Company Name:"), { 8, 28, 60, 10 });
    const int company = b.entry(StringField, MAI_COMPANYNAME, QStringLiteral("@s30"), { 82, 26, 130, 12 });
    b.prompt(QStringLiteral("Cont Date"), { 8, 44, 60, 10 });
    // The month is chosen from three-letter names that fill the @s3 field, not typed.
    const int contDate = b.dropList(MAI_CONTDATE, QStringLiteral("@s3"),
        { QStringLiteral("Jan"), QStringLiteral("Feb"), QStringLiteral("Mar"), QStringLiteral("Apr"),
            QStringLiteral("May"), QStringLiteral("Jun"), QStringLiteral("Jul"), QStringLiteral("Aug"),
            QStringLiteral("Sep"), QStringLiteral("Oct"), QStringLiteral("Nov"), QStringLiteral("Dec") },
        { 82, 42, 40, 12 });
    const int followUp = b.optionGroup(QStringLiteral("Follow Up"), MAI_FOLLOWUP, QStringLiteral("@s20"),
        { QStringLiteral("Call Back"), QStringLiteral("They Will Call Back"),
            QStringLiteral("Follow With Letter"), QStringLiteral("Make Appointment"),
            QStringLiteral("Finished") },
        { 252, 8, 96, 72 });
    b.prompt(QStringLiteral("Contact Notes:"), { 8, 88, 60, 10 });
    b.text(MAI_CONTACTNOTES, { 82, 86, 266, 40 });
    b.prompt(QStringLiteral("Cont Day:"), { 130, 44, 36, 10 });
    b.entry(shared::NumberField, MAI_CONTDAY, QStringLiteral("@n2"), { 180, 42, 16, 12 });
    b.hideWhileSearching(b.prompt(QStringLiteral("Contact Results"), { 8, 132, 60, 10 }));
    b.text(MAI_CONTACTRESULTS, { 82, 130, 266, 40 });

    def.searchTypeButton = b.button(QStringLiteral("&Search Type"), { 196, 182, 50, 14 });
    def.beginSearchButton = b.button(QStringLiteral("&Begin Search"), { 250, 182, 50, 14 });
    // "OK" shares the place of "&Begin Search": it only shows where the search buttons do not.
    def.okButton = b.button(QStringLiteral("OK"), { 250, 182, 50, 14 });
    b.hideWhileSearching(def.okButton);
    def.cancelButton = b.button(QStringLiteral("Cancel"), { 304, 182, 50, 14 });
    // Taken after the last control is added; a control added below this line would be missing from
    // the count.
    def.controlCount = w.count();

    // Each row pairs a key with the control of its leading field, then lists the later fields to
    // blank. Only the contact key has any: with "Mar" chosen, the day, first name and follow-up
    // are emptied, so that a leftover day of 20 does not skip the earlier March entries.
    def.keys = {
        { MAI_KEYFIRSTNAME, firstName, {} },
        // Blanking the later components starts the scan at the month's first entry.
        { MAI_KEYCONTACT, contDate, { MAI_CONTDAY, MAI_FIRSTNAME, MAI_FOLLOWUP } },
        { MAI_KEYFOLLOWUP, followUp, {} },
        { MAI_KEYLASTNAME, lastName, {} },
        { MAI_KEYCOMPANYNAME, company, {} },
    };
}

} // namespace

// Replaces the form that SEARCHCONTACTS hands over to; the function is moved into the shared
// hand-over.
void setContactsRecordForm(std::function<void()> form)
{
    contactsRecordForm().install(std::move(form));
}

void SEARCHCONTACTS()
{
    rt::WindowDef window;
    shared::SearchFormDef def;
    def.file = &data::MAIL;
    // The same table that CONTACTREPORT prints from, so contacts tagged by a search appear in that
    // report.
    def.tagTable = FollowUpTags;
    // Reads the first name from the buffer at the time of the call. tagValueFields names the same
    // field, and the two must be changed together.
    def.tagValue = [] { return data::MAI_FIRSTNAME.text(); };
    def.tagValueFields = { data::MAI_FIRSTNAME };
    // The first pair of parentheses fetches the hand-over and the second runs it. The lookup is
    // made at each call, so the form installed at that time is the one used.
    def.recordForm = [] { contactsRecordForm()(); };
    // Has to come before runSearchForm, since it supplies the buttons, the control count and the
    // keys that def still lacks.
    buildWindow(window, def);
    shared::runSearchForm(def, window);
}

} // namespace contacts
