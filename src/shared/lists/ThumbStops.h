#pragma once
// The stops of a list's scroll thumb: 100 key values spread between the lowest and the
// highest key value of an order, so that the thumb tells roughly where in the key's range
// the highlighted record lies, and dragging it jumps there. Text stops count in a number
// system whose digits are the allowed characters; number stops step evenly.
//
// A text table is drawn at once (TextThumbStops), or in turn by one prepare call followed
// by 100 calls of the next-stop function, the state between them being the runtime thread's
// own; number tables are drawn in turn.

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

// One table of text stops, drawn from its two limits: stop(1) is the low limit's four
// characters after the common prefix, stop(100) the high limit's, the others step evenly
// between them. `upperCaseOnly` set forces the classes to upper-case letters only.
class TextThumbStops {
public:
    TextThumbStops() = default;
    TextThumbStops(
        QStringView high, QStringView low, int width, std::uint8_t classes, std::uint8_t upperCaseOnly = 0);
    // Stop i, from 1 to 100: the common prefix of the limits and four characters.
    QString stop(int i) const;

private:
    QString allowed_;
    QString prefix_;
    QString low4_;
    QString high4_;
    std::int64_t low_ = 0;
    std::int64_t step_ = 0;
};

// The same stops in turn.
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
