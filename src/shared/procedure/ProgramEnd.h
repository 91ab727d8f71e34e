#pragma once
// Ending the program when a data file cannot be opened, created or repaired: the
// reason in a "Halt" box, then the end. The end is replaceable so that tests can see
// it happen; by default it closes what is open and exits with code 1, since the
// program did not do what it was started for.

#include <QString>
#include <functional>

namespace shared {

// Called after the "Halt" box; must not return (the default exits, a test's throws).
using ProgramEndHandler = std::function<void(const QString& reason)>;

[[noreturn]] void EndProgram(const QString& reason);
// The same end without the box, where the user has just chosen to abort.
[[noreturn]] void AbortProgram(const QString& reason);

// Installs a handler and returns the previous one; an empty handler restores the default.
ProgramEndHandler setProgramEndHandler(ProgramEndHandler handler);

constexpr int failureExitCode = 1;

} // namespace shared
