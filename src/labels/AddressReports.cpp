// The address labels and the envelope: shipping labels of tagged contacts and of tagged
// orders with the chosen company as sender, return-address labels of every business card,
// and envelopes of tagged contacts. One family on the report frame, told by two tables: what
// each member reads, and what its one band prints where.
#include "labels/Labels.h"

#include "data/Catalogue.h"
#include "labels/AddressLines.h"
#include "labels/LabelBands.h"
#include "shared/company/ChosenCompany.h"
#include "shared/reports/ReportProcedure.h"

#include <algorithm>

namespace labels {

namespace {

using rt::ReportControl;

// What one item of a band prints.
enum class Source { SenderName, SenderAddress, SenderCityStateZip, Field, NameLine, CityLine, Text, Box };

// The tables fill these members by position, so a new one belongs at the end, with a default. The
// source decides which of the others count: a box, for instance, reads neither field nor picture.
// The coordinates are thousandths of an inch within the band, not on the page.
struct Item {
    Source source;
    rt::FieldRef field; // for Source::Field
    const char* picture; // the text, for Source::Text
    int x, y;
    int width = 0, height = 0; // 0: as the text
    rt::FontDef font = {}; // no family: the report's 10-point Arial
};

// Everything that differs between the reports. The order must be a key of the file, and the items'
// fields are the file's own, since they print from its record buffer.
struct AddressReport {
    const char* procedure;
    rt::DataFile* file;
    rt::KeyRef order;
    QString fileText;
    int tagTable; // 0: every record
    std::vector<rt::DataFile*> otherFiles;
    shared::ReportStock stock;
    rt::MilsRect band;
    std::vector<Item> items;
};

// The sender, as the thread's chosen company stood when the report started: a company
// chosen meanwhile in another window does not change the labels of this run.
struct Run {
    // Held by value, and set once before the report runs.
    shared::ChosenCompany sender;
    // Filled by the computeFields hook, and left empty in a report that has no NameLine or
    // CityLine item.
    QString nameLine, cityLine;
};

const QColor kBlue(0, 0, 255);

// Without a colour the font carries an invalid QColor, which means none was set rather than black.
rt::FontDef arial(int points, bool bold = false, QColor colour = {})
{
    return { QStringLiteral("Arial"), points, bold, false, false, colour };
}

// City, comma, state and zip are separate items at fixed places: the city at 156, the comma at
// 1250, the state at 1323. A short city therefore leaves a gap before the comma, unlike the
// envelope's joined city line.
AddressReport contactShippingLabel()
{
    using namespace data;
    return { "PRINTSHIPPINGLABEL", &MAIL, MAI_KEYFIRSTNAME, MAIL.label(), 1, { &COMPANY },
        shared::ReportStock::Labels, rt::milsRect(10, 10, 2750, 3000),
        {
            { Source::SenderName, {}, "@s30", 115, 333, 2313, 208, arial(10, true, QColor(0, 0, 160)) },
            { Source::SenderAddress, {}, "@s30", 333, 573, 0, 0, arial(8, true, kBlue) },
            { Source::SenderCityStateZip, {}, "@s30", 333, 729, 0, 0, arial(8, true, kBlue) },
            { Source::Box, {}, "", 188, 1104, 2219, 52 },
            { Source::Field, MAI_COMPANYNAME, "@s30", 156, 1563, 0, 156 },
            { Source::Field, MAI_FIRSTNAME, "@s15", 156, 1719, 0, 156 },
            { Source::Field, MAI_LASTNAME, "@s15", 1302, 1719, 0, 156 },
            { Source::Field, MAI_ADDRESS, "@s30", 156, 1885, 0, 156 },
            { Source::Field, MAI_CITY, "@s15", 156, 2042, 0, 156 },
            { Source::Text, {}, ",", 1250, 2052, 83, 208 },
            { Source::Field, MAI_STATE, "@s2", 1323, 2042, 0, 156 },
            { Source::Field, MAI_ZIP, "@s12", 1604, 2042, 0, 156 },
        } };
}

// The address comes from the order's own fields, not from the contact's record. Its tags are in
// table 10, where the contact reports use table 1. The zip picture here holds five characters,
// against twelve on the contact label.
AddressReport orderShippingLabel()
{
    using namespace data;
    return { "PRINTSHIPPINGLABELS", &ORDERS, ORD_KEYFIRSTNAME, ORDERS.label(), 10, {},
        shared::ReportStock::Labels, rt::milsRect(0, 0, 2750, 3000),
        {
            { Source::SenderName, {}, "@s30", 83, 281, 0, 0, arial(11, true, kBlue) },
            { Source::SenderAddress, {}, "@s30", 250, 500, 0, 0, arial(10, false, kBlue) },
            { Source::SenderCityStateZip, {}, "@s30", 250, 698, 0, 0, arial(10, false, kBlue) },
            { Source::Box, {}, "", 135, 1344, 2417, 63 },
            { Source::Field, ORD_COMPANY, "@s30", 177, 1750, 0, 155 },
            { Source::Field, ORD_FIRSTNAME, "@s15", 177, 1917, 0, 155 },
            { Source::Field, ORD_LASTNAME, "@s15", 1302, 1917, 0, 155 },
            { Source::Field, ORD_ADDRESS, "@s30", 177, 2073, 0, 155 },
            { Source::Field, ORD_CITY, "@s15", 177, 2229, 0, 155 },
            { Source::Field, ORD_STATE, "@s2", 1375, 2229, 0, 155 },
            { Source::Field, ORD_ZIP, "@s5", 1625, 2229, 0, 155 },
        } };
}

// No item uses the sender: the name and address printed are those of each card. Tag table 0 takes
// every card, so nothing needs tagging first.
AddressReport returnAddressLabel()
{
    using namespace data;
    return { "PRINTRETURNADDRESSLABELS", &CARDS, CAR_KEYBUSINESSNAME, QStringLiteral("Cards"), 0, {},
        shared::ReportStock::Labels, rt::milsRect(0, 10, 2625, 1000),
        {
            { Source::Field, CAR_BUSINESSNAME, "@S40", 42, 135, 2604, 156, arial(8, true) },
            { Source::Field, CAR_NAME, "@S40", 42, 292, 2583, 156, arial(8, true) },
            { Source::Field, CAR_ADDRESS, "@S40", 42, 458, 2573, 156, arial(8) },
            { Source::Field, CAR_CITYSTATEZIP, "@S40", 42, 615, 2594, 156, arial(8) },
        } };
}

// The recipient's four lines stand 156 apart, from 1292 to 1760, each at a fixed place, so a
// contact without a company leaves the first line blank and the name does not move up. Name and
// city are computed lines, which lets the parts follow each other directly however short they are.
AddressReport envelope()
{
    using namespace data;
    const rt::FontDef senderName { QStringLiteral("Aldine721 Lt BT"), 14, true };
    const rt::FontDef senderLines { QStringLiteral("Aldine721 BT"), 9 };
    return { "PRINTENVELOPE", &MAIL, MAI_KEYFIRSTNAME, MAIL.label(), 1, {}, shared::ReportStock::Stock,
        rt::milsRect(0, 10, 7677, 4125),
        {
            { Source::SenderName, {}, "@s30", 42, 31, 0, 0, senderName },
            { Source::SenderAddress, {}, "@s30", 52, 281, 0, 0, senderLines },
            { Source::SenderCityStateZip, {}, "@s30", 52, 458, 0, 0, senderLines },
            { Source::Field, MAI_COMPANYNAME, "@s30", 3365, 1292 },
            { Source::NameLine, {}, "@s30", 3365, 1448, 2250, 156 },
            { Source::Field, MAI_ADDRESS, "@s30", 3365, 1604 },
            { Source::CityLine, {}, "@s30", 3365, 1760 },
        } };
}

// Makes only the content of a control; addressReport gives it its place, size and font. A new
// Source needs its case here, and if it is computed per record, also a place in runAddressReport's
// test.
ReportControl control(const Item& item, const Run& run)
{
    const QString picture = QLatin1String(item.picture);
    switch (item.source) {
    case Source::SenderName:
        return ReportControl::string(lineValue(run.sender.name), picture);
    case Source::SenderAddress:
        return ReportControl::string(lineValue(run.sender.address), picture);
    case Source::SenderCityStateZip:
        return ReportControl::string(lineValue(run.sender.cityStateZip), picture);
    case Source::Field:
        return ReportControl::string(fieldValue(item.field), picture);
    case Source::NameLine:
        return ReportControl::string(lineValue(run.nameLine), picture);
    case Source::CityLine:
        return ReportControl::string(lineValue(run.cityLine), picture);
    case Source::Text:
        // Here the picture member is the literal text to print, such as the comma, so it goes in
        // as the value and no picture is given.
        return ReportControl::string(picture);
    case Source::Box:
        // Boxes are filled, so a flat one such as 2219 by 52 prints as a solid rule between sender
        // and recipient.
        return ReportControl::box().fill(Qt::black);
    }
    // Each of the eight sources returns above; this covers a value outside the enum with an empty
    // string.
    return ReportControl::string(QString());
}

rt::ReportDef addressReport(const AddressReport& member, const Run& run)
{
    rt::ReportDef r;
    r.name = QLatin1String(member.procedure) + QStringLiteral("$REPORT");
    r.area = rt::milsRect(0, 0, 8500, 11000);
    r.font = rt::FontDef { QStringLiteral("Arial"), 10 };
    const rt::MilsRect& band = member.band;
    r.detail.at(band.x.value(), band.y.value(), band.width.value(), band.height.value());
    for (const Item& item : member.items) {
        ReportControl c = control(item, run);
        c.at(item.x, item.y);
        // A size needs both numbers. With a height alone, as in 0 by 156, the width stays that of
        // the text; a width alone would be ignored.
        if (item.width && item.height)
            c.sized(item.width, item.height);
        else if (item.height)
            c.sizedHeight(item.height);
        // An empty family is the mark for no font of its own, so a font given with only a size or
        // colour would be dropped and the report's Arial 10 kept.
        if (!item.font.family.isEmpty())
            c.font(item.font);
        r.detail.add(std::move(c));
    }
    return r;
}

// Both hooks capture by reference, so run and member must outlive report.run(). They do: run is a
// local here, and the table passed in by the callers is a temporary that lasts until this call
// returns.
void runAddressReport(const AddressReport& member)
{
    Run run;
    run.sender = shared::chosenCompany();
    // Looks at the items rather than the procedure, so a member gets the computed lines just by
    // listing one of the two sources.
    const bool computesLines = std::any_of(member.items.begin(), member.items.end(),
        [](const Item& i) { return i.source == Source::NameLine || i.source == Source::CityLine; });
    shared::ReportProcedureDef def;
    def.procedure = QLatin1String(member.procedure);
    def.report = [&] { return addressReport(member, run); };
    def.file = member.file;
    def.order = member.order;
    def.fileText = member.fileText;
    def.tagTable = member.tagTable;
    def.otherFiles = member.otherFiles;
    def.stock = member.stock;
    if (computesLines)
        def.computeFields = [&run] {
            // Both lines are built from the MAIL buffer, so the hook suits only a report that
            // reads contacts. The envelope's rules apply to any member that asks: Austin, TX and
            // 78701 give "Austin, TX 78701", and either line is cut at 30 characters.
            run.nameLine = nameLine(kEnvelopeLines);
            run.cityLine = cityLine(kEnvelopeLines);
        };
    shared::ReportProcedure report(std::move(def));
    report.run();
}

} // namespace

void PRINTSHIPPINGLABEL()
{
    runAddressReport(contactShippingLabel());
}

// One letter apart from PRINTSHIPPINGLABEL, but this one prints tagged orders and the other tagged
// contacts.
void PRINTSHIPPINGLABELS()
{
    runAddressReport(orderShippingLabel());
}

void PRINTRETURNADDRESSLABELS()
{
    runAddressReport(returnAddressLabel());
}

void PRINTENVELOPE()
{
    runAddressReport(envelope());
}

} // namespace labels
