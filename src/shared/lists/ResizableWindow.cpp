/*
 * Makes the opening size the minimum and records the layout that later rescaling works from.
 */
#include "shared/lists/ResizableWindow.h"

#include "runtime/ui/Window.h"

namespace shared {

void ResizableWindow::opened(rt::Window& window)
{
    window.setMinimumSize(window.geometry().size());
    SaveControlLayout(layout_, window, StrategyByControlType);
}

} // namespace shared
