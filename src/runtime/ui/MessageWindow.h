#pragma once
// The message box as a window of the runtime thread that asks: it waits like any other
// window, so other runtime threads go on while it is up.

#include "runtime/ui/MessageBox.h"

namespace rt {

class Window;

// The Qt object name of every message box window.
inline constexpr const char* kMessageBoxName = "MESSAGEBOX";

// Shows the box and returns the value of the button pressed. Off a runtime thread, where
// nothing can wait, it answers as an unattended box does.
int runMessageBox(const MessageRequest& request);

// Makes showMessage() put up these boxes; the program calls it at start. Returns the
// handler it replaced.
MessageHandler installMessageBoxes();

// For the scripted user: the request an open message box shows (nullptr for any other
// window), and the control number of one of its buttons (0 when it has none).
const MessageRequest* messageShownBy(const Window& window);
int messageButtonControl(const Window& window, int button);

} // namespace rt
