/*
 * Lets a paced loop take its owed steps first, untimed, and then carry on while the clock started
 * at construction is inside the slice.
 */
#include "shared/procedure/TickSlice.h"

#include <algorithm>

namespace shared {

namespace {

// Every runtime thread runs on the GUI thread.
qint64& slice()
{
    static qint64 ms = TickSlice::defaultSliceMs;
    return ms;
}

} // namespace

TickSlice::TickSlice(int leastSteps)
    : TickSlice(leastSteps, sliceMs())
{
}

TickSlice::TickSlice(int leastSteps, qint64 ms)
    : left_(leastSteps)
    , ms_(ms)
{
    clock_.start();
}

TickSlice TickSlice::exactly(int steps)
{
    // Zero milliseconds shuts off the timed part, so nothing is granted past the count.
    return TickSlice(steps, 0);
}

TickSlice TickSlice::besideWriteOut(int leastSteps, qint64 writeOutMs)
{
    const qint64 usual = sliceMs();
    // With a usual slice of 15, a write-out of 2 gives 15, 10 gives 30 and 100 gives 60.
    return TickSlice(leastSteps, std::clamp(3 * writeOutMs, usual, 4 * usual));
}

bool TickSlice::more()
{
    if (left_ > 0) {
        --left_;
        return true;
    }
    return ms_ > 0 && clock_.elapsed() < ms_;
}

int TickSlice::nextBatch(int most)
{
    if (left_ > 0) {
        const int steps = std::min(left_, most);
        left_ -= steps;
        return steps;
    }
    return ms_ > 0 && clock_.elapsed() < ms_ ? most : 0;
}

void TickSlice::setSliceMs(qint64 ms)
{
    slice() = ms < 0 ? 0 : ms;
}

qint64 TickSlice::sliceMs()
{
    return slice();
}

} // namespace shared
