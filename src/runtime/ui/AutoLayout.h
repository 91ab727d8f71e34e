#pragma once
// Places the controls that a window definition leaves without a position: prompts beside
// the controls they label in aligned columns, runs of buttons in a row at the right,
// containers around their contents, everything else on a line of its own, with the
// usual 7-unit margins and 4-unit gaps. Controls with positions keep them.

#include "runtime/ui/WindowDef.h"

#include <functional>
#include <vector>

namespace rt {

// The size a control needs for its content when the definition gives none.
using NaturalSize = std::function<DluSize(int control)>;

struct Placement {
    std::vector<DluRect> rects; // by control number - 1; menus and toolbar buttons stay empty
    DluSize client; // the window's client area
};

Placement placeControls(const WindowDef& def, const NaturalSize& natural);

} // namespace rt
