#pragma once
// Keeps the windows that wait behind a newer window of their runtime thread from taking the
// user's input, and brings that newer window forward when they are clicked. Qt's own window
// modality would also block the windows of other runtime threads that share an owner with
// them, which must stay usable; so the runtime gates the input itself.

namespace rt {

class Window;

// The window a user's input to `window` goes to instead: the newest window of its runtime
// thread when that is another one; nullptr when the window takes input itself.
Window* windowInFrontOf(const Window& window);

// Installs the gate on the application (once; later calls do nothing).
void installInputGate();

// Gives the keyboard focus and the top of the stack to the window.
void bringForward(Window& window);

} // namespace rt
