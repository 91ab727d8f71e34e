#pragma once
// For the tests that count what each timer tick of a paced job does: while it lives, every
// tick does the job's least count and no more, so a test knows the record a tick ends on.

#include "shared/procedure/TickSlice.h"

namespace testing_shared {

class LeastWorkPerTick {
public:
    LeastWorkPerTick() { shared::TickSlice::setSliceMs(0); }
    ~LeastWorkPerTick() { shared::TickSlice::setSliceMs(shared::TickSlice::defaultSliceMs); }
    LeastWorkPerTick(const LeastWorkPerTick&) = delete;
    LeastWorkPerTick& operator=(const LeastWorkPerTick&) = delete;
};

} // namespace testing_shared
