#pragma once
// The dialog kind: a small window of entries and buttons, without files, whose buttons
// run the next procedure. Its caller always gets "cancelled" back. A member is a function
// that keeps its variables, builds its window and reacts to its events:
//
//     DialogProcedure dialog(def);
//     dialog.run([&](DialogProcedure& d, const rt::Event& e) {
//         if (e.is(rt::EventKind::Accepted, okButton))
//             d.runThenClose(ENTERCHECKNUMBER);
//     });

#include "shared/procedure/ProcedureFrame.h"
#include "shared/procedure/ProcedureWindow.h"

#include <functional>

namespace shared {

class DialogProcedure {
public:
    using EventHandler = std::function<void(DialogProcedure&, const rt::Event&)>;
    using NextProcedure = std::function<void()>;

    explicit DialogProcedure(const rt::WindowDef& def);

    // From entry to the single exit; the handler sees every event after the frame.
    void run(const EventHandler& onEvent);

    rt::Window& window() { return window_.window(); }
    void refresh() { window_.refresh(); }

    // Calls the next procedure, refreshes, then closes this window.
    void runThenClose(const NextProcedure& next);
    // Asks this window to close first, then calls the next procedure: the window closes
    // as soon as that returns.
    void closeThenRun(const NextProcedure& next);
    // The Cancel button.
    void cancel();

private:
    ProcedureFrame frame_;
    ProcedureWindow window_;
};

} // namespace shared
