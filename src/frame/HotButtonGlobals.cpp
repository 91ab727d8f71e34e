#include "frame/HotButtonGlobals.h"

namespace frame {

HotButtonParameters& hotButtonParameters()
{
    static HotButtonParameters block;
    return block;
}

} // namespace frame
