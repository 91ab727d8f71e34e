#pragma once
// The work of one timer tick of a paced loop. The loop's own count per tick is the least it
// does; it goes on while the tick's time slice lasts, so that the job runs at the machine's
// speed while the windows still get a turn every slice (repaints, Cancel, other threads).

#include <QElapsedTimer>

namespace shared {

class TickSlice {
public:
    // About what a person takes for an instant, and long enough to make the turns of the
    // event loop and the commits between slices cheap beside the work.
    static constexpr qint64 defaultSliceMs = 15;

    explicit TickSlice(int leastSteps);
    // A group of that many steps and no more, for the work a count must bound exactly.
    static TickSlice exactly(int steps);
    // The slice of a tick whose work is then written out to disk, which took `writeOutMs`
    // the tick before: long enough that the writing (a sync of the disk each time) costs
    // about a quarter of the job, yet at most a few usual slices, so that the windows still
    // get their turn within what a person takes for an instant.
    static TickSlice besideWriteOut(int leastSteps, qint64 writeOutMs);

    // Counts a step about to be taken; false once the least count is done and the slice
    // is used up.
    bool more();
    // For work done a batch of steps at a time: the steps to take next, at most `most` (the
    // steps still owed, then whole batches while the slice lasts), counted as taken; 0 once
    // the tick's work is done.
    int nextBatch(int most);

    // The slice of every tick from now on. Tests set 0, so that each tick does its least
    // count and a job can be stopped at a record they can name.
    static void setSliceMs(qint64 ms);
    static qint64 sliceMs();

private:
    TickSlice(int leastSteps, qint64 ms);

    int left_; // steps still owed
    qint64 ms_;
    QElapsedTimer clock_;
};

} // namespace shared
