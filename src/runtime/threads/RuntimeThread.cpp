#include "runtime/threads/RuntimeThread.h"

namespace rt {

namespace {
RuntimeThread* g_current = nullptr;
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
