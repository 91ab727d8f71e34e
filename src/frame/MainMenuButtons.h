#pragma once
// What the main menu offers: its toolbar buttons and its eight picture buttons, each with
// its look, its sounds and the procedure it calls. An entry whose procedure is not part of
// the program yet has no action: its button shows disabled, with its tip.

#include "runtime/ui/DialogUnits.h"

#include <cstdint>
#include <span>

namespace frame {

using MenuAction = void (*)();

struct ToolbarButtonDef {
    int control;
    const char16_t* tip; // u"": none
    const char* icon;
    MenuAction action; // nullptr: not available yet
    const char16_t* name = u""; // what assistive technology calls a button without a tip
};

struct PictureButtonDef {
    const char* icon;
    const char16_t* tip; // u"": none
    const char16_t* label;
    const char16_t* pressSound; // u"": none
    const char16_t* releaseSound;
    std::uint16_t options; // HotButtonOption flags
    rt::DluRect panel; // where its panel stands; the label goes beneath
    MenuAction action; // nullptr: not available yet, unless it closes the menu
    bool closesMenu = false;
};

// Controls 6 to 21, in order.
std::span<const ToolbarButtonDef> toolbarButtons();
// In the order they are set up.
std::span<const PictureButtonDef> pictureButtons();

} // namespace frame
