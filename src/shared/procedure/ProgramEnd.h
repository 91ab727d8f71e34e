#pragma once
// Ending the program when a data file cannot be opened, created or repaired: the
// reason in a "Halt" box, then the end. The end leaves the procedure that stops, and
// every other one, without giving any of them control back; main() then closes what is
// open and exits with code 1, since the program did not do what it was started for.
// The end is replaceable so that tests of a single procedure can see it happen.

#include <QString>
#include <functional>

namespace shared {

// Called after the "Halt" box; must not return (a test's throws).
using ProgramEndHandler = std::function<void(const QString& reason)>;

[[noreturn]] void EndProgram(const QString& reason);
// The same end without the box, where the user has just chosen to abort.
[[noreturn]] void AbortProgram(const QString& reason);

// Installs a handler and returns the previous one; an empty handler restores the default.
ProgramEndHandler setProgramEndHandler(ProgramEndHandler handler);

constexpr int failureExitCode = 1;

} // namespace shared
