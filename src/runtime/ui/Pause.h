#pragma once
// Holding the program still for a moment with the windows painted as they are, as a
// procedure does to show something briefly: no event of any window is handled meanwhile.
// The wait runs on the monotonic clock, so a change of the time of day (midnight included)
// neither shortens nor lengthens it. Every pause goes through one replaceable handler, so
// that tests can see it asked for without waiting.

#include <functional>

namespace rt {

using PauseHandler = std::function<void(int hundredths)>;

void pauseWithoutEvents(int hundredths);

// Installs a handler and returns the previous one; an empty handler restores the real wait.
PauseHandler setPauseHandler(PauseHandler handler);

} // namespace rt
