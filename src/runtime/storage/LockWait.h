#pragma once
// How a connection waits for a lock that another station or another runtime thread holds: it
// tries again at short pauses until its wait is over, then gives up with the usual error. A
// pause lets the rest of the program run through the wait hook, which the window runtime
// installs (the waiting runtime thread yields); without a hook the thread sleeps through it.

namespace rt {

// Waits about `ms` milliseconds while the program goes on; false when the program is ending
// and the wait is to stop at once (it then fails as a wait that ran out).
using LockWaitHook = bool (*)(int ms);
// Returns the hook it replaced.
LockWaitHook setLockWaitHook(LockWaitHook hook);

// One pause of a wait that began `waitedMs` ago and may last `timeoutMs`: false when the
// wait is over. `attempt` counts the pauses from 0.
bool pauseForLock(int attempt, int waitedMs, int timeoutMs);

} // namespace rt
