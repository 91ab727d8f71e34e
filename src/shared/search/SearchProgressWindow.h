#pragma once
// The progress window of a search: a bar over the percentage of records read, the count of
// matches found so far, the percentage in words, and a Cancel button that ends the scan.

#include "runtime/ui/Window.h"

#include <QElapsedTimer>
#include <QString>
#include <cstdint>

namespace shared {

class SearchProgressWindow {
public:
    enum Control { ProgressBar = 1, FoundText, PercentText, CancelButton };

    // `procedure` names the window ("UPDATEMAILSEARCH$PROGRESSWINDOW"); built, not shown.
    explicit SearchProgressWindow(const QString& procedure);

    // Opens the window unless it is open, titled "Searching for Matching Records".
    void show();
    void close();
    bool isShown() const { return window_.isOpen(); }

    void showFound(std::int32_t matches);
    // The bar and its text follow only when the whole percentage changes.
    void showPercent(std::int64_t recordsRead, std::int64_t recordsToRead);

    // The pause between two groups of records: the rest of the program runs (repaints, other
    // runtime threads, the user's clicks), then what reached this window is taken. At most
    // one pause per tick of the window's timer takes effect; the first always does. False
    // once the user pressed Cancel or closed the window.
    bool pause();

    rt::Window& window() { return window_; }

private:
    std::uint8_t percent_ = 0; // as shown
    bool cancelled_ = false;
    QElapsedTimer sinceLastPause_; // invalid until the first pause
    rt::Window window_;
};

// INT(read / toRead x 100), at most 100; 100 when there is nothing to read.
int searchPercent(std::int64_t recordsRead, std::int64_t recordsToRead);

} // namespace shared
