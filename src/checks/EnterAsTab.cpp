#include "checks/EnterAsTab.h"

#include "runtime/ui/WindowDef.h"

#include <Qt>

namespace checks {

EnterAsTab::EnterAsTab(rt::Window& window, int firstButton)
    : window_(window)
    , firstButton_(firstButton)
{
}

bool EnterAsTab::takesPart(int control) const
{
    return control > 0 && control < firstButton_ && window_.exists(control)
        && rt::isDataKind(window_.kind(control));
}

bool EnterAsTab::canTakeFocus(int control) const
{
    if (!window_.exists(control) || !window_.isShown(control) || !window_.isEnabled(control))
        return false;
    return rt::isDataKind(window_.kind(control)) || window_.kind(control) == rt::ControlKind::Button;
}

void EnterAsTab::set()
{
    set_ = true;
    for (int n = 1; n < firstButton_; ++n)
        if (takesPart(n))
            window_.setAlertKeys(n, { int(Qt::Key_Return) });
}

void EnterAsTab::lift()
{
    set_ = false;
    for (int n = 1; n < firstButton_; ++n)
        if (takesPart(n))
            window_.setAlertKeys(n, {});
}

bool EnterAsTab::handle(const rt::Event& event)
{
    if (!set_ || event.kind != rt::EventKind::AlertKey || event.key != int(Qt::Key_Return)
        || !takesPart(event.control))
        return false;
    moveOn(event.control);
    return true;
}

// The next control Tab would reach: the following field, or the button after the last one.
void EnterAsTab::moveOn(int from)
{
    const int count = window_.controlCount();
    for (int n = from + 1; n <= count; ++n)
        if (canTakeFocus(n)) {
            window_.select(n);
            return;
        }
}

} // namespace checks
