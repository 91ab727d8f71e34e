#pragma once
// The widget of a spin box of decimals. Its arrows step within the control's range, but it
// lets any number the field could hold be typed, so that the window can refuse a value out of
// range as input (a beep, the stored value shown again) instead of Qt bending it silently.

#include <QDoubleSpinBox>

namespace rt {

class DecimalSpinBox : public QDoubleSpinBox {
public:
    // low, high and step in units of the last of `places` decimals.
    DecimalSpinBox(int places, int low, int high, int step, QWidget* parent);

    void stepBy(int steps) override;

protected:
    StepEnabled stepEnabled() const override;

private:
    double low_, high_;
};

} // namespace rt
