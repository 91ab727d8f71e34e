// PRINTTAGGED2REPORT and PRINTTAGGED2REPORT1: the two "Check Register" lists, one line per
// tagged check in check-date order on letter paper, of the register's printed checks and of
// the drafts with drafts left. They share their page header and most of their line; what each
// prints apart is data.
#include "checks/Checks.h"

#include "data/Catalogue.h"
#include "runtime/report/ReportDef.h"
#include "shared/reports/ReportProcedure.h"

#include <vector>

namespace checks {

namespace {

using rt::ReportControl;

// A text of the page header; a width of 0 takes the text's own size.
struct HeaderText {
    const char* text;
    int x, y, width, height;
};

// A field of the line; a width of 0 takes the text's own size.
struct LineField {
    rt::FieldRef field;
    const char* picture;
    int x, y, width, height;
};

struct RegisterReport {
    const char* procedure;
    const char* filter;
    int tagTable;
    std::vector<HeaderText> ownHeader;
    std::vector<LineField> ownLine;
};

RegisterReport printedChecks()
{
    return { "PRINTTAGGED2REPORT", "Che:Done = 'Y'", 2, { { "Memo", 4698, 313, 0, 0 } },
        { { data::CHE_CHECKMEMO, "@S40", 4208, 31, 2917, 208 } } };
}

// A draft is a check with drafts left, as the draft print counts it.
RegisterReport drafts()
{
    return { "PRINTTAGGED2REPORT1", "Che:x2 > 0", 8,
        { { "Draft Day", 4250, 281, 0, 0 }, { "Drafts Left", 5115, 281, 698, 208 } },
        { { data::CHE_X1, "@s2", 4417, 31, 417, 208 }, { data::CHE_X2, "@s3", 5313, 31, 458, 208 } } };
}

const rt::FontDef kPlain { QStringLiteral("Arial"), 10 };
const rt::FontDef kBold { QStringLiteral("Arial"), 10, true };

ReportControl placed(ReportControl c, int x, int y, int width, int height)
{
    if (width > 0)
        c.at(x, y, width, height);
    else
        c.at(x, y);
    return c;
}

void addHeaderText(rt::ReportBand& band, const HeaderText& h)
{
    band.add(placed(ReportControl::string(QLatin1String(h.text)), h.x, h.y, h.width, h.height).font(kPlain));
}

ReportControl& addLineField(rt::ReportBand& band, const LineField& f)
{
    const rt::FieldRef field = f.field;
    band.add(placed(ReportControl::string([field] { return field.value(); }, QLatin1String(f.picture)), f.x,
        f.y, f.width, f.height)
                 .font(kPlain));
    return band.controls.back();
}

rt::ReportDef registerReport(const RegisterReport& member)
{
    using namespace data;
    rt::ReportDef r;
    r.name = QLatin1String(member.procedure) + QStringLiteral("$REPORT");
    // The area ends at the letter page's edge, so no line falls off the paper.
    r.area = rt::milsRect(250, 1148, 8250, 11000 - 1148);
    r.font = kPlain;
    r.paper.code = rt::Paper::Letter;

    rt::ReportBand& h = r.pageHeader;
    h.at(260, 250, 8219, 604);
    h.add(ReportControl::string(QStringLiteral("Check Register"))
              .at(604, 21)
              .font(rt::FontDef { QStringLiteral("Arial"), 12, true }));
    for (const HeaderText& t :
        { HeaderText { "Date", 385, 313, 469, 156 }, HeaderText { "Check Number", 979, 292, 969, 208 },
            HeaderText { "Pay To", 2000, 281, 0, 0 }, HeaderText { "Amount", 7135, 271, 0, 0 } })
        addHeaderText(h, t);
    for (const HeaderText& t : member.ownHeader)
        addHeaderText(h, t);
    h.add(ReportControl::line().at(281, 531, 7646, 0));

    rt::ReportBand& d = r.detail;
    d.at(0, 0, 0, 219);
    addLineField(d, { CHE_CHECKDATE, "@D1", 135, 31, 0, 0 }).align(rt::Align::Right, 1);
    addLineField(d, { CHE_CHECKNUMBER, "@S10", 1021, 31, 0, 0 });
    addLineField(d, { CHE_PAYTO, "@s30", 1979, 31, 2188, 229 });
    for (const LineField& f : member.ownLine)
        addLineField(d, f);
    addLineField(d, { CHE_AMOUNT, "@n$*10.2", 7167, 21, 0, 0 }).font(kBold);
    return r;
}

void runRegisterReport(const RegisterReport& member)
{
    shared::ReportProcedureDef def;
    def.procedure = QLatin1String(member.procedure);
    def.report = [member] { return registerReport(member); };
    def.file = &data::CHECKS;
    def.order = data::CHE_KEYCHECKDATE;
    def.filter = QLatin1String(member.filter);
    def.fileText = QStringLiteral("Checks");
    def.tagTable = member.tagTable;
    shared::ReportProcedure report(std::move(def));
    report.run();
}

} // namespace

void PRINTTAGGED2REPORT()
{
    runRegisterReport(printedChecks());
}

void PRINTTAGGED2REPORT1()
{
    runRegisterReport(drafts());
}

} // namespace checks
