#include "runtime/ui/HelpKey.h"

#include <utility>

namespace rt {

HelpKeyHandler& helpKeyHandler()
{
    static HelpKeyHandler h;
    return h;
}

HelpKeyHandler setHelpKeyHandler(HelpKeyHandler handler)
{
    return std::exchange(helpKeyHandler(), std::move(handler));
}

} // namespace rt
