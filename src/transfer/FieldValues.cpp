/*
 * Turns one field or memo into its piece of an export line, and import text back into a stored
 * value, both steered by the class that classOf reads from the picture. Export runs through
 * appendExportPiece, which adds to a line the caller owns. Import runs through importInto, which
 * reads a number, tests it against the target's declaration and then stores either it or zero.
 * Between calls the code keeps a cache of parsed pictures, shared by both directions.
 */
#include "transfer/FieldValues.h"

#include "runtime/storage/DataFile.h"
#include "runtime/storage/Declaration.h"
#include "runtime/values/Picture.h"
#include "transfer/DelimitedLine.h"

#include <QHash>
#include <algorithm>
#include <limits>
#include <optional>

namespace transfer {

namespace {

constexpr int MaxPictureCharacters = 30;

// Strips spaces only, so a trailing tab stays. The result is a view into the caller's text and
// must not outlive it; all-blank text gives an empty view.
QStringView clippedRight(QStringView s)
{
    qsizetype end = s.size();
    while (end > 0 && s[end - 1] == u' ')
        --end;
    return s.left(end);
}

// The text as held, without the blanks that pad it to its width: what every piece is cut
// from, read in place. A number's text is made in `scratch`.
QStringView clippedTextOf(const FieldOrMemo& where, QString& scratch)
{
    if (const auto* memo = std::get_if<rt::MemoRef>(&where))
        return memo->file->buffer().heldMemo(memo->number);
    const rt::FieldRef& field = std::get<rt::FieldRef>(where);
    if (field.decl().isString())
        return field.file->buffer().heldText(field.index);
    // The returned view points into `scratch` here, so the caller's string has to outlive it and
    // stay unchanged while the view is in use.
    scratch = field.clippedText();
    return scratch;
}

bool isNumberField(const FieldOrMemo& where)
{
    // A memo is no FieldRef, so get_if gives null and the memo counts as text.
    const auto* field = std::get_if<rt::FieldRef>(&where);
    return field && !field->decl().isString();
}

// Numbers as a spreadsheet writes them: sign, digits, point, exponent, nothing else.
std::optional<rt::Decimal> strictNumber(QStringView text)
{
    const QStringView t = text.trimmed();
    // Blank text is a valid zero, not a failure, so an empty column does not count as unreadable.
    if (t.isEmpty())
        return rt::Decimal();
    qsizetype i = 0;
    const auto digits = [&] {
        const qsizetype from = i;
        // isDigit also accepts the digits of other scripts; the bound of 128 keeps this to 0-9.
        while (i < t.size() && t[i].isDigit() && t[i].unicode() < 128)
            ++i;
        return i - from;
    };
    if (t[i] == u'-')
        ++i;
    qsizetype mantissa = digits();
    if (i < t.size() && t[i] == u'.') {
        ++i;
        mantissa += digits();
    }
    // Digits on either side of the point count together, so "5." and ".5" pass, while "-" and "."
    // have none and fail.
    if (mantissa == 0)
        return std::nullopt;
    if (i < t.size() && (t[i] == u'e' || t[i] == u'E')) {
        ++i;
        if (i < t.size() && (t[i] == u'+' || t[i] == u'-'))
            ++i;
        if (digits() == 0)
            return std::nullopt;
    }
    // Anything left over rejects the whole text: "1,234" stops at index 1 and "12 kg" at index 2.
    if (i != t.size())
        return std::nullopt;
    return rt::Decimal::fromText(t);
}

// Pictures are parsed once: an export or import applies the same few to every record.
const std::optional<rt::Picture>& parsedPicture(const QString& picture)
{
    // A picture that does not parse is cached too, as an empty optional, so it is not tried again.
    // The reference points into the hash, where a later insert can move entries: use it before
    // asking for another picture.
    static QHash<QString, std::optional<rt::Picture>> parsed;
    auto it = parsed.find(picture);
    if (it == parsed.end())
        it = parsed.insert(picture, rt::Picture::parse(picture));
    return *it;
}

// The picture without its trailing blanks, at most 30 characters.
QStringView cleanView(QStringView picture)
{
    return clippedRight(picture).left(MaxPictureCharacters);
}

bool fitsTarget(const rt::FieldDecl& d, const rt::Decimal& v)
{
    switch (d.kind) {
    case rt::FieldKind::Decimal: {
        // Surplus decimals are rounded away before the test, so they are no range error: with two
        // places 1.239 is tested as 1.24. The value fails when fitting it to the size changes it.
        const rt::Decimal r = v.rounded(d.places);
        return r.fitted(d.size, d.places) == r;
    }
    case rt::FieldKind::Byte:
        // The fraction is dropped before the comparison: 255.9 passes as 255 and -0.5 as 0, while
        // 256 fails.
        return v.truncated() >= 0 && v.truncated() <= 255;
    case rt::FieldKind::Short:
        return v.truncated() >= std::numeric_limits<std::int16_t>::min()
            && v.truncated() <= std::numeric_limits<std::int16_t>::max();
    case rt::FieldKind::Long:
        return v.truncated() >= std::numeric_limits<std::int32_t>::min()
            && v.truncated() <= std::numeric_limits<std::int32_t>::max();
    case rt::FieldKind::String:
        return true;
    }
    return true;
}

} // namespace

QString cleanPicture(QStringView picture)
{
    return cleanView(picture).toString();
}

// Upper and lower case count alike: "@s20" is Text, "@N8" is Number and "@d6" is Formatted, as is
// a picture too short to have a second character.
PictureClass classOf(QStringView picture)
{
    if (picture.size() < 2)
        return PictureClass::Formatted;
    const QChar c = picture[1].toUpper();
    if (c == u'S')
        return PictureClass::Text;
    if (c == u'N')
        return PictureClass::Number;
    return PictureClass::Formatted;
}

QString kindText(QStringView picture, bool shortForm)
{
    switch (classOf(picture)) {
    case PictureClass::Text:
        return shortForm ? QStringLiteral("Alpha-num") : QStringLiteral("Alpha-numeric");
    case PictureClass::Number:
        return QStringLiteral("Numeric");
    case PictureClass::Formatted:
        break;
    }
    return picture.toString();
}

// Uses the same path as the export itself, so a piece asked for alone reads as it does in the
// line.
QString exportPiece(const FieldOrMemo& where, QStringView picture)
{
    QString piece;
    appendExportPiece(piece, where, picture.toString());
    return piece;
}

void appendExportPiece(QString& line, const FieldOrMemo& where, const QString& rawPicture)
{
    // The pictures an export is given are clean already; only another one is copied.
    const QStringView clean = cleanView(rawPicture);
    // cleanView only ever shortens, so equal sizes prove the picture was clean; assigning a
    // QString then shares its data instead of copying it.
    const QString picture = clean.size() == rawPicture.size() ? rawPicture : clean.toString();
    QString scratch;
    switch (classOf(picture)) {
    case PictureClass::Text:
        appendQuoted(line, clippedTextOf(where, scratch));
        return;
    case PictureClass::Number: {
        // A number's plain text needs no quotes; a text under a number picture may.
        const bool number = isNumberField(where);
        if (number)
            scratch = std::get<rt::FieldRef>(where).decimal().toText();
        // Text under a number picture is trimmed on both sides, which the Text class does not do.
        // So " 42 " goes out as 42, and "1,5" gets quotes because its comma would otherwise split
        // the field.
        const QStringView plain = number ? QStringView(scratch) : clippedTextOf(where, scratch).trimmed();
        const bool needsQuotes = std::any_of(plain.begin(), plain.end(),
            [](QChar c) { return c == u',' || c == u'"' || c == u'\n' || c == u'\r'; });
        if (needsQuotes)
            appendQuoted(line, plain);
        else
            line += plain;
        return;
    }
    case PictureClass::Formatted:
        break;
    }
    // When the picture does not parse, `p` is empty and the value goes out as its held text in
    // quotes.
    const std::optional<rt::Picture>& p = parsedPicture(picture);
    if (p && isNumberField(where)) {
        appendQuoted(line, p->format(std::get<rt::FieldRef>(where).decimal()));
        return;
    }
    // A text under a pattern keeps its own digits ("02:00" stays "02:00"); a text that only
    // looks like a date or time goes out as it stands.
    if (p && p->kind() == rt::PictureKind::Pattern)
        appendQuoted(line, p->format(clippedTextOf(where, scratch)));
    else
        appendQuoted(line, clippedTextOf(where, scratch));
}

// Memo and string targets accept whatever text arrives and return true; only a number can fail. A
// memo ignores the picture.
bool importInto(const FieldOrMemo& where, QStringView text, QStringView rawPicture)
{
    if (const auto* memo = std::get_if<rt::MemoRef>(&where)) {
        memo->set(text);
        return true;
    }
    const rt::FieldRef field = std::get<rt::FieldRef>(where);
    const QStringView picture = cleanView(rawPicture);
    const PictureClass cls = classOf(picture);
    // Gives `p` an empty optional to refer to that outlives the expression, so neither branch
    // copies a parsed picture.
    static const std::optional<rt::Picture> none;
    const std::optional<rt::Picture>& p
        = cls == PictureClass::Formatted ? parsedPicture(picture.toString()) : none;
    if (field.decl().isString()) {
        // Text that does not read under the pattern is stored below just as it came.
        if (p && p->kind() == rt::PictureKind::Pattern) {
            if (auto v = p->read(text, rt::ValueKind::Text)) {
                field.assign(*v);
                return true;
            }
        }
        field.set(text);
        return true;
    }
    std::optional<rt::Decimal> number;
    // Only a formatted picture that parsed reads the text its own way. The other cases, plain
    // number pictures included, need the strict form.
    if (p) {
        if (text.trimmed().isEmpty())
            number = rt::Decimal();
        else if (auto v = p->read(text, rt::ValueKind::Number))
            number = std::get<rt::Decimal>(*v);
    } else {
        number = strictNumber(text);
    }
    // Zero is stored on failure, so the target does not keep an earlier value. "300" for a Byte
    // field reads as 300, fails the range test, leaves 0 and returns false.
    if (!number || !fitsTarget(field.decl(), *number)) {
        field.set(rt::Decimal());
        return false;
    }
    field.set(*number);
    return true;
}

} // namespace transfer
