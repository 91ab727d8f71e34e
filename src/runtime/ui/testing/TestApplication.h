#pragma once
// The one application object a test program needs before it builds any window.

namespace rt::testing {

// Creates the QApplication on first use (it lives until the program exits).
void ensureApplication();

} // namespace rt::testing
