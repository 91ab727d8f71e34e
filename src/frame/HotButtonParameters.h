#pragma once
// The block through which a window hands a picture button its set-up values; cleared
// (numbers 0, texts blank) before each button is described.

#include "frame/ColorRef.h"

#include <QString>
#include <cstdint>

namespace frame {

enum HotButtonOption : std::uint16_t {
    BevelStyles = 0x01, // raised and lowered bevels drawn with an inner and an outer edge
    KeepBevel = 0x02, // the panel keeps its own bevel when pressed, released or hovered
    TestScreenCursor = 0x20, // "inside the panel" uses the screen cursor, not the event's position
    PlaySounds = 0x40,
    NoIconShift = 0x80, // the icon stays put while pressed
    HoverBevel = 0x1000,
    HoverImage = 0x2000,
    HoverColours = 0x4000,
};

struct HotButtonParameters {
    std::int16_t firstControl = 0; // first number for the controls the button creates
    std::int16_t imageControl = 0;
    std::int16_t panelControl = 0;
    std::int16_t labelControl = 0;
    ColorRef normalLabelColor;
    ColorRef normalPanelColor;
    ColorRef hoverLabelColor;
    ColorRef hoverPanelColor;
    QString pressedText; // blank: keep the normal text
    QString tip;
    QString hoverIcon; // blank: the normal icon
    QString pressedIcon; // blank: the normal icon
    QString extraText1; // no behaviour depends on these two
    QString extraText2;
    QString pressSound;
    QString releaseSound;
    ColorRef backgroundColor; // panel fill; none: no fill
    std::uint16_t options = 0;
    std::int16_t last = 0;

    void clear() { *this = HotButtonParameters(); }
};

} // namespace frame
