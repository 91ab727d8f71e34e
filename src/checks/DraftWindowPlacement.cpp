#include "checks/DraftWindowPlacement.h"

#include "runtime/ui/Window.h"

namespace checks {

namespace {

void moveTo(rt::Window& window, rt::DluPoint at)
{
    rt::DluRect r = window.geometry();
    r.x = at.x;
    r.y = at.y;
    window.setGeometry(r);
}

} // namespace

DraftWindowPlacement& DraftWindowPlacement::instance()
{
    static DraftWindowPlacement placement;
    return placement;
}

void DraftWindowPlacement::place(rt::Window& window, bool edit)
{
    if (!firstOpening_)
        firstOpening_ = window.geometry().topLeft();
    // The place the user left the search window in wins over the first opening's: the draft
    // then opens where the user was looking.
    if (edit && remembered_) {
        moveTo(window, *remembered_);
        remembered_.reset();
        return;
    }
    moveTo(window, *firstOpening_);
}

void DraftWindowPlacement::remember(const rt::Window& window)
{
    remembered_ = window.geometry().topLeft();
}

} // namespace checks
