// The check layouts as tables: the check, the cut zone, the client copy and the payee copy of
// the stub layouts, and the blank stock. The other layouts are the stub tables with a few
// controls moved, taken out or added. Positions are relative to the detail band, which the
// engine lays into the report area.
#include "checks/CheckLayouts.h"

#include "checks/MicrLine.h"
#include "data/Catalogue.h"

#include <algorithm>
#include <span>
#include <stdexcept>
#include <vector>

namespace checks {

namespace {

using namespace data;

// Arial in these sizes and styles; the MICR line in the E-13B font at 18 points.
enum Style : int { Regular = 0, Bold = 1, Italic = 2, Underline = 4, Micr = 8 };
struct Face {
    int points;
    int style;
};
constexpr Face A8 { 8, Regular }, A8B { 8, Bold }, A10 { 10, Regular }, A10B { 10, Bold },
    A12 { 12, Regular }, A12B { 12, Bold }, A12BI { 12, Bold | Italic }, A12BU { 12, Bold | Underline },
    A14BI { 14, Bold | Italic }, A18B { 18, Bold }, MicrFace { 18, Micr };

constexpr int kAuto = -1; // sized to its text

enum class Shows { Line, Text, Field, MicrLine, CityStateZipLine };

struct Row {
    Shows shows = Shows::Text;
    const char* text = ""; // a constant: this text, then `repeat` times `repeated`
    int repeat = 0;
    char repeated = ' ';
    rt::FieldRef field {};
    const char* picture = "";
    Face face = A10;
    int x = 0, y = 0, w = kAuto, h = kAuto;
};

constexpr Row line(int x, int y, int w)
{
    Row r;
    r.shows = Shows::Line;
    r.x = x, r.y = y, r.w = w, r.h = 0;
    return r;
}

constexpr Row text(const char* t, Face f, int x, int y, int w = kAuto, int h = kAuto)
{
    Row r;
    r.text = t;
    r.face = f;
    r.x = x, r.y = y, r.w = w, r.h = h;
    return r;
}

// A text followed by a run of one character: "Dollars And Cents " and 74 "/".
constexpr Row rule(const char* lead, int repeat, char c, int x, int y, int w, int h, Face f = A10)
{
    Row r = text(lead, f, x, y, w, h);
    r.repeat = repeat;
    r.repeated = c;
    return r;
}

constexpr Row field(rt::FieldRef fld, const char* picture, Face f, int x, int y, int w = kAuto, int h = kAuto)
{
    Row r = text("", f, x, y, w, h);
    r.shows = Shows::Field;
    r.field = fld;
    r.picture = picture;
    return r;
}

constexpr Row cityStateZipLine(int x, int y)
{
    Row r = field({}, "@s30", A10, x, y);
    r.shows = Shows::CityStateZipLine;
    return r;
}

constexpr Row micrLine(int x, int y)
{
    Row r = field({}, "@s70", MicrFace, x, y, 8000, 271);
    r.shows = Shows::MicrLine;
    return r;
}

constexpr const char* kAmount = "@n$*10.2";
constexpr const char* kPhone = "@P###-###-####Pb";
constexpr const char* kDollars = "Dollars And Cents ";

// The check itself.
constexpr Row kCheck[] = {
    line(42, 240, 7938),
    field(CHE_CHECKNAME, "@S30", A12B, 1219, 302, 3313, 188),
    field(CHE_CHECKNUMBER, "@S10", A12, 7000, 323),
    field(CHE_FEDNUMBER1, "@S15", A8, 4760, 396, 1740, 146),
    field(CHE_ADDRESS, "@s30", A10, 1219, 479, 2625, 146),
    field(CHE_FEDNUMBER2, "@S15", A8, 4760, 552, 1740, 146),
    cityStateZipLine(1219, 625),
    field(CHE_PHONE, kPhone, A8, 1219, 813, 875, 146),
    field(CHE_CHECKDATE, "@D1", A10, 7000, 813),
    text("Pay To The", A10, 292, 1031, 750, 156),
    text("Order Of", A10, 292, 1188, 573, 167),
    field(CHE_PAYTO, "@s30", A12, 1135, 1188, 4292, 229),
    field(CHE_AMOUNT, kAmount, A12B, 6990, 1188),
    text("Pay Exactly", A12BI, 1135, 1458, 948, 229),
    field(CHE_AMOUNT, kAmount, A14BI, 2104, 1458, 1021, 281),
    rule(kDollars, 74, '/', 3125, 1490, 4604, 177, A12BI),
    field(CHE_FUNDS, "@s30", A8, 5469, 1698),
    field(CHE_BANKNAME, "@S30", A10, 1719, 1823, 2760, 156),
    field(CHE_BANKADDRESS, "@S30", A10, 1719, 1979, 2760, 156),
    text("SIGNATURE NOT REQUIRED", A12B, 5156, 2000, 2323, 188),
    field(CHE_BANKCITYSTATEZIP, "@S30", A10, 1719, 2115, 2760, 156),
    text("Your depositor has authorized this payment to payee.", A8, 4969, 2167, 2677, 135),
    text("Payee to hold you harmless for payment of this document.", A8, 4969, 2302, 2917, 135),
    text("Memo", A10, 250, 2313, 406, 208),
    field(CHE_CHECKMEMO, "@S40", A10, 740, 2313, 3917, 208),
    text("This document shall be deposited only to credit of payee.", A8, 4969, 2438, 2854, 135),
    text("Telephone/Fax Check Payment", A8, 250, 2479, 3313, 146),
    text("Absence of endorsement is guaranteed by payee.", A8, 4969, 2573, 2531, 167),
    text("Customer authorization obtained", A8, 250, 2615, 1646, 146),
    field(CHE_CHECKDATE, "@D1", A8, 1885, 2615, 490, 146),
    micrLine(1427, 2958),
};

// The rule under the check, where the three-up layout ends and the cut zone begins.
constexpr Row kCheckFoot = line(10, 3250, 7979);

constexpr Row kCutZone[] = {
    kCheckFoot,
    text("Cut on dotted lines below to mail copy below to your client in windowed envelope", A8B, 1656, 3458,
        4698, 156),
    rule("", 198, '-', 21, 3583, 7979, 115),
    line(10, 3729, 7958),
};

// The client's copy names the payee's address as the check holds it.
constexpr Row kClientCopy[] = {
    field(CHE_PAYTO, "@s30", A12, 625, 3813, 2896, 229),
    text("Client Copy", A12BU, 4583, 3833),
    field(CHE_CHECKNUMBER, "@S10", A12, 6844, 3844),
    field(CHE_CKADDRESS, "@s30", A10, 635, 4010),
    text("Check Authorization Notice", A18B, 4563, 4073, 3344, 344),
    field(CHE_CKCITYSTATEADDRESS, "@s30", A10, 635, 4198),
    text("As per your authorization this check has been ", A8B, 4594, 4313, 2698, 146),
    text("deposited to make the payment you requested.", A8B, 4594, 4458, 2750, 208),
    field(CHE_CHECKDATE, "@D1", A10, 7354, 4531),
    text("Pay To The", A10, 469, 4573, 750, 156),
    text("Order Of", A10, 469, 4729, 573, 167),
    field(CHE_PAYTO, "@s30", A12, 1313, 4729, 4479, 229),
    field(CHE_AMOUNT, kAmount, A12B, 6833, 4781),
    text("Pay Exactly", A12BI, 1313, 4958, 948, 229),
    field(CHE_AMOUNT, kAmount, A14BI, 2281, 4958, 1021, 281),
    rule(kDollars, 74, '/', 3302, 4990, 4604, 177, A12BI),
    field(CHE_BANKNAME, "@S25", A10, 5563, 5500, 2479, 156),
    field(CHE_BANKADDRESS, "@S25", A10, 5563, 5656, 2479, 156),
    field(CHE_CHECKNAME, "@S30", A10B, 813, 5677, 3250, 146),
    field(CHE_BANKCITYSTATEZIP, "@S25", A10, 5563, 5792, 2479, 156),
    field(CHE_ADDRESS, "@s30", A10, 813, 5833, 2719, 146),
    field(CHE_CITY, "@s15", A10, 813, 5990, 1156, 146),
    text(",", A10, 1938, 5990),
    field(CHE_STATE, "@s2", A10, 1990, 5990, 323, 146),
    field(CHE_ZIP, "@s12", A10, 2375, 5990, 938, 146),
    text("Memo", A10, 4323, 6292, 406, 208),
    field(CHE_CHECKMEMO, "@S40", A10, 4792, 6302, 2979, 208),
};

constexpr Row kBetweenCopies[] = {
    line(52, 6740, 7958),
    rule("", 198, '-', 42, 7083, 7979, 146),
    line(52, 7240, 7958),
};

constexpr Row kPayeeCopy[] = {
    field(CHE_CHECKNUMBER, "@S10", A12, 6813, 7385),
    field(CHE_CHECKNAME, "@S30", A10B, 1500, 7417, 3260, 146),
    text("Payee Copy", A12BU, 219, 7438),
    field(CHE_ADDRESS, "@s30", A10, 1500, 7573, 2708, 146),
    text(",", A10, 2615, 7750),
    field(CHE_CITY, "@s15", A10, 1500, 7760, 1156, 146),
    field(CHE_STATE, "@s2", A10, 2667, 7760, 302, 146),
    field(CHE_ZIP, "@s12", A10, 3010, 7760, 938, 146),
    text("NON-NEGOTIABLE", A18B, 4271, 7865),
    field(CHE_CHECKDATE, "@D1", A10, 6813, 7875),
    field(CHE_PHONE, kPhone, A8, 2229, 7927, 875, 146),
    text("Pay To The", A10, 177, 8146, 750, 156),
    field(CHE_AMOUNT, kAmount, A12B, 6802, 8250),
    text("Order Of", A10, 177, 8302, 573, 167),
    field(CHE_PAYTO, "@s30", A12, 1021, 8302, 4698, 229),
    text("Pay Exactly", A12BI, 1021, 8688, 948, 229),
    field(CHE_AMOUNT, kAmount, A14BI, 1990, 8688, 1021, 281),
    rule(kDollars, 74, '/', 3010, 8719, 4604, 177, A12BI),
    field(CHE_BANKNAME, "@S25", A10, 2500, 9063, 2427, 156),
    field(CHE_BANKADDRESS, "@S25", A10, 2500, 9219, 2427, 156),
    field(CHE_BANKCITYSTATEZIP, "@S25", A10, 2500, 9354, 2427, 156),
    field(CHE_CHECKMEMO, "@S40", A10, 646, 9552, 5021, 208),
    micrLine(1083, 9885),
    line(10, 10240, 7958),
};

// Blank stock: the payee, amount, date, memo and signature are lines to fill in by hand.
constexpr Row kBlankCheck[] = {
    line(42, 188, 7938),
    field(CHE1_CHECKNAME, "@S30", A12B, 1219, 302, 3313, 188),
    field(CHE1_BANKNAME, "@S30", A8B, 4792, 302, 1906, 125),
    field(CHE1_CHECKNUMBER, "@S10", A12, 7000, 323),
    field(CHE1_BANKADDRESS, "@S30", A8, 4792, 417, 1896, 156),
    field(CHE1_ADDRESS, "@s30", A10, 1219, 479, 2625, 146),
    field(CHE1_BANKCITYSTATEZIP, "@S30", A8, 4792, 531, 1906, 156),
    cityStateZipLine(1219, 635),
    field(CHE1_FEDNUMBER1, "@S15", A8, 4792, 667, 1010, 146),
    field(CHE1_FEDNUMBER2, "@S15", A8, 4802, 802, 1021, 146),
    field(CHE1_PHONE, kPhone, A8, 1219, 813, 875, 146),
    rule("Date", 10, '_', 6406, 823, 1042, 208),
    text("Pay To The", A10, 292, 1031, 750, 156),
    text("Order Of", A10, 292, 1188, 573, 167),
    rule("", 77, '_', 896, 1354, 5594, 208),
    rule("$", 19, '_', 6604, 1354, 948, 208),
    rule("", 95, '_', 271, 1677, 6854, 208),
    text("Dollars", A10, 7125, 1677),
    field(CHE1_FUNDS, "@s30", A8, 5396, 1938),
    text("Memo", A10, 177, 2479, 406, 208),
    rule("", 41, '_', 646, 2521, 3156, 208),
    rule("", 55, '_', 4646, 2521, 3094, 208),
    micrLine(1427, 3000),
    line(10, 3333, 7979),
};

// A control of a table, found by its place, put somewhere else.
struct Move {
    int fromX, fromY, toX, toY;
};
struct Place {
    int x, y;
};

constexpr Move kShiftedMoves[] = {
    { 1219, 625, 1219, 635 }, // the city, state and zip line
    { 250, 2313, 281, 2323 }, // "Memo"
    { 740, 2313, 771, 2323 }, // the memo
    { 5469, 1698, 5344, 1708 }, // the funds
    { 250, 2479, 281, 2490 }, // "Telephone/Fax Check Payment"
    { 250, 2615, 281, 2625 }, // "Customer authorization obtained"
    { 1885, 2615, 1917, 2625 }, // its date
};

// The signed check has no disclaimer, and its memo sits where the disclaimer began.
constexpr Place kDisclaimer[] = {
    { 5156, 2000 },
    { 4969, 2167 },
    { 4969, 2302 },
    { 4969, 2438 },
    { 4969, 2573 },
    { 250, 2479 },
    { 250, 2615 },
    { 1885, 2615 },
};
constexpr Move kSignedMoves[] = {
    { 250, 2313, 260, 2417 },
    { 740, 2313, 750, 2417 },
    { 5469, 1698, 5719, 1698 },
    { 1219, 625, 1219, 635 },
};
constexpr Row kSignatureLine = rule("", 96, '_', 4594, 2417, 3417, 208);

constexpr Move kThreeUpMoves[] = {
    { 1219, 625, 1219, 635 },
    { 5469, 1698, 5396, 1719 },
    { 250, 2313, 260, 2417 },
    { 740, 2313, 750, 2417 },
    { 250, 2479, 260, 2583 },
    { 250, 2615, 260, 2719 },
    { 1885, 2615, 1896, 2719 },
};

// The report area and the detail band's place and height; the engine ignores the band's
// place and lays each detail into the area.
struct LayoutPage {
    int areaX, areaY;
    int bandX, bandHeight;
};

using Rows = std::vector<Row>;

void append(Rows& rows, std::span<const Row> more)
{
    rows.insert(rows.end(), more.begin(), more.end());
}

Rows::iterator at(Rows& rows, int x, int y)
{
    auto it = std::find_if(rows.begin(), rows.end(), [&](const Row& r) { return r.x == x && r.y == y; });
    if (it == rows.end())
        throw std::logic_error("check layout: no control at that place");
    return it;
}

void move(Rows& rows, std::span<const Move> moves)
{
    for (const Move& m : moves) {
        auto it = at(rows, m.fromX, m.fromY);
        it->x = m.toX;
        it->y = m.toY;
    }
}

Rows stubRows()
{
    Rows rows;
    for (std::span<const Row> part :
        { std::span<const Row>(kCheck), std::span<const Row>(kCutZone), std::span<const Row>(kClientCopy),
            std::span<const Row>(kBetweenCopies), std::span<const Row>(kPayeeCopy) })
        append(rows, part);
    return rows;
}

Rows rowsOf(CheckLayout layout)
{
    Rows rows;
    switch (layout) {
    case CheckLayout::Stubs:
    case CheckLayout::StubsRaised:
        return stubRows();
    case CheckLayout::StubsShifted:
        rows = stubRows();
        move(rows, kShiftedMoves);
        return rows;
    case CheckLayout::Signed:
        rows = stubRows();
        for (const Place& p : kDisclaimer)
            rows.erase(at(rows, p.x, p.y));
        move(rows, kSignedMoves);
        rows.push_back(kSignatureLine);
        return rows;
    case CheckLayout::ThreeUp:
        append(rows, kCheck);
        rows.push_back(kCheckFoot);
        move(rows, kThreeUpMoves);
        return rows;
    case CheckLayout::BlankThreeUp:
    case CheckLayout::BlankOneUp:
        append(rows, kBlankCheck);
        return rows;
    }
    return rows;
}

LayoutPage pageOf(CheckLayout layout)
{
    switch (layout) {
    case CheckLayout::Stubs:
    case CheckLayout::Signed:
        return { 250, 55, 10, 10427 };
    case CheckLayout::StubsShifted:
        return { 254, 55, 10, 10427 };
    case CheckLayout::StubsRaised:
        return { 250, 52, 10, 10427 };
    case CheckLayout::ThreeUp:
        return { 250, 52, -10, 3583 };
    case CheckLayout::BlankThreeUp:
        return { 250, 55, -10, 3510 };
    case CheckLayout::BlankOneUp:
        return { 250, 55, -10, 10948 };
    }
    return {};
}

rt::FontDef fontOf(Face f)
{
    if (f.style & Micr)
        return rt::FontDef { QStringLiteral("MICR 012 BT"), f.points };
    return rt::FontDef { QStringLiteral("Arial"), f.points, (f.style & Bold) != 0, (f.style & Italic) != 0,
        (f.style & Underline) != 0 };
}

rt::ReportValue valueOf(const Row& row, const CheckLines& lines)
{
    switch (row.shows) {
    case Shows::MicrLine:
        return [&lines] { return rt::Value(micrGlyphs(lines.MicrLine)); };
    case Shows::CityStateZipLine:
        return [&lines] { return rt::Value(lines.CityStateZipLine); };
    default: {
        const rt::FieldRef f = row.field;
        return [f] { return f.value(); };
    }
    }
}

rt::ReportControl controlOf(const Row& row, const CheckLines& lines)
{
    using rt::ReportControl;
    if (row.shows == Shows::Line)
        return ReportControl::line().at(row.x, row.y, row.w, row.h);
    const QString picture = QLatin1String(row.picture);
    ReportControl c = row.shows == Shows::Text
        ? ReportControl::string(QLatin1String(row.text) + QString(row.repeat, QLatin1Char(row.repeated)))
        : ReportControl::string(valueOf(row, lines), picture);
    if (row.w == kAuto)
        c.at(row.x, row.y);
    else
        c.at(row.x, row.y, row.w, row.h);
    c.font(fontOf(row.face));
    // Dates stand right-aligned, one thousandth in from their right edge.
    if (picture.startsWith(QLatin1String("@D"), Qt::CaseInsensitive))
        c.align(rt::Align::Right, 1);
    return c;
}

} // namespace

rt::ReportDef checkLayout(CheckLayout layout, const QString& procedure, const CheckLines& lines)
{
    const LayoutPage page = pageOf(layout);
    rt::ReportDef r;
    r.name = procedure + QStringLiteral("$REPORT");
    r.area = rt::milsRect(page.areaX, page.areaY, 8250, 11000);
    r.font = rt::FontDef { QStringLiteral("Arial"), 10 };
    r.privateOutput = true; // negotiable checks and the accounts they draw on
    r.pageHeader.at(1000, 1000, 6000, 52);
    r.pageFooter.at(1000, 9000, 6000, 52);
    r.form.at(1000, 1000, 6000, 9000);
    r.detail.at(page.bandX, 10, 8250, page.bandHeight);
    for (const Row& row : rowsOf(layout))
        r.detail.add(controlOf(row, lines));
    return r;
}

} // namespace checks
