#include "runtime/ui/DecimalSpinBox.h"

#include <algorithm>
#include <cmath>

namespace rt {

DecimalSpinBox::DecimalSpinBox(int places, int low, int high, int step, QWidget* parent)
    : QDoubleSpinBox(parent)
{
    const double unit = std::pow(10.0, -places);
    low_ = low * unit;
    high_ = high * unit;
    setDecimals(places);
    // Wide enough for whatever is typed; the window judges the range.
    const double widest = std::max({ std::abs(low_), std::abs(high_), 1.0 }) * 1000.0;
    setRange(-widest, widest);
    setSingleStep(step * unit);
    setKeyboardTracking(false);
}

void DecimalSpinBox::stepBy(int steps)
{
    setValue(std::clamp(value() + steps * singleStep(), low_, high_));
    selectAll();
}

QAbstractSpinBox::StepEnabled DecimalSpinBox::stepEnabled() const
{
    StepEnabled e = StepNone;
    if (isReadOnly())
        return e;
    if (value() < high_)
        e |= StepUpEnabled;
    if (value() > low_)
        e |= StepDownEnabled;
    return e;
}

} // namespace rt
