#pragma once
// A procedure's own window with the rules every dialog, form and list follows: the first
// refresh and the focus on control 1 when it opens, a refresh whenever it gains the focus
// again, and rejected input answered with a beep, a redisplay and the focus back on it.

#include "runtime/ui/Window.h"

namespace shared {

class ProcedureWindow {
public:
    // Builds the window from its definition, not yet shown.
    explicit ProcedureWindow(const rt::WindowDef& def);

    rt::Window& window() { return window_; }
    const rt::Window& window() const { return window_; }

    // Shows the window; OpenWindow is its first event.
    void realize();
    bool isRealized() const { return realized_; }

    // The frame's part of an event, before the procedure's own.
    void handle(const rt::Event& event);

    // Redisplays every control from its variable, except while an accept-all pass runs;
    // a refresh held back so stays pending.
    void refresh();
    bool isRefreshPending() const { return refreshPending_; }
    void setAcceptAllPass(bool running) { acceptAllPass_ = running; }

private:
    rt::Window window_;
    bool realized_ = false;
    bool refreshPending_ = false;
    bool firstOpeningDone_ = false;
    bool acceptAllPass_ = false;
};

} // namespace shared
