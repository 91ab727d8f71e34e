#include "shared/ThumbStops.h"

#include "runtime/threads/RuntimeThread.h"
#include "runtime/values/FixedString.h"

#include <array>

namespace shared {

namespace {

// The 30 punctuation characters of the stops, the blank last.
constexpr std::array<unsigned char, 30> kPunctuation { 0x60, 0x21, 0x22, 0xA3, 0x24, 0x25, 0x5E, 0x26, 0x2A,
    0x28, 0x29, 0x27, 0x2D, 0x3D, 0x5F, 0x2B, 0x5D, 0x5B, 0x23, 0x3B, 0x7E, 0x40, 0x3A, 0x2F, 0x2E, 0x2C,
    0x3F, 0x5C, 0x7C, 0x20 };

// Codes 80h to 9Fh of the Windows-1252 code page; 0 where it assigns none.
constexpr std::array<char16_t, 32> kHigh1252 { 0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0, 0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013,
    0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178 };

QChar fromCodePage(int code)
{
    if (code >= 0x80 && code <= 0x9F)
        return QChar(kHigh1252[std::size_t(code - 0x80)]);
    return QChar(char16_t(code));
}

bool isStopPunctuation(int code)
{
    for (unsigned char p : kPunctuation)
        if (p == code)
            return true;
    return false;
}

struct TextStops {
    QString allowed;
    QString prefix;
    QString low4;
    QString high4;
    std::int64_t low = 0;
    std::int64_t step = 0;
    int counter = 0;
};

struct NumberStops {
    double low = 0;
    double high = 0;
    double step = 0;
    int counter = 0;
};

// Four characters read as a number in base N + 1: a character's digit is its place in the
// allowed list from 1, 0 for one not in it; places past the text's clipped end count 0.
std::int64_t readBase(QStringView four, const QString& allowed)
{
    const std::int64_t base = allowed.size() + 1;
    const qsizetype used = rt::clip(four).size();
    std::int64_t value = 0;
    for (qsizetype k = 0; k < 4; ++k) {
        value *= base;
        if (k < used)
            value += allowed.indexOf(four[k]) + 1;
    }
    return value;
}

QString writeBase(std::int64_t value, const QString& allowed)
{
    const std::int64_t base = allowed.size() + 1;
    QString out;
    for (int k = 0; k < 4; ++k) {
        const std::int64_t digit = value % base;
        value = (value - digit) / base;
        out.prepend(allowed.at(digit > 0 ? qsizetype(digit - 1) : 0));
    }
    return out;
}

} // namespace

QString thumbStopCharacters(std::uint8_t classes)
{
    QString allowed;
    for (int code = 1; code <= 255; ++code) {
        const QChar c = fromCodePage(code);
        if (c.isNull())
            continue;
        const bool digit = code >= '0' && code <= '9';
        if ((digit && (classes & StopDigits)) || (isStopPunctuation(code) && (classes & StopPunctuation))
            || (!digit && c.isLetter() && (classes & StopUpperCase)
                && (c.isUpper() || (classes & StopLowerCase))))
            allowed.append(c);
    }
    return allowed;
}

void PrepareTextThumbStops(
    QStringView high, QStringView low, int width, std::uint8_t classes, std::uint8_t upperCaseOnly)
{
    if (upperCaseOnly)
        classes = StopUpperCase;
    TextStops& s = rt::threadLocal<TextStops>();
    s = TextStops {};
    s.allowed = thumbStopCharacters(classes);
    if (s.allowed.isEmpty())
        s.allowed = QStringLiteral(" ");

    const QString lowText = rt::fitToWidth(low, width);
    QString highText = rt::fitToWidth(high, width);
    const qsizetype highUsed = rt::clip(highText).size();
    if (highUsed < width)
        highText = highText.left(highUsed) + QString(width - highUsed, s.allowed.back());

    qsizetype p = 0;
    while (p < width && p < lowText.size() && p < highText.size() && lowText[p] == highText[p])
        ++p;
    s.prefix = lowText.left(p);
    s.low4 = lowText.mid(p, 4);
    s.high4 = highText.mid(p, 4);
    if (classes == StopUpperCase) {
        s.low4 = s.low4.toUpper();
        s.high4 = s.high4.toUpper();
    }
    s.low = readBase(s.low4, s.allowed);
    s.step = (readBase(s.high4, s.allowed) - s.low) / 99;
}

QString NextTextThumbStop()
{
    TextStops& s = rt::threadLocal<TextStops>();
    ++s.counter;
    if (s.counter <= 1)
        return s.prefix + s.low4;
    if (s.counter >= ThumbStopCount)
        return s.prefix + s.high4;
    return s.prefix + writeBase(s.low + std::int64_t(s.counter - 1) * s.step, s.allowed);
}

void PrepareNumberThumbStops(double high, double low)
{
    NumberStops& s = rt::threadLocal<NumberStops>();
    s = NumberStops { low, high, (high - low) / 99, 0 };
}

double NumberThumbStop(int n)
{
    const NumberStops& s = rt::threadLocal<NumberStops>();
    if (n <= 1)
        return s.low;
    if (n >= ThumbStopCount)
        return s.high;
    return s.low + s.step * (n - 1);
}

double NumberThumbStop()
{
    return NumberThumbStop(++rt::threadLocal<NumberStops>().counter);
}

} // namespace shared
