// The mailing labels of the contacts tagged in the contact list: company, name, address and
// city line, one label per contact, on the stock of the chosen label definition. The two
// members differ only in their order and in how high their lines sit on the label.
#include "labels/LabelProcedures.h"

#include "data/Catalogue.h"
#include "labels/AddressLines.h"
#include "labels/LabelBands.h"
#include "shared/reports/ReportProcedure.h"

namespace labels {

namespace {

using rt::ReportControl;

constexpr int kContactListTags = 1; // the contact list's tags

struct MailingLabelReport {
    const char* procedure;
    rt::KeyRef order;
    int lineTops[4]; // company, name line, address, city line
};

struct Lines {
    QString name, city;
};

constexpr int kLineX = 344;

rt::ReportDef mailingLabels(const MailingLabelReport& member, const Lines& lines)
{
    rt::ReportDef r;
    r.name = QLatin1String(member.procedure) + QStringLiteral("$REPORT");
    r.area = rt::milsRect(250, 500, 8250, 10500);
    r.font = rt::FontDef { QStringLiteral("Arial"), 10 };
    r.detail.at(0, 0, 2625, 1000);
    const int* top = member.lineTops;
    r.detail.add(ReportControl::string(fieldValue(data::MAI_COMPANYNAME), QStringLiteral("@s30"))
                     .at(kLineX, top[0])
                     .sizedHeight(156));
    r.detail.add(
        ReportControl::string(lineValue(lines.name), QStringLiteral("@s31")).at(kLineX, top[1], 2323, 167));
    r.detail.add(ReportControl::string(fieldValue(data::MAI_ADDRESS), QStringLiteral("@s30"))
                     .at(kLineX, top[2])
                     .sizedHeight(156));
    r.detail.add(ReportControl::string(lineValue(lines.city), QStringLiteral("@s30")).at(kLineX, top[3]));
    return r;
}

void runMailingLabels(const MailingLabelReport& member)
{
    Lines lines;
    shared::ReportProcedureDef def;
    def.procedure = QLatin1String(member.procedure);
    def.report = [&] { return mailingLabels(member, lines); };
    def.file = &data::MAIL;
    def.order = member.order;
    def.fileText = data::MAIL.label();
    def.tagTable = kContactListTags;
    def.stock = shared::ReportStock::Labels;
    def.computeFields = [&lines] {
        lines.name = nameLine(kMailingLabelLines);
        lines.city = cityLine(kMailingLabelLines);
    };
    shared::ReportProcedure report(std::move(def));
    report.run();
}

} // namespace

void PRINTLABELSTHREEUP()
{
    runMailingLabels({ "PRINTLABELSTHREEUP", data::MAI_KEYLASTNAME, { 115, 302, 500, 698 } });
}

void PRINTLABELSTHREEUP1()
{
    runMailingLabels({ "PRINTLABELSTHREEUP1", data::MAI_KEYZIP, { 104, 292, 479, 677 } });
}

} // namespace labels
