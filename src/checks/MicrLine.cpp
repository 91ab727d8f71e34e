#include "checks/MicrLine.h"

#include "data/Catalogue.h"

#include <algorithm>

namespace checks {

namespace {

constexpr int kMicrLineWidth = 70;
constexpr int kCityStateZipWidth = 30;

// The symbols the font draws for these letters (either case) and the dash it draws for "D".
constexpr char16_t kTransitSymbol = u'A';
constexpr char16_t kOnUsSymbol = u'C';
constexpr char16_t kDashSymbol = u'D';

bool isDigitOrBlank(QChar c)
{
    return (c >= u'0' && c <= u'9') || c == u' ';
}

bool onlyDigits(const QString& text, bool dash)
{
    return std::all_of(
        text.begin(), text.end(), [dash](QChar c) { return isDigitOrBlank(c) || (dash && c == u'-'); });
}

bool isSymbol(const QString& text, char16_t symbol)
{
    return text.size() == 1 && text[0].toUpper() == QChar(symbol);
}

} // namespace

QString micrLine(const CheckRecord& check)
{
    using namespace data;
    const QString onUs = check(CHE_CKSIGN).text();
    const QString transit = check(CHE_ANSIGN).text();
    const QString line = onUs + check(CHE_CHECKNUMBER).clippedText() + onUs + u' ' + transit
        + check(CHE_TRANSIT).text() + transit + u' ' + check(CHE_ACCOUNTNUMBER).clippedText() + onUs;
    return line.leftJustified(kMicrLineWidth, u' ', true);
}

QString cityStateZipLine(const CheckRecord& check)
{
    using namespace data;
    const QString line = check(CHE_CITY).clippedText() + QStringLiteral(", ") + check(CHE_STATE).text() + u' '
        + check(CHE_ZIP).text();
    return line.leftJustified(kCityStateZipWidth, u' ', true);
}

QString unprintableMicrField(const CheckRecord& check)
{
    using namespace data;
    if (!onlyDigits(check(CHE_TRANSIT).text(), false))
        return QStringLiteral("Transit");
    if (!onlyDigits(check(CHE_ACCOUNTNUMBER).text(), true))
        return QStringLiteral("Account Number");
    if (!onlyDigits(check(CHE_CHECKNUMBER).text(), false))
        return QStringLiteral("Check Number");
    if (!isSymbol(check(CHE_CKSIGN).text(), kOnUsSymbol))
        return QStringLiteral("On-Us Symbol");
    if (!isSymbol(check(CHE_ANSIGN).text(), kTransitSymbol))
        return QStringLiteral("Transit Symbol");
    return {};
}

QString micrGlyphs(const QString& line)
{
    return QString(line).replace(u'-', QChar(kDashSymbol));
}

} // namespace checks
