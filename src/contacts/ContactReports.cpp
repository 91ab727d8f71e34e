// The three "Report By Search Selection" lists of tagged contacts: one for the contact list,
// one for the follow-ups and one for the appointments, each over its list's tags. They share their page bands and most
// of their detail; where the three details place the same field apart, the places are data.
#include "contacts/Contacts.h"

#include "contacts/ContactTagTables.h"

#include "data/Catalogue.h"
#include "runtime/report/ReportDef.h"
#include "runtime/values/Dates.h"
#include "shared/reports/ReportProcedure.h"

#include <functional>

namespace contacts {

namespace {

using rt::ReportControl;

// Where one report's detail puts the fields the three share, and what it adds.
struct DetailPlaces {
    int height;
    int kindsX; // the kinds of the four numbers
    int homeX, workX, faxX, cellX;
    int extensionsX;
    int extensionWidths[4];
    // The first three extensions share the row of their number. The fourth has a place of its own,
    // as the contact list puts it at 490 while its number stands at 500.
    int fourthExtensionY;
    int dateEnteredX, lastAccessX;
    int dateEnteredTextWidth, lastAccessTextWidth;
    int datesX;
    bool stateSized; // 208 x 188 on the appointment report
    int lineX, lineY;
};

constexpr int kRightIndent = 1;

// Returns a function and not a value: the field is read each time the function is called, so one
// control can print a different contact in every detail.
rt::ReportValue field(rt::FieldRef f)
{
    return [f] { return f.value(); };
}

// The report's own run date and time, set when the scan starts.
struct RunStamp {
    // Both stay zero until saveValues fills them.
    rt::DayNumber date = 0;
    rt::TimeValue time = 0;
};

// The date and time controls keep a reference to the run stamp, since the report is laid out apart
// from the moment the stamp is set. The stamp must therefore outlive the report definition.
void addPageBands(rt::ReportDef& r, const RunStamp& run)
{
    const rt::FontDef small { QStringLiteral("Arial"), 8, true };
    const rt::FontDef title { QStringLiteral("Arial"), 18, true, true, true };
    r.pageHeader.at(500, 500, 7500, 448);
    r.pageHeader.add(ReportControl::string(QStringLiteral("Report By Search Selection")).at(94, 63).font(title));
    r.pageHeader.add(ReportControl::string(QStringLiteral("Run:")).at(5688, 83).font(small));
    r.pageHeader.add(ReportControl::string([&run] { return rt::Value(rt::Decimal::fromInt(run.date)); },
        QStringLiteral("@D1"))
                         .at(5958, 83)
                         .font(small));
    r.pageHeader.add(ReportControl::string([&run] { return rt::Value(rt::Decimal::fromInt(run.time)); },
        QStringLiteral("@T3"))
                         .at(6490, 83)
                         .font(small));
    r.pageHeader.add(ReportControl::line().at(31, 406, 7479, 0));

    rt::FontDef bold { QStringLiteral("Arial"), 10, true };
    r.pageFooter.at(500, 10250, 7500, 250);
    r.pageFooter.add(ReportControl::line().at(10, 52, 7479, 0));
    r.pageFooter.add(ReportControl::string(QStringLiteral("Page:")).at(5542, 83).font(bold));
    r.pageFooter.add(ReportControl::pageNumber(QStringLiteral("@N4")).at(6042, 73));
}

// Adds the fields that all three reports print. Positions written as plain numbers are common to
// them; whatever differs comes from DetailPlaces.
void addSharedDetail(rt::ReportBand& d, const DetailPlaces& p)
{
    // Returns the control as stored in the band, so that a later sized or align changes what is
    // printed. Each use here is done with the reference before the next control is added.
    auto left = [&d](rt::FieldRef f, const char* picture, int x, int y) -> ReportControl& {
        d.add(ReportControl::string(field(f), QString::fromLatin1(picture)).at(x, y));
        return d.controls.back();
    };
    auto right = [&](rt::FieldRef f, const char* picture, int x, int y) {
        left(f, picture, x, y).align(rt::Align::Right, kRightIndent);
    };
    left(data::MAI_FIRSTNAME, "@s15", 177, 42);
    left(data::MAI_LASTNAME, "@s15", 1313, 42);
    left(data::MAI_COMPANYNAME, "@s30", 177, 198);
    left(data::MAI_ADDRESS, "@s30", 177, 354);
    left(data::MAI_CITY, "@s15", 177, 510);
    ReportControl& state = left(data::MAI_STATE, "@s2", 1313, 510);
    if (p.stateSized)
        state.sized(208, 188);
    right(data::MAI_ZIP, "@s12", 1490, 510);

    // The four telephone slots: the kind always prints, a zero number or extension is blank.
    const rt::FieldRef kinds[] = { data::MAI_PHONE1, data::MAI_PHONE2, data::MAI_PHONE3, data::MAI_PHONE4 };
    // The three field arrays and the two arrays of places run in parallel: index 2 is the fax with
    // the third kind and the third extension. An entry moved in one must move in all.
    const rt::FieldRef numbers[] = { data::MAI_HOMEPHONE, data::MAI_WORKPHONE, data::MAI_FAX, data::MAI_CELLPHONE };
    const rt::FieldRef extensions[] = { data::MAI_EXT1, data::MAI_EXT2, data::MAI_EXT3, data::MAI_EXT4 };
    const int rows[] = { 31, 188, 344, 500 };
    const int numberX[] = { p.homeX, p.workX, p.faxX, p.cellX };
    for (int i = 0; i < 4; ++i) {
        left(kinds[i], "@s10", p.kindsX, rows[i]);
        right(numbers[i], "@P(###)-###-####Pb", numberX[i], rows[i]);
        // On the contact list the rows are 31, 188, 344 and then 490 for the extension, whereas
        // the fourth number stays at 500.
        const int extY = i == 3 ? p.fourthExtensionY : rows[i];
        left(extensions[i], "@P###Pb", p.extensionsX, extY).sized(p.extensionWidths[i], 208);
    }

    d.add(ReportControl::string(QStringLiteral("Date Entered")).at(p.dateEnteredX, 31, p.dateEnteredTextWidth, 208));
    right(data::MAI_DATE, "@d1", p.datesX, 31);
    d.add(ReportControl::string(QStringLiteral("Last Access")).at(p.lastAccessX, 240, p.lastAccessTextWidth, 208));
    right(data::MAI_ACCESSDATE, "@d1", p.datesX, 240);
    d.add(ReportControl::line().at(p.lineX, p.lineY, 7490, 0));
}

// A printed check box: its frame, an "X" inside while the field is marked, and its text.
void addCheckBox(rt::ReportBand& d, rt::FieldRef marked, const QString& text, int x, int y, int width)
{
    constexpr int side = 125;
    const int top = y + (208 - side) / 2;
    d.add(ReportControl::box().at(x, top, side, side));
    // The mark is decided when the control prints. A field that holds only blanks counts as
    // unmarked, because the text is trimmed first.
    d.add(ReportControl::string([marked] {
        return rt::Value(marked.text().trimmed().isEmpty() ? QString() : QStringLiteral("X"));
    },
        QStringLiteral("@s1"))
              .at(x, top - 20, side, side + 40)
              .align(rt::Align::Centre));
    // The given width covers box, gap and text. For "AM" at 6250 with width 573, the text starts
    // at 6417 and is 406 wide, so it ends at 6823, short of the "PM" box at 6927.
    d.add(ReportControl::string(text).at(x + side + 42, y, width - side - 42, 208));
}

// The returned definition still refers to the caller's run stamp, through the controls of the page
// header.
rt::ReportDef contactReport(const QString& procedure, const DetailPlaces& places, const RunStamp& run,
    const std::function<void(rt::ReportBand&)>& addOwnDetail)
{
    rt::ReportDef r;
    r.name = procedure + QStringLiteral("$REPORT");
    // The area runs from 1000 to 9750 down the page, between the header, which ends at 948, and
    // the footer, which starts at 10250.
    r.area = rt::milsRect(500, 1000, 7500, 8750);
    r.font = rt::FontDef { QStringLiteral("Arial"), 10 };
    addPageBands(r, run);
    r.detail.at(0, 0, 7500, places.height);
    addSharedDetail(r.detail, places);
    // An empty function means there is nothing to add, as for the contact list; calling it
    // unchecked would throw.
    if (addOwnDetail)
        addOwnDetail(r.detail);
    // The detail lies in a break group whose header and footer print nothing.
    rt::BreakGroup group;
    // The key gives the same value for each record, so the group never breaks between two
    // contacts.
    group.key = [] { return rt::Value(QString()); };
    group.header.at(0, 0, 7500, 0);
    group.footer.at(0, 0, 7500, 0);
    r.breaks.push_back(std::move(group));
    return r;
}

void runContactReport(const QString& procedure, int table, const DetailPlaces& places,
    std::function<void(rt::ReportBand&)> addOwnDetail)
{
    // Declared ahead of the report, and so destroyed after it: the functions below and the page
    // header hold references to it.
    RunStamp run;
    shared::ReportProcedureDef def;
    def.procedure = procedure;
    // The name, the places and the extra detail are captured by value; only the stamp is shared by
    // reference, so that what saveValues stores is what the header prints.
    def.report = [procedure, places, &run, addOwnDetail] {
        return contactReport(procedure, places, run, addOwnDetail);
    };
    def.file = &data::MAIL;
    def.order = data::MAI_KEYLASTNAME;
    def.fileText = data::MAIL.label();
    def.tagTable = table;
    def.saveValues = [&run] {
        run.date = rt::today();
        run.time = rt::clock();
    };
    shared::ReportProcedure report(std::move(def));
    report.run();
}

// The values are matched to DetailPlaces by position alone. A field added in the middle of that
// struct shifts all the later numbers in the three tables, mostly without an error, since nearly
// all are ints.
const DetailPlaces kContactListPlaces {
    823, 2740, 3552, 3552, 3552, 3552, 4677, { 385, 385, 385, 385 }, 490, 5740, 5760, 813, 792, 6646,
    false, 42, 750,
};

// The detail is 115 higher than the contact list's and its closing line lies at 885 instead of
// 750, which makes room for the follow-up text at 677.
const DetailPlaces kFollowUpPlaces {
    938, 2740, 3552, 3542, 3552, 3552, 4667, { 458, 427, 438, 417 }, 500, 5594, 5615, 813, 792, 6500,
    false, 10, 885,
};

// The dates stand further left than in the other two reports, in line with the appointment's own
// fields, which start at 5167.
const DetailPlaces kAppointmentPlaces {
    938, 2823, 3552, 3552, 3552, 3552, 4677, { 365, 365, 365, 365 }, 500, 5146, 5167, 813, 792, 6052,
    true, 10, 885,
};

} // namespace

void PRINTMAI_KEYFIRSTNAME()
{
    runContactReport(QStringLiteral("PRINTMAI:KEYFIRSTNAME"), ContactListTags, kContactListPlaces, {});
}

void CONTACTREPORT()
{
    // The field is added after the shared detail and printed below the address, above the closing
    // line.
    runContactReport(QStringLiteral("CONTACTREPORT"), FollowUpTags, kFollowUpPlaces, [](rt::ReportBand& d) {
        d.add(ReportControl::string(field(data::MAI_FOLLOWUP), QStringLiteral("@s20")).at(177, 677));
    });
}

void APPOINTMENTREPORT()
{
    // The subject, date, time and check boxes go under the two dates at the right, and the type
    // under the address at the left.
    runContactReport(QStringLiteral("APPOINTMENTREPORT"), AppointmentTags, kAppointmentPlaces, [](rt::ReportBand& d) {
        d.add(ReportControl::string(field(data::MAI_APPOINTMENTSUBJECT), QStringLiteral("@s30")).at(5167, 438));
        d.add(ReportControl::string(field(data::MAI_APPOINTMENTDATE), QStringLiteral("@d1")).at(5167, 646));
        d.add(ReportControl::string(field(data::MAI_APPOINTMENTTIME), QStringLiteral("@P##:##P")).at(5792, 646));
        addCheckBox(d, data::MAI_AM, QStringLiteral("AM"), 6250, 646, 573);
        addCheckBox(d, data::MAI_PM, QStringLiteral("PM"), 6927, 646, 531);
        d.add(ReportControl::string(field(data::MAI_APPOITMENTTYPE), QStringLiteral("@s20")).at(188, 667));
    });
}

} // namespace contacts
