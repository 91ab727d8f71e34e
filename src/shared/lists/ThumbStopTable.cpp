/*
 * Holds the stops as key values and finds a thumb position by searching them from the lowest index
 * up. Both prepare methods first ask drawnFrom whether the stops at hand came from equal limits,
 * and refill the table only if not. Text stops come from a local TextThumbStops, number stops from
 * the calling thread's number sequence.
 */
#include "shared/lists/ThumbStopTable.h"

#include "runtime/values/FixedString.h"
#include "shared/lists/ThumbStops.h"

namespace shared {

namespace {

// At or after: text in upper case, ignoring trailing blanks; numbers by value.
bool atOrAfter(const rt::Value& stop, const rt::Value& key)
{
    // The stop's type decides the comparison and the key is converted to it, so a numeric key
    // meets text stops as text.
    if (const auto* text = std::get_if<QString>(&stop)) {
        const QString k = std::holds_alternative<QString>(key) ? std::get<QString>(key)
                                                               : std::get<rt::Decimal>(key).toText();
        return rt::compareStrings(text->toUpper(), k.toUpper()) >= 0;
    }
    const rt::Decimal k = std::holds_alternative<rt::Decimal>(key)
        ? std::get<rt::Decimal>(key)
        : rt::Decimal::fromText(std::get<QString>(key));
    return std::get<rt::Decimal>(stop) >= k;
}

} // namespace

bool ThumbStopTable::drawnFrom(Limits limits)
{
    if (!stops_.empty() && drawnFrom_ == limits)
        return true;
    drawnFrom_ = std::move(limits);
    return false;
}

void ThumbStopTable::prepareText(const QString& high, const QString& low, int width, std::uint8_t classes)
{
    if (drawnFrom({ high, low, width, classes }))
        return;
    const TextThumbStops drawn(high, low, width, classes);
    stops_.clear();
    stops_.reserve(ThumbStopCount);
    for (int i = 1; i <= ThumbStopCount; ++i)
        stops_.emplace_back(rt::fitToWidth(drawn.stop(i), width));
}

void ThumbStopTable::prepareNumbers(const rt::Decimal& high, const rt::Decimal& low, int places)
{
    if (drawnFrom({ high, low, places, 0 }))
        return;
    PrepareNumberThumbStops(high.toDouble(), low.toDouble());
    stops_.clear();
    stops_.reserve(ThumbStopCount);
    // Each call moves the thread's counter on, so this loop must directly follow the prepare call
    // to get stops 1 to 100.
    for (int i = 1; i <= ThumbStopCount; ++i)
        stops_.emplace_back(
            rt::Decimal::fromText(QString::number(NumberThumbStop(), 'f', 9)).rounded(places));
}

int ThumbStopTable::positionOf(const rt::Value& key) const
{
    // The first match wins, so equal stops give the lowest position. With stops 10, 20, 30 and so
    // on, key 15 gives 2 and key 10 gives 0; an empty table gives 100.
    for (int i = 1; i <= int(stops_.size()); ++i)
        if (atOrAfter(stop(i), key))
            return i == 1 ? 0 : i;
    return 100;
}

} // namespace shared
