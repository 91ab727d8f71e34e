// The check reports: one family on the report frame, its members told by a table (layout,
// file, filter, tag table, label definition, the steps after each check). Before each check
// the report computes its MICR line and its city, state and zip line; a check whose MICR line
// would carry a character a bank's reader cannot read is not printed at all. What a member
// changes in a printed check (its printed mark, its drafts count, a draft's new number and
// date) is written only once the pages have reached the printer.
#include "checks/Checks.h"

#include "checks/CheckLayouts.h"
#include "checks/CheckNumbering.h"
#include "checks/MicrLine.h"
#include "data/Catalogue.h"
#include "data/Globals.h"
#include "runtime/ui/MessageBox.h"
#include "runtime/ui/ProgramFonts.h"
#include "runtime/values/Dates.h"
#include "shared/procedure/RequestCodes.h"
#include "shared/reports/ReportProcedure.h"

namespace checks {

namespace {

// What a member does after printing a check.
enum Steps : unsigned {
    NoSteps = 0,
    CountsDrafts = 1, // one draft fewer left
    MarksPrinted = 2, // "Y" in CHE:DONE, for a check not printed before
    NumbersDrafts = 4, // the next check number and today's date, before printing
};

enum class Source { Checks, Blank };

struct CheckReport {
    const char* procedure;
    CheckLayout layout;
    Source source;
    const char* filter;
    int tagTable; // 0: no tag test
    bool labelDefinition;
    bool savesFirstName; // the filter names the first name of the check the caller left
    unsigned steps;
};

constexpr const char* kSameHolderUnprinted
    = "UPPER(CHE:FirstName) = UPPER(Report:Save::CHE:FirstName) AND (Che:Done <> 'Y')";
constexpr const char* kUnprinted = "Che:Done <> 'Y'";
// A draft is a check with drafts left.
constexpr const char* kDraftsLeft = "Che:x2 > 0";

enum Member {
    SingleCheck,
    SingleCheckSigned,
    Reprint,
    ReprintSigned,
    AllWithStubs,
    AllThreeUp,
    Drafts,
    BlankThreeUp,
    BlankOneUp,
};

constexpr CheckReport kFamily[] = {
    { "PRINTSINGLRCHECK", CheckLayout::Stubs, Source::Checks, kSameHolderUnprinted, 25, true, true,
        CountsDrafts | MarksPrinted },
    { "PRINTSINGLECHECKSIGN", CheckLayout::Signed, Source::Checks, kSameHolderUnprinted, 25, true, true,
        MarksPrinted },
    { "REPRINTPRINTSINGLRCHECK", CheckLayout::Stubs, Source::Checks, "", 2, true, false,
        CountsDrafts | MarksPrinted },
    { "REPRINTPRINTSINGLECHECKSIGN", CheckLayout::Signed, Source::Checks, "", 2, true, false, MarksPrinted },
    { "PRINTCHECKSALLSTUBS", CheckLayout::StubsShifted, Source::Checks, kUnprinted, 0, false, false,
        CountsDrafts | MarksPrinted },
    { "PRINTCHECKTHREEUP", CheckLayout::ThreeUp, Source::Checks, kUnprinted, 0, false, false,
        CountsDrafts | MarksPrinted },
    { "PRINTDRAFTCHECKS", CheckLayout::StubsRaised, Source::Checks, kDraftsLeft, 8, false, false,
        NumbersDrafts | CountsDrafts },
    { "PRINTBLANKCHECKS", CheckLayout::BlankThreeUp, Source::Blank, "", 0, true, false, NoSteps },
    { "PRINTBLANKCHECKS1UP", CheckLayout::BlankOneUp, Source::Blank, "", 0, false, false, NoSteps },
};

bool hasPayeeLines(CheckLayout layout)
{
    return layout != CheckLayout::ThreeUp && layout != CheckLayout::BlankThreeUp
        && layout != CheckLayout::BlankOneUp;
}

void tell(const QString& text)
{
    rt::MessageRequest r;
    r.caption = QStringLiteral("Problem!");
    r.text = text;
    r.icon = rt::MessageIcon::Exclamation;
    r.buttons = rt::ButtonOk;
    r.defaultButton = rt::ButtonOk;
    rt::showMessage(r);
}

// A count of drafts left goes down only while some are left.
void lowerDraftsLeft()
{
    const rt::Decimal left = data::CHE_X2.decimal();
    if (left > rt::Decimal())
        data::CHE_X2.set((left - rt::Decimal::fromInt(1)).toText());
}

// The draft takes the next check number and today's date.
void numberDraft()
{
    data::Globals& g = data::globals();
    data::CHE_CHECKNUMBER.set(g.LastCheckNumber);
    g.LastCheckNumber = nextCheckNumber(data::CHE_CHECKNUMBER.text());
    data::CHE_CHECKDATE.set(rt::today());
}

// The check's printed mark, and its drafts count, once its page has been printed. A check
// printed before is not written: a reprint changes nothing stored.
shared::PrintedRecordUpdate markPrinted(unsigned steps)
{
    if (data::CHE_DONE.text() == u"Y")
        return {};
    return [counts = (steps & CountsDrafts) != 0] {
        if (data::CHE_DONE.text() == u"Y")
            return false;
        if (counts)
            lowerDraftsLeft();
        data::CHE_DONE.set(u"Y");
        return true;
    };
}

// The draft's new number and date and its lowered count; a draft without a number is not
// stored.
shared::PrintedRecordUpdate storeDraft()
{
    const QString number = data::CHE_CHECKNUMBER.text();
    const std::int64_t date = data::CHE_CHECKDATE.integer();
    if (!(rt::Decimal::fromText(number) > rt::Decimal()))
        return {};
    return [number, date] {
        data::CHE_CHECKNUMBER.set(number);
        data::CHE_CHECKDATE.set(date);
        lowerDraftsLeft();
        return true;
    };
}

// False, after saying why, when the check's MICR line holds what the line cannot print.
bool micrLinePrintable(const CheckRecord& check)
{
    const QString field = unprintableMicrField(check);
    if (field.isEmpty())
        return true;
    tell(QStringLiteral(
        "Check %1 (%2 %3) was not printed: its %4 holds a character the MICR line cannot print.")
             .arg(check(data::CHE_CHECKID).decimal().toText(), check(data::CHE_FIRSTNAME).clippedText(),
                 check(data::CHE_LASTNAME).clippedText(), field));
    return false;
}

void runCheckReport(const CheckReport& member)
{
    data::Globals& g = data::globals();
    // Another face would print a line that no bank's reader reads.
    if (!rt::micrFontLoaded()) {
        tell(QStringLiteral("The MICR font could not be loaded; checks cannot be printed."));
        g.SharedResponse = shared::Cancelled;
        return;
    }
    if ((member.steps & NumbersDrafts) && !startingCheckNumberAccepted()) {
        g.SharedResponse = shared::Cancelled;
        return;
    }
    rt::DataFile& file = member.source == Source::Blank ? data::BLANK : data::CHECKS;
    const CheckRecord check(file);
    const QString procedure = QLatin1String(member.procedure);
    const QString startingNumber = g.LastCheckNumber;
    const QString callersFirstName = data::CHE_FIRSTNAME.text();
    CheckLines lines;
    QString SavedFirstName;

    shared::ReportProcedureDef def;
    def.procedure = procedure;
    def.report = [&] { return checkLayout(member.layout, procedure, lines); };
    def.file = &file;
    if (member.source == Source::Checks)
        def.order = data::CHE_KEYFIRSTNAME;
    def.filter = QLatin1String(member.filter);
    def.fileText = member.source == Source::Blank ? QStringLiteral("Blank") : QStringLiteral("Checks");
    def.tagTable = member.tagTable;
    if (hasPayeeLines(member.layout))
        def.otherFiles = { &data::PAYEE };
    def.stock = member.labelDefinition ? shared::ReportStock::Stock : shared::ReportStock::Plain;
    if (member.savesFirstName) {
        def.bindNames = [&](shared::ProcedureFrame& frame) {
            frame.bind(
                QStringLiteral("Report:Save::CHE:FirstName"), [&] { return rt::Value(SavedFirstName); });
        };
        def.saveValues = [&] { SavedFirstName = callersFirstName; };
    }
    def.computeFields = [&] {
        if (member.steps & NumbersDrafts)
            numberDraft();
        lines.MicrLine = micrLine(check);
        lines.CityStateZipLine = cityStateZipLine(check);
    };
    def.detailAllowed = [&] { return micrLinePrintable(check); };
    if (member.steps & NumbersDrafts)
        def.afterPrint = storeDraft;
    else if (member.steps & MarksPrinted)
        def.afterPrint = [steps = member.steps] { return markPrinted(steps); };
    // Numbers that no printed draft carries are given again next time.
    def.outputDiscarded = [&] {
        if (member.steps & NumbersDrafts)
            g.LastCheckNumber = startingNumber;
    };
    shared::ReportProcedure report(std::move(def));
    report.run();
}

} // namespace

void PRINTSINGLRCHECK()
{
    runCheckReport(kFamily[SingleCheck]);
}

void PRINTSINGLECHECKSIGN()
{
    runCheckReport(kFamily[SingleCheckSigned]);
}

void REPRINTPRINTSINGLRCHECK()
{
    runCheckReport(kFamily[Reprint]);
}

void REPRINTPRINTSINGLECHECKSIGN()
{
    runCheckReport(kFamily[ReprintSigned]);
}

void PRINTCHECKSALLSTUBS()
{
    runCheckReport(kFamily[AllWithStubs]);
}

void PRINTCHECKTHREEUP()
{
    runCheckReport(kFamily[AllThreeUp]);
}

void PRINTDRAFTCHECKS()
{
    runCheckReport(kFamily[Drafts]);
}

void PRINTBLANKCHECKS()
{
    runCheckReport(kFamily[BlankThreeUp]);
}

void PRINTBLANKCHECKS1UP()
{
    runCheckReport(kFamily[BlankOneUp]);
}

} // namespace checks
