#pragma once
// The stops of a list's scroll thumb: 100 key values spread between the lowest and the
// highest key value of an order, so that the thumb tells roughly where in the key's range
// the highlighted record lies, and dragging it jumps there. Text stops count in a number
// system whose digits are the allowed characters; number stops step evenly.
//
// A table is drawn by one prepare call followed by 100 calls of the next-stop function;
// the state between them is the runtime thread's own.

#include <QString>
#include <QStringView>
#include <cstdint>

namespace shared {

// Character classes of text stops, as bit flags; lower-case letters count only together
// with the upper-case ones.
enum ThumbStopClass : std::uint8_t {
    StopUpperCase = 1,
    StopPunctuation = 2,
    StopDigits = 4,
    StopLowerCase = 8,
};

inline constexpr int ThumbStopCount = 100;

// The allowed characters of those classes, in character-code order of the 8-bit code page.
QString thumbStopCharacters(std::uint8_t classes);

// `upperCaseOnly` set forces the classes to upper-case letters only.
void PrepareTextThumbStops(
    QStringView high, QStringView low, int width, std::uint8_t classes, std::uint8_t upperCaseOnly = 0);
// The next stop: the common prefix of the limits and four characters.
QString NextTextThumbStop();

void PrepareNumberThumbStops(double high, double low);
// The next stop; stop 1 is the low limit, stop 100 the high one.
double NumberThumbStop();
// Stop n (1 to 100) without moving on.
double NumberThumbStop(int n);

} // namespace shared
