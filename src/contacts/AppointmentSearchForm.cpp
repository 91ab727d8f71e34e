// SEARCHAPPOINTMENTS: the appointment list's search window "Search Appointments", laid out like
// the "Appointments" tab of the appointment form, and the door to that form for every other
// request.
#include "contacts/Contacts.h"

#include "contacts/ContactTagTables.h"

#include "data/Catalogue.h"
#include "shared/records/RecordFormHandOver.h"
#include "shared/search/SearchForm.h"
#include "shared/search/SearchWindowBuilder.h"

namespace contacts {

namespace {

// Holds the hand-over object in a function-local static: it is built on the first call and the
// same object comes back afterwards. setAppointmentsRecordForm fills it and SEARCHAPPOINTMENTS
// calls through it, so both have to fetch it here. Being built on first use, it is ready even if
// another file's start-up code installs the form early.
shared::RecordFormHandOver& appointmentsRecordForm()
{
    static shared::RecordFormHandOver form;
    return form;
}

constexpr int kPromptWidth = 80;
constexpr int kFieldX = 100;

// Rows are 16 units apart. Row 3 puts its prompt at y = 12 + 48 = 60 and its field at y = 58; the
// field is 2 units higher and 2 taller, which centres the prompt's text beside it.
rt::DluRect promptAt(int row)
{
    return { 8, 12 + row * 16, kPromptWidth, 10 };
}
rt::DluRect fieldAt(int row, int x, int width)
{
    return { x, 10 + row * 16, width, 12 };
}

// Fills the window and the search definition together, because the definition refers to controls
// by the numbers the builder hands back. The fields therefore have to be added before the key
// table at the end can name them.
void buildWindow(rt::WindowDef& w, shared::SearchFormDef& def)
{
    using namespace data;
    using shared::StringField;
    w.name = QStringLiteral("SEARCHAPPOINTMENTS$FORMWINDOW");
    w.title = QStringLiteral("Search Appointments");
    w.font = rt::FontDef { QStringLiteral("MS Sans Serif"), 8 };
    w.size = rt::DluSize { 270, 180 };
    shared::SearchWindowBuilder b(w, def);
    b.panel({ 4, 4, 262, 150 });

    b.prompt(QStringLiteral("&First Name:"), promptAt(0));
    // The number is kept because this field leads one of the keys below; fields that lead no key
    // drop theirs.
    const int firstName
        = b.entry(StringField, MAI_FIRSTNAME, QStringLiteral("@s15"), fieldAt(0, kFieldX, 70));
    b.prompt(QStringLiteral("Appointment Subject:"), promptAt(2));
    b.entry(StringField, MAI_APPOINTMENTSUBJECT, QStringLiteral("@s30"), fieldAt(2, kFieldX, 154));
    // Where this prompt stood, the last name's match symbol shows.
    b.hideWhileSearching(b.prompt(QStringLiteral("&Last Name:"), { 140, 12, 42, 10 }));
    const int lastName = b.entry(StringField, MAI_LASTNAME, QStringLiteral("@s15"), fieldAt(0, 184, 70));
    b.hideWhileSearching(b.prompt(QStringLiteral("&Company Name:"), promptAt(1)));
    const int company
        = b.entry(StringField, MAI_COMPANYNAME, QStringLiteral("@s30"), fieldAt(1, kFieldX, 154));
    b.prompt(QStringLiteral("Appoitment Type:"), promptAt(3));
    b.entry(StringField, MAI_APPOITMENTTYPE, QStringLiteral("@s20"), fieldAt(3, kFieldX, 90));
    // last() means the control added most recently, so a tip has to follow its own entry before
    // anything else is added.
    b.last().tip(QStringLiteral("Appointment Type"));
    b.prompt(QStringLiteral("Appointment Date:"), promptAt(4));
    const int date
        = b.entry(shared::DateField, MAI_APPOINTMENTDATE, QStringLiteral("@d1"), fieldAt(4, kFieldX, 50));
    b.last().tip(QStringLiteral("Appointment Date"));
    b.prompt(QStringLiteral("Appointment Time:"), promptAt(5));
    b.entry(shared::PictureField, MAI_APPOINTMENTTIME, QStringLiteral("@P##:##P"), fieldAt(5, kFieldX, 30));
    b.last().tip(QStringLiteral("Appointment Time"));
    // AM, PM and their entries share row 5 with the time, so these prompts spell out their place:
    // y = 12 + 80 = 92, the same as promptAt(5).
    b.prompt(QStringLiteral("AM"), { 142, 12 + 5 * 16, 14, 10 });
    b.entry(StringField, MAI_AM, QStringLiteral("@s2"), fieldAt(5, 168, 16));
    b.prompt(QStringLiteral("PM"), { 192, 12 + 5 * 16, 14, 10 });
    b.entry(StringField, MAI_PM, QStringLiteral("@s20"), fieldAt(5, 218, 16));
    b.prompt(QStringLiteral("Appointment Notes:"), promptAt(6));
    // The box starts at y = 106 and is 44 high, so it ends at 150, just inside the panel's lower
    // edge at 154.
    b.text(MAI_APPOINTMENTNOTES, { kFieldX, 10 + 6 * 16, 154, 44 });

    def.searchTypeButton = b.button(QStringLiteral("&Search Type"), { 108, 160, 50, 14 });
    def.beginSearchButton = b.button(QStringLiteral("&Begin Search"), { 162, 160, 50, 14 });
    // "OK" shares the place of "&Begin Search": it only shows where the search buttons do not.
    def.okButton = b.button(QStringLiteral("OK"), { 162, 160, 50, 14 });
    b.hideWhileSearching(def.okButton);
    def.cancelButton = b.button(QStringLiteral("Cancel"), { 216, 160, 50, 14 });
    // Counted once the last button is in; a control added below this line would be missing from
    // the count.
    def.controlCount = w.count();

    // Each row joins a key to the control whose field leads it and to the key fields to blank. The
    // three name keys have nothing to blank; the appointment key blanks time, AM and PM behind the
    // date.
    def.keys = {
        { MAI_KEYFIRSTNAME, firstName, {} },
        { MAI_KEYLASTNAME, lastName, {} },
        { MAI_KEYCOMPANYNAME, company, {} },
        // Blanking the later components starts the scan at the date's first entry.
        { MAI_KEYAPPOINTMENT, date, { MAI_APPOINTMENTTIME, MAI_AM, MAI_PM } },
    };
}

} // namespace

// Takes over the function that opens the appointment form, so this file reaches that form without
// naming it.
void setAppointmentsRecordForm(std::function<void()> form)
{
    appointmentsRecordForm().install(std::move(form));
}

void SEARCHAPPOINTMENTS()
{
    rt::WindowDef window;
    shared::SearchFormDef def;
    def.file = &data::MAIL;
    def.tagTable = AppointmentTags;
    // Read from the MAIL buffer at the time of the call, so the value follows whichever record the
    // buffer then holds. The field list below names the same field and should change with it.
    def.tagValue = [] { return data::MAI_FIRSTNAME.text(); };
    def.tagValueFields = { data::MAI_FIRSTNAME };
    // The first pair of parentheses fetches the holder, the second runs it. The lookup happens at
    // the call, not while the definition is being filled.
    def.recordForm = [] { appointmentsRecordForm()(); };
    buildWindow(window, def);
    shared::runSearchForm(def, window);
}

} // namespace contacts
