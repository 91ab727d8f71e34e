#pragma once
// The 38 numbered standard messages: caption, wording, icon, buttons, default button,
// and the messages after which the program ends. In a wording, {A}, {B} and {ERR}
// stand for the texts the caller passes and the error text of the moment.

#include "runtime/ui/MessageBox.h"

namespace shared {

// The case that switches a message to its second caption and wording.
enum class MessageCase {
    None,
    ChangedByAnotherStation, // the remembered error code is 0 or 89
    BIsDown, // B is "Down"
    BIsPut, // B is "Put"
};

struct StandardMessageDef {
    int number;
    const char16_t* caption;
    const char16_t* text;
    rt::MessageIcon icon;
    int buttons;
    int defaultButton; // 0: none
    const char16_t* haltText = nullptr; // the program ends with this text after the answer
    int haltAnswer = 0; // 0: whatever the answer; else only on this one
    MessageCase altCase = MessageCase::None;
    const char16_t* altCaption = nullptr; // when altCase holds; nullptr keeps caption
    const char16_t* altText = nullptr; // when altCase holds
};

constexpr int firstStandardMessage = 1;
constexpr int lastStandardMessage = 38;

// The message of that number; nullptr outside 1..38.
const StandardMessageDef* findStandardMessage(int number);

} // namespace shared
