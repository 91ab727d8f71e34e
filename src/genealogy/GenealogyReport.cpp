// PRINTGENEALOGY: "Verduxima Genealogy", the contacts the genealogy search tagged, under a
// heading for each level, by level, sponsor and entry date. It prints on the printer's own
// paper: no label definition, no paper test.
#include "genealogy/Genealogy.h"

#include "genealogy/GenealogyTags.h"

#include "data/Catalogue.h"
#include "runtime/report/ReportDef.h"
#include "shared/reports/ReportProcedure.h"

namespace genealogy {

namespace {

using rt::ReportControl;

rt::ReportValue field(rt::FieldRef f)
{
    return [f] { return f.value(); };
}

// Title, rules and column headings, on every page.
void addPageForm(rt::ReportBand& f)
{
    f.at(1000, 500, 6000, 9000);
    f.add(ReportControl::string(QStringLiteral("Verduxima Genealogy"))
              .at(115, 104)
              .font(rt::FontDef { QStringLiteral("Americana XBdCn BT"), 14, true, true, false, Qt::blue }));
    f.add(ReportControl::line().at(52, 406, 5823, 0));
    f.add(ReportControl::string(QStringLiteral("Name - First, Last")).at(188, 448, 1323, 208));
    f.add(ReportControl::string(QStringLiteral("Sponsor")).at(2958, 448));
    f.add(ReportControl::string(QStringLiteral("Entry Date")).at(3917, 448, 698, 208));
    f.add(ReportControl::string(QStringLiteral("St.")).at(4729, 448, 219, 208));
    f.add(ReportControl::string(QStringLiteral("First Phone#")).at(5094, 448, 844, 208));
    f.add(ReportControl::line().at(63, 677, 5813, 0));
}

// Before the first contact of each level.
rt::BreakGroup levelGroup()
{
    rt::BreakGroup g;
    g.key = field(data::MAI_LEVEL);
    g.header.at(0, 0, 6000, 500);
    g.header.add(ReportControl::line().at(31, 115, 5896, 0));
    g.header.add(ReportControl::string(QStringLiteral("Level")).at(63, 198));
    g.header.add(ReportControl::string(field(data::MAI_LEVEL), QStringLiteral("@n2")).at(573, 198));
    g.header.add(ReportControl::line().at(42, 427, 5885, 0));
    g.footer.at(0, 0, 6000, 0);
    return g;
}

void addDetail(rt::ReportBand& d)
{
    struct Placed {
        rt::FieldRef field;
        const char* picture;
        int x;
    };
    const Placed placed[] = {
        { data::MAI_FIRSTNAME, "@s15", 104 },
        { data::MAI_LASTNAME, "@s15", 1240 },
        { data::MAI_SPONSOR, "@s20", 2490 },
        { data::MAI_DATE, "@d1", 4021 },
        { data::MAI_STATE, "@s2", 4708 },
        { data::MAI_HOMEPHONE, "@P(###)-###-####P", 4969 },
    };
    d.at(0, 0, 6000, 250);
    for (const Placed& p : placed)
        d.add(ReportControl::string(field(p.field), QString::fromLatin1(p.picture)).at(p.x, 21));
}

rt::ReportDef genealogyReport()
{
    rt::ReportDef r;
    r.name = QStringLiteral("PRINTGENEALOGY$REPORT");
    r.area = rt::milsRect(1000, 1240, 6000, 7760);
    r.font = rt::FontDef { QStringLiteral("Arial"), 10 };
    r.pageHeader.at(1000, 500, 6000, 52);
    r.pageFooter.at(1000, 9000, 6000, 52);
    addPageForm(r.form);
    addDetail(r.detail);
    r.breaks.push_back(levelGroup());
    return r;
}

} // namespace

void PRINTGENEALOGY()
{
    shared::ReportProcedureDef def;
    def.procedure = QStringLiteral("PRINTGENEALOGY");
    def.report = genealogyReport;
    def.file = &data::MAIL;
    def.order = data::MAI_KEYLEVEL;
    def.fileText = data::MAIL.label();
    def.tagTable = GenealogyTags;
    shared::ReportProcedure report(std::move(def));
    report.run();
}

} // namespace genealogy
