#include "runtime/values/Picture.h"

#include "runtime/values/FixedString.h"

namespace rt {

namespace {

constexpr int dateWidth = 8; // " 3/01/98"
constexpr int timeWidth = 7; // " 8:30AM"

// Reads a run of digits; values past `cap` are kept at cap + 1 so that they stay
// recognisably too big without overflowing.
bool readNumber(QStringView s, qsizetype& i, int cap, int& value)
{
    const qsizetype start = i;
    long long v = 0;
    while (i < s.size() && s[i] >= u'0' && s[i] <= u'9') {
        v = std::min<long long>(v * 10 + (s[i].unicode() - u'0'), cap + 1LL);
        ++i;
    }
    value = int(v);
    return i > start;
}

bool isLetter(QChar c, char16_t lower)
{
    return c == QChar(lower) || c == QChar(lower).toUpper();
}

struct Parser {
    QStringView body; // after the kind letter
    QString* error;

    bool fail(const QString& message) const
    {
        if (error)
            *error = message;
        return false;
    }

    bool unexpected(qsizetype i, const char* what) const
    {
        return fail(QStringLiteral("Unexpected \"%1\" in %2.").arg(body.mid(i, 1), QLatin1String(what)));
    }
};

} // namespace

std::optional<Picture> Picture::parse(QStringView text, QString* error)
{
    const QStringView v = clip(text);
    Parser parser { {}, error };
    if (v.isEmpty()) {
        parser.fail(QStringLiteral("A picture cannot be empty."));
        return std::nullopt;
    }
    const qsizetype at = v.front() == u'@' ? 1 : 0;
    if (at >= v.size()) {
        parser.fail(QStringLiteral("A picture needs a kind letter after \"@\" (s, n, d, t or p)."));
        return std::nullopt;
    }
    parser.body = v.mid(at + 1);
    const QStringView body = parser.body;
    const QChar letter = v[at].toLower();

    Picture p;
    p.text_ = QLatin1Char('@') + v.mid(at).toString();
    qsizetype i = 0;
    int number = 0;
    bool ok = false;
    if (letter == u's') {
        p.kind_ = PictureKind::String;
        if (!readNumber(body, i, maxStringWidth, number))
            ok = parser.fail(QStringLiteral("A string picture needs its width, as in \"@s15\"."));
        else if (number < 1 || number > maxStringWidth)
            ok = parser.fail(
                QStringLiteral("A string picture is 1 to %1 characters wide.").arg(maxStringWidth));
        else if (i < body.size())
            ok = parser.unexpected(i, "a string picture");
        else {
            p.width_ = number;
            ok = true;
        }
    } else if (letter == u'n') {
        p.kind_ = PictureKind::Numeric;
        if (i < body.size() && body[i] == u'$') {
            p.currency_ = true;
            ++i;
        }
        if (i < body.size() && body[i] == u'-') {
            p.signPosition_ = true;
            ++i;
        }
        if (i < body.size() && (body[i] == u'0' || body[i] == u'_' || body[i] == u'*')) {
            p.fill_ = char(body[i].unicode());
            ++i;
        }
        ok = true;
        if (!readNumber(body, i, maxNumericWidth, number))
            ok = i < body.size()
                ? parser.unexpected(i, "a numeric picture")
                : parser.fail(QStringLiteral("A numeric picture needs its width, as in \"@n10.2\"."));
        else if (number < 1 || number > maxNumericWidth)
            ok = parser.fail(
                QStringLiteral("A numeric picture is 1 to %1 characters wide.").arg(maxNumericWidth));
        p.width_ = number;
        if (ok && i < body.size() && body[i] == u'.') {
            ++i;
            if (!readNumber(body, i, Decimal::maxPlaces, p.places_))
                ok = parser.fail(QStringLiteral("A numeric picture needs the number of places after \".\"."));
            else if (p.places_ > Decimal::maxPlaces)
                ok = parser.fail(
                    QStringLiteral("A numeric picture has at most %1 places.").arg(Decimal::maxPlaces));
        }
        if (ok && i < body.size() && isLetter(body[i], u'b')) {
            p.blankZero_ = true;
            ++i;
        }
        if (ok && i < body.size())
            ok = parser.unexpected(i, "a numeric picture");
        // Room for the units digit, the point and the places, and the currency sign.
        const int least = 1 + (p.places_ > 0 ? p.places_ + 1 : 0) + (p.currency_ ? 1 : 0);
        if (ok && p.width_ < least)
            ok = parser.fail(
                QStringLiteral("A width of %1 leaves no room for the digits; this picture needs at least %2.")
                    .arg(p.width_)
                    .arg(least));
    } else if (letter == u'd' || letter == u't') {
        const bool date = letter == u'd';
        p.kind_ = date ? PictureKind::Date : PictureKind::Time;
        p.width_ = date ? dateWidth : timeWidth;
        const int supported = date ? 1 : 3;
        if (!readNumber(body, i, 99, number) || i < body.size() || number != supported)
            ok = parser.fail(date ? QStringLiteral("The date picture is \"@D1\" (month/day/year).")
                                  : QStringLiteral("The time picture is \"@T3\" (hours:minutes AM or PM)."));
        else {
            p.style_ = number;
            ok = true;
        }
    } else if (letter == u'p') {
        p.kind_ = PictureKind::Pattern;
        qsizetype end = body.size();
        if (end >= 2 && isLetter(body[end - 1], u'b') && isLetter(body[end - 2], u'p')) {
            p.blankZero_ = true;
            end -= 2;
        } else if (end >= 1 && isLetter(body[end - 1], u'p')) {
            end -= 1;
        } else {
            end = -1;
        }
        if (end < 0)
            ok = parser.fail(QStringLiteral("A pattern picture ends with \"P\", as in \"@P###-####P\"."));
        else if (end > maxPatternLength)
            ok = parser.fail(
                QStringLiteral("A pattern is at most %1 characters long.").arg(maxPatternLength));
        else {
            p.pattern_ = body.first(end).toString();
            p.width_ = characterCount(p.pattern_);
            bool afterPoint = false;
            for (const QChar c : p.pattern_) {
                const bool digit = c == u'#' || c == u'<';
                p.digitPositions_ += digit;
                p.fractionPositions_ += digit && afterPoint;
                afterPoint = afterPoint || c == u'.';
            }
            p.fractionPositions_ = std::min(p.fractionPositions_, Decimal::maxPlaces);
            ok = p.digitPositions_ > 0
                || parser.fail(
                    QStringLiteral("A pattern needs at least one digit position (\"#\" or \"<\")."));
        }
    } else {
        parser.fail(
            QStringLiteral("\"%1\" is not a picture kind; pictures are @s, @n, @d, @t and @p.").arg(v[at]));
    }
    if (!ok)
        return std::nullopt;
    return p;
}

} // namespace rt
