/*
 * Holds one replaceable chooser callback for the whole process and runs it with the global request
 * switched to selection for the length of the call.
 */
#include "shared/reports/LabelDefinitionChooser.h"

#include "data/Globals.h"
#include "shared/procedure/RequestCodes.h"

namespace shared {

namespace {

// Built on first use, so a chooser can be installed even during static initialisation.
LabelDefinitionChooser& installed()
{
    static LabelDefinitionChooser chooser;
    return chooser;
}

} // namespace

LabelDefinitionChooser setLabelDefinitionChooser(LabelDefinitionChooser chooser)
{
    return std::exchange(installed(), std::move(chooser));
}

bool hasLabelDefinitionChooser()
{
    return bool(installed());
}

void chooseLabelDefinition()
{
    data::Globals& g = data::globals();
    const std::int32_t kept = g.SharedRequest;
    g.SharedRequest = SelectRecord;
    if (installed())
        installed()();
    else
        g.SharedResponse = Cancelled;
    // Restored on both paths; only SharedResponse carries the answer out.
    g.SharedRequest = kept;
}

} // namespace shared
