#include "runtime/ui/Event.h"

#include "runtime/threads/RuntimeThread.h"

namespace rt {

namespace {
struct KeyCode {
    int key = 0;
};
} // namespace

const char* eventName(EventKind kind)
{
    switch (kind) {
    case EventKind::None:
        return "None";
    case EventKind::Accepted:
        return "Accepted";
    case EventKind::NewSelection:
        return "NewSelection";
    case EventKind::Selected:
        return "Selected";
    case EventKind::Rejected:
        return "Rejected";
    case EventKind::AlertKey:
        return "AlertKey";
    case EventKind::ScrollUp:
        return "ScrollUp";
    case EventKind::ScrollDown:
        return "ScrollDown";
    case EventKind::PageUp:
        return "PageUp";
    case EventKind::PageDown:
        return "PageDown";
    case EventKind::ScrollTop:
        return "ScrollTop";
    case EventKind::ScrollBottom:
        return "ScrollBottom";
    case EventKind::ThumbReleased:
        return "ThumbReleased";
    case EventKind::MouseUp:
        return "MouseUp";
    case EventKind::MouseIn:
        return "MouseIn";
    case EventKind::MouseOut:
        return "MouseOut";
    case EventKind::MouseMove:
        return "MouseMove";
    case EventKind::OpenWindow:
        return "OpenWindow";
    case EventKind::CloseWindow:
        return "CloseWindow";
    case EventKind::CloseDown:
        return "CloseDown";
    case EventKind::Completed:
        return "Completed";
    case EventKind::Timer:
        return "Timer";
    case EventKind::GainFocus:
        return "GainFocus";
    case EventKind::Sized:
        return "Sized";
    case EventKind::HelpKey:
        return "HelpKey";
    }
    return "?";
}

int lastKeyCode()
{
    return threadLocal<KeyCode>().key;
}

void setLastKeyCode(int key)
{
    threadLocal<KeyCode>().key = key;
}

} // namespace rt
