#pragma once
// The progress window of an import, an export or the loading of the help text: a title, the
// "0% Completed" text, a second line, a bar from 0 to 100 and "Cancel". Each timer tick works
// a slice of time, and at least the least count the procedure names, so the window and the
// rest of the program stay responsive while the work goes at the machine's speed.

#include "runtime/ui/Window.h"
#include "shared/procedure/TickSlice.h"

#include <QElapsedTimer>
#include <QString>
#include <cstdint>

namespace transfer {

enum TransferProgressControl : int {
    ProgressPercentText = 1,
    ProgressSecondText,
    ProgressBar,
    ProgressCancelButton,
};

class TransferProgress {
public:
    TransferProgress(const QString& procedure, const QString& title, const QString& secondText);

    rt::Window& window() { return window_; }
    // Shows the percentage of done out of total (at most 100) when it changed.
    void show(std::int64_t done, std::int64_t total);
    void completed();

private:
    std::uint8_t percent_ = 0;
    rt::Window window_;
};

// One timer tick's budget: go on while fewer than `least` units were done or the slice of
// time every paced loop of the program takes is not used up.
class PacedTick {
public:
    explicit PacedTick(std::int64_t least)
        : least_(least)
        , sliceMs_(shared::TickSlice::sliceMs())
    {
        clock_.start();
    }
    bool goOn(std::int64_t done) const { return done < least_ || clock_.elapsed() < sliceMs_; }

private:
    std::int64_t least_;
    qint64 sliceMs_;
    QElapsedTimer clock_;
};

} // namespace transfer
