#pragma once
// The help key (F1) of every window: the runtime hands it, on the window's own runtime
// thread and in place of an event, to one handler the program installs at start-up; the
// window is redisplayed afterwards. Without a handler the key does nothing.

#include <functional>

namespace rt {

class Window;

using HelpKeyHandler = std::function<void(Window& window)>;

// The installed handler; empty when none.
HelpKeyHandler& helpKeyHandler();
// Installs a handler and returns the previous one.
HelpKeyHandler setHelpKeyHandler(HelpKeyHandler handler);

} // namespace rt
