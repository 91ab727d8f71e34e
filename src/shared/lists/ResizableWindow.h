#pragma once
// The one way resizable windows follow their size: once shown, the window may not become
// smaller than it is and its control layout is recorded; every change of size rescales the
// controls; the record goes when the window ends.

#include "shared/lists/ControlLayout.h"

namespace shared {

class ResizableWindow {
public:
    ~ResizableWindow() { FreeControlLayout(layout_); }

    // Right after the window has been made visible.
    void opened(rt::Window& window);
    // On each Sized event, before the procedure's own handling of it.
    void sized(rt::Window& window) { RescaleControlLayout(layout_, window); }
    void ended() { FreeControlLayout(layout_); }

    const ControlLayout& layout() const { return layout_; }

private:
    ControlLayout layout_;
};

} // namespace shared
