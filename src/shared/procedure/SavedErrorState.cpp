/*
 * Keeps the details of a file error in a single program-wide state while the transaction that
 * failed is rolled back.
 */
#include "shared/procedure/SavedErrorState.h"

#include "runtime/storage/ErrorState.h"
#include "runtime/storage/Transaction.h"
#include "runtime/values/Decimal.h"
#include "runtime/values/FixedString.h"

#include <algorithm>
#include <cstdint>

namespace shared {

namespace {
constexpr int savedTextWidth = 255;

QString keptText(const QString& text)
{
    return rt::clip(rt::fitToWidth(text, savedTextWidth)).toString();
}
} // namespace

SavedErrorState& savedErrorState()
{
    static SavedErrorState state;
    return state;
}

void SaveFileErrorState()
{
    // A reference to the live error state, so the copies must be taken before the roll-back, which
    // could change it.
    const rt::ErrorState& e = rt::errorState();
    SavedErrorState& saved = savedErrorState();
    saved.code = e.code;
    saved.text = keptText(e.text);
    // The engine's code arrives as text and is forced into the range of an int: "3000000000" is
    // kept as 2147483647.
    saved.fileCode
        = int(std::clamp<std::int64_t>(rt::Decimal::fromText(e.fileCode).truncated(), INT32_MIN, INT32_MAX));
    saved.fileText = keptText(e.fileText);
    if (rt::transactionActive())
        rt::rollbackTransaction();
}

} // namespace shared
