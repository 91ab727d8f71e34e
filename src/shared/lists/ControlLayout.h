#pragma once
// Keeps the controls of a resizable window in proportion with it. SaveControlLayout records
// the window's size and every control's place once the window is shown; RescaleControlLayout
// moves and sizes the recorded controls after each change of size, always against the
// recorded size so that no error accumulates; FreeControlLayout drops the record.

#include "runtime/ui/ControlDef.h"
#include "runtime/ui/DialogUnits.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace rt {
class Window;
}

namespace shared {

// How a control's position follows the window: the low byte horizontally, the high byte
// vertically.
enum Anchoring : std::uint16_t {
    AnchorProportional = 0,
    AnchorFixedX = 0x1,
    AnchorRight = 0x2,
    AnchorLeft = 0x4,
    AnchorCentreX = 0x8,
    AnchorAutoX = 0x10,
    AnchorFixedY = 0x100,
    AnchorBottom = 0x200,
    AnchorTop = 0x400,
    AnchorCentreY = 0x800,
    AnchorAutoY = 0x1000,
};

// Which of a control's dimensions stay as recorded.
enum FixedSize : std::int16_t {
    KeepWidth = 1,
    KeepHeight = 2,
};

// The per-type rules for buttons, check boxes, entries and the rest; other strategies scale
// every control in proportion.
inline constexpr std::int16_t StrategyByControlType = 2;

struct ControlLayoutEntry {
    std::int16_t control = 0;
    rt::ControlKind type = rt::ControlKind::Box;
    std::uint16_t anchoring = AnchorProportional;
    std::int16_t fixedSize = 0;
    std::int16_t x = 0;
    std::int16_t y = 0;
    std::uint16_t width = 0;
    std::uint16_t height = 0;
    // A string control that shows a variable: at width 1 its width is left alone.
    bool showsVariable = false;
};

struct ControlLayout {
    std::int16_t recordedX = 0;
    std::int16_t recordedY = 0;
    std::uint16_t recordedWidth = 0;
    std::uint16_t recordedHeight = 0;
    std::int16_t lastX = 0;
    std::int16_t lastY = 0;
    std::uint16_t lastWidth = 0;
    std::uint16_t lastHeight = 0;
    // Empty until recorded; in ascending control number.
    std::unique_ptr<std::vector<ControlLayoutEntry>> entries;
};

// A scale factor: the new size over the recorded one, rounded half away from zero to four
// places and held in ten-thousandths; 0 for a recorded size of 0.
std::int64_t layoutFactor(int newSize, int recordedSize);

// Where an entry goes in a window of the new size (the automatic modes already resolved).
rt::DluRect rescaledRect(const ControlLayoutEntry& entry, rt::DluSize recorded, rt::DluSize now);

// The entry's anchoring with its automatic modes decided against the recorded window.
std::uint16_t resolvedAnchoring(const ControlLayoutEntry& entry, rt::DluSize recorded);

void SaveControlLayout(ControlLayout& layout, rt::Window& window, std::int16_t strategy);
void RescaleControlLayout(ControlLayout& layout, rt::Window& window);
void FreeControlLayout(ControlLayout& layout);

} // namespace shared
