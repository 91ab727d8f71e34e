#pragma once
// The paper a report asks for: a Windows paper-size code (1 letter, 5 legal, 9 A4, ...; 256 a
// size of the report's own, given in tenths of a millimetre), or none, when the report
// prints on whatever paper the printer has.

#include "runtime/report/Mils.h"

#include <QPageSize>
#include <cstdint>
#include <optional>

namespace rt {

struct Paper {
    static constexpr int None = 0;
    static constexpr int Letter = 1;
    static constexpr int Custom = 256;

    int code = None;
    // A custom paper's size, tenths of a millimetre; unused for the other codes.
    std::int32_t widthTenthsMm = 0;
    std::int32_t lengthTenthsMm = 0;

    bool operator==(const Paper&) const = default;
};

// Qt's page size for a paper; nullopt for no paper, an unknown code or a custom paper
// without a size.
std::optional<QPageSize> pageSizeOf(const Paper& paper);
// A page size in thousandths of an inch, portrait.
MilsSize milsSizeOf(const QPageSize& size);

} // namespace rt
