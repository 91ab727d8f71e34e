#include "shared/lists/ControlLayout.h"

#include "runtime/ui/Window.h"
#include "runtime/ui/WindowImpl.h"

#include <QWidget>
#include <algorithm>
#include <cstdlib>

namespace shared {

namespace {

constexpr std::int64_t kFactorOne = 10000; // factors are held in ten-thousandths

// Integer division truncated toward zero (C++ already does; named for the reader).
std::int64_t truncatedDiv(std::int64_t numerator, std::int64_t denominator)
{
    return numerator / denominator;
}

struct Rule {
    std::uint16_t anchoring;
    std::int16_t fixedSize;
};

Rule ruleFor(rt::ControlKind kind, std::int16_t strategy)
{
    if (strategy != StrategyByControlType)
        return { AnchorProportional, 0 };
    switch (kind) {
    case rt::ControlKind::Button:
        return { AnchorAutoX | AnchorAutoY, KeepWidth | KeepHeight };
    case rt::ControlKind::Check:
    case rt::ControlKind::Radio:
        return { AnchorProportional, KeepWidth | KeepHeight };
    case rt::ControlKind::Entry:
    case rt::ControlKind::Combo:
    case rt::ControlKind::DropList:
    case rt::ControlKind::Spin:
        return { AnchorProportional, KeepHeight };
    default:
        return { AnchorProportional, 0 };
    }
}

// One axis of a rescale. `scaled` is the position already multiplied by the factor;
// the intermediate values of the modes stay exact until the final truncation.
struct Axis {
    int recordedWindow;
    int newWindow;
    std::int64_t factor;
    int position;
    int extent; // the control's recorded width or height
    bool keepExtent;
};

int placeOnAxis(const Axis& a, int scaled, std::uint16_t mode)
{
    switch (mode) {
    case 1: // fixed
        return a.position;
    case 2: // right or bottom edge
        if (a.keepExtent)
            return a.newWindow - (a.recordedWindow - a.position);
        return int(truncatedDiv(
            std::int64_t(a.newWindow) * kFactorOne - std::int64_t(a.recordedWindow - a.position) * a.factor,
            kFactorOne));
    case 4: // left or top edge
        return a.keepExtent ? a.position : scaled;
    case 8: { // centre line: new / 2 + (x - recorded / 2) * f, in twenty-thousandths
        const std::int64_t offset = std::int64_t(2 * a.position - a.recordedWindow);
        const std::int64_t shift = a.keepExtent ? offset * kFactorOne : offset * a.factor;
        return int(truncatedDiv(std::int64_t(a.newWindow) * kFactorOne + shift, 2 * kFactorOne));
    }
    default: // proportional
        return scaled;
    }
}

} // namespace

std::int64_t layoutFactor(int newSize, int recordedSize)
{
    if (recordedSize == 0)
        return 0;
    // Half away from zero: add half the divisor to the magnitude before dividing.
    const std::int64_t numerator = std::int64_t(newSize) * kFactorOne * 2;
    const std::int64_t denominator = std::int64_t(recordedSize) * 2;
    const bool negative = (numerator < 0) != (denominator < 0);
    const std::int64_t magnitude = (std::abs(numerator) + std::abs(denominator) / 2) / std::abs(denominator);
    return negative ? -magnitude : magnitude;
}

std::uint16_t resolvedAnchoring(const ControlLayoutEntry& e, rt::DluSize recorded)
{
    std::uint16_t horizontal = e.anchoring & 0xFF;
    std::uint16_t vertical = e.anchoring & 0xFF00;
    if (horizontal == AnchorAutoX)
        horizontal = recorded.width - e.x - e.width < e.x ? AnchorRight : AnchorLeft;
    if (vertical == AnchorAutoY)
        vertical = recorded.height - e.y - e.height < e.y ? AnchorBottom : AnchorTop;
    return horizontal | vertical;
}

rt::DluRect rescaledRect(const ControlLayoutEntry& e, rt::DluSize recorded, rt::DluSize now)
{
    const std::int64_t fx = layoutFactor(now.width, recorded.width);
    const std::int64_t fy = layoutFactor(now.height, recorded.height);
    const bool keepWidth = e.fixedSize & KeepWidth;
    const bool keepHeight = e.fixedSize & KeepHeight;

    rt::DluRect r;
    r.x = int(truncatedDiv(std::int64_t(e.x) * fx, kFactorOne));
    r.y = int(truncatedDiv(std::int64_t(e.y) * fy, kFactorOne));
    r.width = keepWidth ? e.width : int(truncatedDiv(std::int64_t(e.width) * fx, kFactorOne));
    r.height = keepHeight ? e.height : int(truncatedDiv(std::int64_t(e.height) * fy, kFactorOne));

    const std::uint16_t anchoring = resolvedAnchoring(e, recorded);
    if (fx != kFactorOne)
        r.x = placeOnAxis({ recorded.width, now.width, fx, e.x, e.width, keepWidth }, r.x, anchoring & 0xFF);
    if (fy != kFactorOne)
        r.y = placeOnAxis(
            { recorded.height, now.height, fy, e.y, e.height, keepHeight }, r.y, (anchoring >> 8) & 0xFF);
    return r;
}

void SaveControlLayout(ControlLayout& layout, rt::Window& window, std::int16_t strategy)
{
    layout.entries = std::make_unique<std::vector<ControlLayoutEntry>>();
    const rt::DluRect g = window.geometry();
    layout.recordedX = layout.lastX = std::int16_t(g.x);
    layout.recordedY = layout.lastY = std::int16_t(g.y);
    layout.recordedWidth = layout.lastWidth = std::uint16_t(g.width);
    layout.recordedHeight = layout.lastHeight = std::uint16_t(g.height);

    for (int n = 1; n <= window.controlCount(); ++n) {
        if (!window.exists(n))
            continue;
        const rt::ControlKind kind = window.kind(n);
        if (kind == rt::ControlKind::Menu || kind == rt::ControlKind::MenuItem)
            continue;
        const rt::DluRect p = window.position(n);
        const Rule rule = ruleFor(kind, strategy);
        ControlLayoutEntry e;
        e.control = std::int16_t(n);
        e.type = kind;
        e.anchoring = rule.anchoring;
        e.fixedSize = rule.fixedSize;
        e.x = std::int16_t(p.x);
        e.y = std::int16_t(p.y);
        e.width = std::uint16_t(p.width);
        e.height = std::uint16_t(p.height);
        // The window layer keeps the definition; whether a string shows a variable is read there.
        if (const rt::ControlState* c = window.impl().find(n))
            e.showsVariable = kind == rt::ControlKind::String && c->def.binding() != nullptr;
        layout.entries->push_back(e);
    }
    std::sort(layout.entries->begin(), layout.entries->end(),
        [](const ControlLayoutEntry& a, const ControlLayoutEntry& b) { return a.control < b.control; });
}

void RescaleControlLayout(ControlLayout& layout, rt::Window& window)
{
    if (!layout.entries)
        return;
    const rt::DluRect g = window.geometry();
    if (g.width == layout.lastWidth && g.height == layout.lastHeight)
        return; // a move alone changes nothing
    layout.lastX = std::int16_t(g.x);
    layout.lastY = std::int16_t(g.y);
    layout.lastWidth = std::uint16_t(g.width);
    layout.lastHeight = std::uint16_t(g.height);

    const rt::DluSize recorded { layout.recordedWidth, layout.recordedHeight };
    const rt::DluSize now { g.width, g.height };
    // The moves go out in one batch: the window is redrawn once, after the last.
    QWidget* top = window.widget();
    const bool wasUpdating = top && top->updatesEnabled();
    if (top)
        top->setUpdatesEnabled(false);
    for (const ControlLayoutEntry& e : *layout.entries) {
        if (!window.exists(e.control))
            continue;
        rt::DluRect r = rescaledRect(e, recorded, now);
        if (e.showsVariable && e.width == 1)
            r.width = window.position(e.control).width;
        window.setPosition(e.control, r);
    }
    if (top && wasUpdating)
        top->setUpdatesEnabled(true);
}

void FreeControlLayout(ControlLayout& layout)
{
    layout.entries.reset();
}

} // namespace shared
