#pragma once
// The events a window's procedure reacts to, each for a control number (0: the window).

#include "runtime/ui/DialogUnits.h"

#include <QString>
#include <utility>

namespace rt {

enum class EventKind {
    None,
    // control events
    Accepted, // a button pressed, an entry left after typing, a box ticked, a choice made
    NewSelection, // another row, tab, item or option became current
    Selected, // the control received the focus
    Rejected, // the picture refused what was typed into an entry
    AlertKey, // a key (or double click) the procedure asked to hear on a control
    ScrollUp, // list keys and scroll bar in page-at-a-time lists
    ScrollDown,
    PageUp,
    PageDown,
    ScrollTop,
    ScrollBottom,
    ThumbReleased, // the list's thumb was let go; read its position with thumb()
    MouseUp, // mouse events of a region control (a press is its Accepted)
    MouseIn,
    MouseOut,
    MouseMove,
    // window events
    OpenWindow,
    CloseWindow,
    CloseDown,
    Completed, // every control passed the accept-all pass
    Timer,
    GainFocus,
    Sized,
    // The help key (F1): taken by the runtime itself for the help handler (HelpKey.h), never
    // handed to the procedure.
    HelpKey,
};

// Keys that are not Qt keys: mouse buttons as alert keys and event causes.
enum SpecialKey : int {
    KeyMouseLeft = 0x7f000001,
    KeyMouseRight = 0x7f000002,
    KeyDoubleClick = 0x7f000003,
};

struct Event {
    Event() = default;
    Event(EventKind k, int c = 0, int keyCode = 0, QString typed = {}, DluPoint at = {})
        : kind(k)
        , control(c)
        , key(keyCode)
        , text(std::move(typed))
        , mouse(at)
    {
    }

    EventKind kind = EventKind::None;
    int control = 0;
    int key = 0; // Qt key with modifiers, or a SpecialKey, that caused the event
    QString text; // the character of a typed alert key
    DluPoint mouse; // mouse position in the window, for mouse events
    explicit operator bool() const { return kind != EventKind::None; }
    bool is(EventKind k, int c) const { return kind == k && control == c; }
};

const char* eventName(EventKind kind);

// The key (or mouse button) behind the last event this runtime thread took from a window;
// a procedure clears it so that a window it opens does not act on it.
int lastKeyCode();
void setLastKeyCode(int key);

} // namespace rt
