#include "runtime/storage/LockWait.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <thread>
#include <utility>

namespace rt {

namespace {

LockWaitHook& hook()
{
    static LockWaitHook h = nullptr;
    return h;
}

// Short at first, so a lock held for a moment costs little; then a steady pace.
constexpr std::array<int, 7> kPausesMs { 1, 2, 5, 10, 15, 20, 25 };

} // namespace

LockWaitHook setLockWaitHook(LockWaitHook h)
{
    return std::exchange(hook(), h);
}

bool pauseForLock(int attempt, int waitedMs, int timeoutMs)
{
    if (waitedMs >= timeoutMs)
        return false;
    const int step = kPausesMs[std::size_t(std::min<int>(attempt, int(kPausesMs.size()) - 1))];
    const int pause = std::min(step, timeoutMs - waitedMs);
    if (hook())
        return hook()(pause);
    std::this_thread::sleep_for(std::chrono::milliseconds(pause));
    return true;
}

} // namespace rt
