#pragma once
// The seven business-card layouts: style 1 with its two bars, styles 2 to 7 one layout with a
// picture at the left. Each is one card as the report's detail band, 3.5 by 2 inches.

#include "runtime/report/ReportDef.h"

namespace labels {

inline constexpr int kCardStyles = 7;

// The report "PRINTCARDSSTYLE<style>$REPORT", style 1 to 7.
rt::ReportDef cardLayout(int style);

} // namespace labels
