#include "runtime/threads/RuntimeThread.h"

#include <atomic>

namespace rt {

namespace {
RuntimeThread* g_current = nullptr;
}

std::size_t RuntimeThread::nextSlotIndex()
{
    // Once per type, on its first lookup; atomic in case that lookup is not on the GUI thread.
    static std::atomic<std::size_t> next = 0;
    return next++;
}

void RuntimeThread::clearLocals()
{
    // Move the slots out first: a closing file may still look up another slot.
    std::vector<std::shared_ptr<void>> dropped;
    dropped.swap(slots_);
    dropped.clear();
}

RuntimeThread& mainThread()
{
    static RuntimeThread main(0);
    return main;
}

RuntimeThread& currentThread()
{
    return g_current ? *g_current : mainThread();
}

void setCurrentThread(RuntimeThread* t)
{
    g_current = t;
}

} // namespace rt
