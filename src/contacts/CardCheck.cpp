#include "contacts/CardCheck.h"

#include <cstdint>
#include <vector>

namespace contacts {

namespace {

// The part of the field looked at; the card field's 20 characters are all inside it.
constexpr qsizetype kPositionsLooked = 29;
constexpr std::size_t kMostDigits = 30;

struct DigitEntry {
    std::uint8_t number; // its place among the digits, from 1
    std::uint8_t code; // its character code
};

std::vector<DigitEntry> digitsOf(QStringView field)
{
    std::vector<DigitEntry> digits;
    for (qsizetype i = 0; i < field.size() && i < kPositionsLooked && digits.size() < kMostDigits; ++i) {
        const char16_t c = field[i].unicode();
        if (c >= u'0' && c <= u'9')
            digits.push_back({ std::uint8_t(digits.size() + 1), std::uint8_t(c) });
    }
    return digits;
}

} // namespace

bool cardNumberIsValid(QStringView cardField)
{
    const std::vector<DigitEntry> digits = digitsOf(cardField);
    const int n = int(digits.size());
    if (n == 0)
        return false;
    int sum = 0;
    for (const DigitEntry& e : digits) {
        int d = e.code & 0x0F;
        // Every second digit from the right-hand end, beginning with the second-last.
        if ((n - e.number + 1) % 2 == 0) {
            d *= 2;
            if (d > 9)
                d -= 9;
        }
        sum += d;
    }
    return sum % 10 == 0;
}

} // namespace contacts
