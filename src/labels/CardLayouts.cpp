// The card layouts as tables, in thousandths of an inch from the card's top-left corner, and
// the family table that gives each of styles 2 to 7 its picture and the picture's frame.
#include "labels/CardLayouts.h"

#include "data/Catalogue.h"

#include <span>
#include <stdexcept>

namespace labels {

namespace {

using namespace data;

// Where a face leaves the family or size out, the report's own font (Arial 10) fills in.
struct Face {
    // Null leaves the family to the report; fontOf turns it into an empty QString.
    const char* family;
    int points;
    bool bold;
    bool italic;
    // qRgb sets the alpha byte, so even black, qRgb(0, 0, 0), is 0xff000000 and cannot be mistaken
    // for the 0 that means default.
    QRgb colour; // 0: the default colour
    bool centred;
};
constexpr Face ReportFace { nullptr, 0, false, false, 0, false };
constexpr Face A8 { "Arial", 8, false, false, 0, false };
constexpr Face A8BI { "Arial", 8, true, true, 0, false };
constexpr Face BusinessNameFace { "MS Serif", 10, true, true, qRgb(128, 0, 0), true };

constexpr QRgb kLightBlue = qRgb(128, 128, 255);
constexpr QRgb kDarkPurple = qRgb(128, 0, 64);

constexpr int kAuto = -1; // sized to its text

enum class Shows { Field, Label, Bar, Picture };

// One thing on the card; controlOf turns it into a report control. The kind in shows decides which
// members count: a bar uses its place and colour, a field or label its text, face and place, and a
// picture none of them, since its file and frame come from kFamily.
struct Item {
    Shows shows;
    rt::FieldRef field;
    const char* text; // a field's picture, or a label's text
    Face face;
    int x, y, w, h;
    QRgb colour = 0; // a bar's
};

constexpr Item field(rt::FieldRef f, const char* picture, Face face, int x, int y, int w, int h)
{
    return { Shows::Field, f, picture, face, x, y, w, h };
}
// A label has neither width nor height of its own, so controlOf gives it only a position.
constexpr Item label(const char* text, Face face, int x, int y)
{
    return { Shows::Label, {}, text, face, x, y, kAuto, kAuto };
}
// Width and height are measured from the corner, not end positions: style 1's upright bar at x
// 146, 188 wide, ends at 334, just left of the business name at 344.
constexpr Item bar(QRgb colour, int x, int y, int w, int h)
{
    return { Shows::Bar, {}, "", ReportFace, x, y, w, h, colour };
}

// A text-only card between two bars.
constexpr Item kStyle1[] = {
    bar(kLightBlue, 146, 83, 188, 1854),
    field(CAR_BUSINESSNAME, "@S40", BusinessNameFace, 344, 271, 3063, 156),
    field(CAR_NAME, "@S40", ReportFace, 354, 760, 2969, 156),
    field(CAR_ADDRESS, "@S40", ReportFace, 354, 917, 2979, 146),
    field(CAR_CITYSTATEZIP, "@S40", ReportFace, 354, 1063, 2979, 156),
    bar(kDarkPurple, 146, 1323, 3156, 115),
    field(CAR_PHONE, "@s15", ReportFace, 375, 1573, kAuto, 155),
    label("Voice", ReportFace, 1510, 1573),
    field(CAR_FAX, "@S15", ReportFace, 375, 1750, kAuto, 155),
    label("Fax", ReportFace, 1510, 1740),
};

// Styles 2 to 7; the picture goes after the name.
constexpr Item kPictureCard[] = {
    field(CAR_BUSINESSNAME, "@S40", BusinessNameFace, 344, 271, 3063, 156),
    field(CAR_NAME, "@S40", A8BI, 833, 667, 2542, 156),
    { Shows::Picture, {}, "", ReportFace, 0, 0, 0, 0 },
    field(CAR_TITLE, "@s20", A8, 833, 792, kAuto, kAuto),
    field(CAR_ADDRESS, "@S40", A8, 833, 958, 2531, 146),
    field(CAR_CITYSTATEZIP, "@S40", A8, 833, 1104, 2531, 156),
    field(CAR_PHONE, "@s15", A8, 2375, 1292, kAuto, 155),
    label("Voice", A8, 2052, 1281),
    field(CAR_FAX, "@S15", A8, 2375, 1458, kAuto, 155),
    label("Fax", A8, 2156, 1448),
    field(CAR_EMAIL, "@s30", A8, 1438, 1615, kAuto, kAuto),
    field(CAR_WEBSITE, "@s30", A8, 1438, 1760, kAuto, kAuto),
};

// What sets one of styles 2 to 7 apart from the others; all else on those cards comes from
// kPictureCard.
struct PictureStyle {
    const char* picture;
    int x, y, w, h; // its frame, which the picture fills
};

// Styles 2 to 7.
constexpr PictureStyle kFamily[] = {
    { "WORLD.BMP", 219, 688, 479, 469 },
    { "CITYSCAP.BMP", 219, 688, 479, 469 },
    { "PEOPLE.BMP", 219, 688, 479, 469 },
    { "COMPUTER.BMP", 219, 688, 479, 469 },
    { "CAR.BMP", 188, 688, 604, 354 },
    { "DISKETTE.BMP", 219, 688, 479, 510 },
};

// An absent family or colour becomes an empty QString or an invalid QColor, which is what
// controlOf tests before it sets a font.
rt::FontDef fontOf(const Face& f)
{
    return rt::FontDef { f.family ? QString::fromLatin1(f.family) : QString(), f.points, f.bold, f.italic,
        false, f.colour ? QColor(f.colour) : QColor() };
}

// The picture is null for style 1. Only a Picture item reads it, so kStyle1 must not hold one.
rt::ReportControl controlOf(const Item& item, const PictureStyle* picture)
{
    using rt::ReportControl;
    switch (item.shows) {
    case Shows::Bar:
        return ReportControl::box()
            .at(item.x, item.y, item.w, item.h)
            .fill(QColor(item.colour))
            .border(QColor(item.colour));
    case Shows::Picture:
        return ReportControl::image(QString::fromLatin1(picture->picture))
            .at(picture->x, picture->y, picture->w, picture->h);
    case Shows::Label:
    case Shows::Field:
        break;
    }
    // A label's text is fixed now, while a field gets a function that reads the record buffer when
    // called, so one layout serves every card. The function holds its own FieldRef and does not
    // depend on the item.
    ReportControl c = item.shows == Shows::Label
        ? ReportControl::string(QString::fromLatin1(item.text))
        : ReportControl::string([f = item.field] { return f.value(); }, QString::fromLatin1(item.text));
    // The position is set alone and each dimension only when given: style 1's phone has height 155
    // but an automatic width, so it gets sizedHeight and no sizedWidth.
    c.at(item.x, item.y);
    if (item.w != kAuto)
        c.sizedWidth(item.w);
    if (item.h != kAuto)
        c.sizedHeight(item.h);
    const rt::FontDef font = fontOf(item.face);
    // With nothing to set, the control is left without a font of its own, so that the report's
    // applies.
    if (font.isSet() || font.color.isValid())
        c.font(font);
    if (item.face.centred)
        c.align(rt::Align::Centre);
    return c;
}

} // namespace

rt::ReportDef cardLayout(int style)
{
    // Has to come before the table lookup below, where a style outside 1 to 7 would index past
    // kFamily.
    if (style < 1 || style > kCardStyles)
        throw std::invalid_argument("no such card style");
    rt::ReportDef r;
    r.name = QStringLiteral("PRINTCARDSSTYLE%1$REPORT").arg(style);
    r.area = rt::milsRect(0, 0, 8500, 11000); // the label definition's page replaces it
    r.font = rt::FontDef { QStringLiteral("Arial"), 10 };
    r.detail.at(0, 0, 3500, 2000);
    // Items sized to their text, such as the email at x 1438, have no fixed right end and could
    // otherwise run past the card's 3500.
    r.detail.clipsAtRightEdge = true;
    // Style 2 takes entry 0 and style 7 entry 5, so kFamily needs kCardStyles - 1 entries; raising
    // the constant alone would read past the table.
    const PictureStyle* picture = style == 1 ? nullptr : &kFamily[style - 2];
    // The two arrays differ in length and so in type; both are wrapped in a span to give the
    // conditional one common type. Items are added in table order.
    for (const Item& item : style == 1 ? std::span<const Item>(kStyle1) : std::span<const Item>(kPictureCard))
        r.detail.add(controlOf(item, picture));
    return r;
}

} // namespace labels
