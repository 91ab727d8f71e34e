/*
 * Builds the definition of a report's progress window, named after the report's procedure, without
 * opening it. The five controls are added in the order of ReportProgressControl, so a control
 * moved or inserted here needs the same change there.
 */
#include "shared/reports/ReportProgressWindow.h"

#include "shared/procedure/ProgressWindowParts.h"

namespace shared {

rt::WindowDef reportProgressWindow(const QString& procedure, const std::uint8_t& barValue)
{
    rt::WindowDef def;
    def.name = procedure + QStringLiteral("$PROGRESSWINDOW");
    def.title = QStringLiteral("Progress...");
    def.font = rt::FontDef(QStringLiteral("Arial"), 10);
    def.size = rt::DluSize { 142, 64 };
    def.centred = true;
    def.timer = 1;
    // Captured by reference: a copy would hold the bar at its starting value.
    def.add(progressBarControl([&barValue] { return int(barValue); }).at(15, 15, 111, 12));
    def.add(rt::ControlDef::string(QStringLiteral(" "))
                .font(rt::FontDef(QStringLiteral("Arial"), 18, true))
                .at(61, 15, 21, 17));
    def.add(rt::ControlDef::string(QString()).align(rt::Align::Centre).at(0, 3, 141, 10));
    def.add(rt::ControlDef::string(QString()).align(rt::Align::Centre).at(0, 30, 141, 10));
    def.add(rt::ControlDef::button(QStringLiteral("Cancel")).at(45, 42, 50, 15));
    return def;
}

} // namespace shared
