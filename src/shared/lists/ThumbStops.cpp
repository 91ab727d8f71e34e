/*
 * Spreads stops between two limits by turning them into numbers, stepping evenly and turning the
 * results back. For text, the constructor strips the common prefix and reads the next four
 * characters with readBase; stop() adds steps and spells the sum with writeBase. The in-turn
 * functions keep a table and a counter per thread, apart for text and numbers, so a new prepare
 * call restarts only its own kind.
 */
#include "shared/lists/ThumbStops.h"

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
    // Codes outside this range equal their Unicode values. An unassigned code gives a null
    // character, which allowedCharacters skips.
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
    TextThumbStops table;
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
    // With the ten digits allowed the base is 11, and "12" has the digits 2, 3, 0, 0: 2 * 1331 + 3
    // * 121 = 3025. Clipping matters when the blank is itself allowed, as trailing blanks must
    // still count 0.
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

// The value as four digits in base N + 1 into `out`; digit 0 stands for the first character,
// like digit 1.
void writeBase(std::int64_t value, const QString& allowed, QChar* out)
{
    const std::int64_t base = allowed.size() + 1;
    // Fills from the last place back. In base 11, 3025 gives the digits 2, 3, 0, 0 and is written
    // "1200", so a text shorter than four characters does not come back as it was.
    for (int k = 3; k >= 0; --k) {
        const std::int64_t next = value / base;
        const std::int64_t digit = value - next * base;
        value = next;
        out[k] = allowed.at(digit > 0 ? qsizetype(digit - 1) : 0);
    }
}

QString allowedCharacters(std::uint8_t classes)
{
    QString allowed;
    for (int code = 1; code <= 255; ++code) {
        const QChar c = fromCodePage(code);
        if (c.isNull())
            continue;
        const bool digit = code >= '0' && code <= '9';
        // The lower-case flag alone admits no letter, so the list can be empty; the TextThumbStops
        // constructor then falls back to a blank.
        if ((digit && (classes & StopDigits)) || (isStopPunctuation(code) && (classes & StopPunctuation))
            || (!digit && c.isLetter() && (classes & StopUpperCase)
                && (c.isUpper() || (classes & StopLowerCase))))
            allowed.append(c);
    }
    return allowed;
}

} // namespace

QString thumbStopCharacters(std::uint8_t classes)
{
    // Every table of a list draws on the same few lists: build each once.
    constexpr std::uint8_t every = StopUpperCase | StopPunctuation | StopDigits | StopLowerCase;
    static const std::array<QString, every + 1> lists = [] {
        std::array<QString, every + 1> all;
        for (std::uint8_t c = 0; c <= every; ++c)
            all[c] = allowedCharacters(c);
        return all;
    }();
    // The mask drops unknown flags, which keeps the index within the array.
    return lists[classes & every];
}

TextThumbStops::TextThumbStops(
    QStringView high, QStringView low, int width, std::uint8_t classes, std::uint8_t upperCaseOnly)
{
    if (upperCaseOnly)
        classes = StopUpperCase;
    allowed_ = thumbStopCharacters(classes);
    if (allowed_.isEmpty())
        allowed_ = QStringLiteral(" ");

    const QString lowText = rt::fitToWidth(low, width);
    QString highText = rt::fitToWidth(high, width);
    // The high limit is filled with the last allowed character instead of blanks, so that the
    // range takes in longer keys beginning with it: with digits and width 4, "12" becomes "1299".
    const qsizetype highUsed = rt::clip(highText).size();
    if (highUsed < width)
        highText = highText.left(highUsed) + QString(width - highUsed, allowed_.back());

    qsizetype p = 0;
    while (p < width && p < lowText.size() && p < highText.size() && lowText[p] == highText[p])
        ++p;
    prefix_ = lowText.left(p);
    low4_ = lowText.mid(p, 4);
    high4_ = highText.mid(p, 4);
    // The list has no lower-case letters here, so readBase would count one as 0. The prefix keeps
    // its case.
    if (classes == StopUpperCase) {
        low4_ = low4_.toUpper();
        high4_ = high4_.toUpper();
    }
    low_ = readBase(low4_, allowed_);
    // A hundred stops have 99 gaps. The division drops the remainder: from 0 to 14520 the step is
    // 146 and stop 99 is 14308. A range below 99 gives step 0, and stops 2 to 99 are then all
    // alike.
    step_ = (readBase(high4_, allowed_) - low_) / 99;
}

QString TextThumbStops::stop(int i) const
{
    // The limits are returned from their own characters, since writeBase would replace blanks and
    // characters not in the list. Numbers outside 1 to 100 get the nearer limit.
    if (i <= 1)
        return prefix_ + low4_;
    if (i >= ThumbStopCount)
        return prefix_ + high4_;
    QString out(prefix_.size() + 4, Qt::Uninitialized);
    QChar* d = std::copy(prefix_.begin(), prefix_.end(), out.data());
    writeBase(low_ + std::int64_t(i - 1) * step_, allowed_, d);
    return out;
}

void PrepareTextThumbStops(
    QStringView high, QStringView low, int width, std::uint8_t classes, std::uint8_t upperCaseOnly)
{
    rt::threadLocal<TextStops>() = TextStops { TextThumbStops(high, low, width, classes, upperCaseOnly), 0 };
}

QString NextTextThumbStop()
{
    TextStops& s = rt::threadLocal<TextStops>();
    // Counting up before the read makes the first call after a prepare give stop 1; calls past the
    // hundredth repeat the high limit.
    return s.table.stop(++s.counter);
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
    // Returned as given, since adding up 99 steps could miss it by a rounding error.
    if (n >= ThumbStopCount)
        return s.high;
    return s.low + s.step * (n - 1);
}

double NumberThumbStop()
{
    return NumberThumbStop(++rt::threadLocal<NumberStops>().counter);
}

} // namespace shared
