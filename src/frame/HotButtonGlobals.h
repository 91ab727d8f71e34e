#pragma once
// The program's one picture-button parameter block: a window clears it, describes one
// button in it and hands it to HotButton::setup, then does the same for the next button.

#include "frame/HotButtonParameters.h"

namespace frame {

HotButtonParameters& hotButtonParameters();

} // namespace frame
