#pragma once
// What every progress window of the program shares: the bar over a percentage the procedure
// keeps, and the "  7% Completed" text.

#include "runtime/ui/ControlDef.h"

#include <QString>
#include <functional>

namespace shared {

// A progress bar from 0 to 100 showing what percent() answers; not editable by the user.
rt::ControlDef progressBarControl(std::function<int()> percent);

// "  7% Completed": the percentage in three places, then the words.
QString percentCompletedText(int percent);

} // namespace shared
