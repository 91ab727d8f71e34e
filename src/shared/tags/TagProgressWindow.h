#pragma once
// The progress window of the tag clearing and counting: a small "Progress..." window with a
// bar from 0 to 100 between two centred text lines, and a Cancel button. Once shown, the
// work goes on at once and then from its timer, a hundredth of a second apart, so that other
// windows keep working meanwhile.

#include "runtime/ui/Window.h"

#include <QString>
#include <functional>

namespace shared {

enum class TagWindowCancel { Offered, Hidden };

class TagProgressWindow {
public:
    enum Control { ProgressBar = 1, FirstLine, SecondLine, CancelButton };

    // The window of the named procedure ("NEWTAG_"), built but not shown.
    explicit TagProgressWindow(const QString& procedure);

    // Calls `tick` on every timer event until it returns false (the work is done) and
    // returns true then; returns false when the user cancelled first or closed the window.
    bool run(const QString& firstLine, TagWindowCancel cancel, const std::function<bool()>& tick);
    void showProgress(int percent, const QString& secondLine);

private:
    int percent_ = 0;
    rt::Window window_;
};

// INT(done / total x 100), kept within the bar's range.
int tagPercent(std::int64_t done, std::int64_t total);

} // namespace shared
