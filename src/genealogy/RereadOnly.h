#pragma once
// The look-only lists keep hidden Insert, Change and Delete buttons with no record form
// behind them: their keys call this stand-in, which changes nothing, so the list only reads
// its page (and its thumb stops) again.

#include "data/Globals.h"
#include "shared/procedure/RequestCodes.h"

namespace genealogy {

inline void rereadOnly()
{
    data::globals().SharedRequest = shared::NoRequest;
    data::globals().SharedResponse = shared::Cancelled;
}

} // namespace genealogy
