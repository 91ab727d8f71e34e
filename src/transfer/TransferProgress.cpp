/*
 * Builds the progress window and keeps its percentage text and bar in step with the work. The
 * window's timer paces the caller, which does a slice of work per tick and then calls show.
 */
#include "transfer/TransferProgress.h"

#include "shared/procedure/ProgressWindowParts.h"

#include <algorithm>

namespace transfer {

namespace {

// The bar reads percent through a captured reference whenever it asks for its value, so the
// variable must outlive the window.
rt::WindowDef progressWindow(const QString& procedure, const QString& title, const std::uint8_t& percent)
{
    using rt::ControlDef;
    rt::WindowDef def;
    def.name = procedure + QStringLiteral("$PROGRESSWINDOW");
    def.title = title;
    def.size = rt::DluSize { 150, 64 };
    def.centred = true;
    def.timer = 1;
    def.add(ControlDef::string(QStringLiteral("0% Completed")).align(rt::Align::Centre).at(4, 4, 142, 10));
    def.add(ControlDef::string(QString()).align(rt::Align::Centre).at(4, 16, 142, 10));
    def.add(shared::progressBarControl([&percent] { return int(percent); }).at(15, 28, 120, 11));
    def.add(ControlDef::button(QStringLiteral("Cancel")).at(50, 45, 50, 14));
    return def;
}

} // namespace

TransferProgress::TransferProgress(const QString& procedure, const QString& title, const QString& secondText)
    : window_(progressWindow(procedure, title, percent_))
{
    window_.setText(ProgressSecondText, secondText);
}

void TransferProgress::show(std::int64_t done, std::int64_t total)
{
    // 150 of 200 gives 75. A total of 0 counts as finished, which also avoids dividing by zero.
    const std::int64_t percent = total > 0 ? std::min<std::int64_t>(done * 100 / total, 100) : 100;
    // Most calls change nothing visible, so the redraw is skipped.
    if (std::uint8_t(percent) == percent_)
        return;
    percent_ = std::uint8_t(percent);
    window_.setText(ProgressPercentText, shared::percentCompletedText(percent_));
    window_.display();
}

void TransferProgress::completed()
{
    window_.setText(ProgressPercentText, QStringLiteral("Process Completed"));
    window_.display();
}

} // namespace transfer
