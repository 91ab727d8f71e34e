#pragma once
// One order's table of 100 thumb stops, as a list keeps it: texts of the key field's width
// or numbers of the key field's type, with where a key value falls among them.

#include "runtime/values/Value.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace shared {

class ThumbStopTable {
public:
    // Draws the 100 text stops between the limits (see ThumbStops.h), each fitted to `width`.
    void prepareText(const QString& high, const QString& low, int width, std::uint8_t classes);
    // The 100 number stops, each rounded to `places`.
    void prepareNumbers(const rt::Decimal& high, const rt::Decimal& low, int places);
    void clear()
    {
        stops_.clear();
        drawnFrom_.reset();
    }
    bool empty() const { return stops_.empty(); }

    // Stop i, from 1 to 100.
    const rt::Value& stop(int i) const { return stops_.at(std::size_t(i - 1)); }

    // The thumb position for a key value: the first stop at or after it (texts compared in
    // upper case), 0 when that is the first stop and 100 when none is.
    int positionOf(const rt::Value& key) const;

private:
    // What the stops were drawn from: the same limits draw the same stops, so a list that
    // prepares them again after each refresh draws them once.
    struct Limits {
        rt::Value high, low;
        int width = 0;
        std::uint8_t classes = 0;
        bool operator==(const Limits&) const = default;
    };
    bool drawnFrom(Limits limits);
    std::vector<rt::Value> stops_;
    std::optional<Limits> drawnFrom_;
};

} // namespace shared
