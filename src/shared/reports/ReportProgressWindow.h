#pragma once
// The progress window of every report ("<PROC>$PROGRESSWINDOW"): a progress bar over the
// percentage, a status text, the percentage text and a Cancel button, with a timer of one
// hundredth of a second that paces the scan.

#include "runtime/ui/WindowDef.h"
#include "shared/procedure/ProgressWindowParts.h"

#include <QString>
#include <cstdint>

namespace shared {

enum ReportProgressControl : int {
    ReportProgressBar = 1,
    ReportProgressSign = 2, // one blank in large type, hidden
    ReportStatusText = 3,
    ReportPercentText = 4,
    ReportCancelButton = 5,
};

// The bar shows barValue, which must outlive the window.
rt::WindowDef reportProgressWindow(const QString& procedure, const std::uint8_t& barValue);

} // namespace shared
