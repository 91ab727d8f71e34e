#pragma once
// The windows now open, in the order they opened: the newest window of a runtime thread
// is the one its user can work in, and the owner of the next window it opens.

#include <vector>

namespace rt {

class Window;

std::vector<Window*> openWindows();
// The newest open window of a runtime thread (fiber); nullptr when it has none.
Window* topWindowOf(int fiber);

// For Window only.
void registerOpenWindow(Window* w);
void unregisterOpenWindow(Window* w);

} // namespace rt
