#pragma once
// Where the draft search window opens: where it first opened since the program started,
// except that the edit that follows "&Edit This" opens where the search window was left.

#include "runtime/ui/DialogUnits.h"

#include <optional>

namespace rt {
class Window;
}

namespace checks {

class DraftWindowPlacement {
public:
    // The process's one placement.
    static DraftWindowPlacement& instance();

    // Places a window just opened; `edit` is the edit request that may follow "&Edit This".
    void place(rt::Window& window, bool edit);
    // Remembers where the search window is, for the edit that follows.
    void remember(const rt::Window& window);

private:
    std::optional<rt::DluPoint> firstOpening_;
    std::optional<rt::DluPoint> remembered_;
};

} // namespace checks
