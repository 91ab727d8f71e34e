/*
 * Builds the bar and the text that progress windows show for a percentage.
 */
#include "shared/procedure/ProgressWindowParts.h"

#include "runtime/ui/Binding.h"
#include "runtime/values/Picture.h"

#include <cstdint>
#include <utility>

namespace shared {

rt::ControlDef progressBarControl(std::function<int()> percent)
{
    // percent is asked again at each read of the bound value, so whatever it captures must outlive
    // the control; the setter refuses every entry.
    return rt::ControlDef::progress(rt::bindFunctions({ QStringLiteral("ProgressBarValue"),
                                        [percent = std::move(percent)] { return QString::number(percent()); },
                                        [](const QString&) { return false; } }))
        .range(0, 100);
}

QString percentCompletedText(int percent)
{
    // Parsed on the first call and reused by later ones.
    static const rt::Picture picture = *rt::Picture::parse(u"@N3");
    return picture.format(std::int64_t(percent)) + QStringLiteral("% Completed");
}

} // namespace shared
