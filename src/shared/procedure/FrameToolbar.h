#pragma once
// The application frame's navigation toolbar as a list window carries it: icon buttons
// numbered 2000 to 2012 that press the list's insert, change, delete and select buttons or
// move through the list, enabled and tipped for the list that connected them.

#include "runtime/ui/Event.h"

namespace rt {
class Window;
}

namespace shared {

enum FrameToolbarId : int {
    ToolInsert = 2000,
    ToolChange = 2001,
    ToolDelete = 2002,
    ToolSelect = 2003,
    ToolLastPage = 2004,
    ToolFirstPage = 2005,
    ToolNextPage = 2006,
    ToolPriorPage = 2007,
    ToolNextRecord = 2008,
    ToolPriorRecord = 2009,
    ToolListEvent = 2010,
    ToolUnused = 2011,
    ToolHelp = 2012,
};

// Control numbers of the list and of the buttons the toolbar presses; 0 where there is none.
struct ToolbarTargets {
    int list = 0;
    int insert = 0;
    int change = 0;
    int remove = 0;
    int select = 0;
};

class FrameToolbar {
public:
    // Puts the buttons on the window's toolbar (once) and aims them at the targets.
    void connect(rt::Window& window, const ToolbarTargets& targets);
    bool isConnected() const { return connected_; }

    // Enables the buttons that have something to act on and sets the list's tips.
    void sync(rt::Window& window) const;
    // Acts on a press of one of the buttons; false for any other event.
    bool act(rt::Window& window, const rt::Event& event) const;

private:
    ToolbarTargets targets_;
    bool connected_ = false;
};

} // namespace shared
