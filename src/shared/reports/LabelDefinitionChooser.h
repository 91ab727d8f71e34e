#pragma once
// The label-definition chooser as the reports on label and check stock call it. The chooser
// itself (BROWSEDYNALBLS) belongs to the labels subsystem, which installs it; it leaves the
// chosen definition in the thread's DYNALBLS buffer and answers 1, or answers 2 for no choice.

#include <functional>

namespace shared {

using LabelDefinitionChooser = std::function<void()>;

// Installs the chooser and returns the one it replaces.
LabelDefinitionChooser setLabelDefinitionChooser(LabelDefinitionChooser chooser);

// Whether a chooser is installed: without one the reports on stock cannot start, and the
// buttons that start them are disabled.
bool hasLabelDefinitionChooser();

// Calls the installed chooser with SharedRequest 4 (select), the caller's request kept;
// SharedResponse is its answer. Without a chooser nothing can be chosen: the answer is 2.
void chooseLabelDefinition();

} // namespace shared
