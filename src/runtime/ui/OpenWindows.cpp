#include "runtime/ui/OpenWindows.h"

#include "runtime/ui/Window.h"

#include <algorithm>

namespace rt {

namespace {
std::vector<Window*>& windows()
{
    static std::vector<Window*> w;
    return w;
}
} // namespace

std::vector<Window*> openWindows()
{
    return windows();
}

Window* topWindowOf(int fiber)
{
    auto& w = windows();
    auto it = std::find_if(w.rbegin(), w.rend(), [fiber](Window* x) { return x->fiber() == fiber; });
    return it == w.rend() ? nullptr : *it;
}

void registerOpenWindow(Window* w)
{
    windows().push_back(w);
}

void unregisterOpenWindow(Window* w)
{
    auto& v = windows();
    v.erase(std::remove(v.begin(), v.end(), w), v.end());
}

} // namespace rt
