#include "shared/search/SearchProgressWindow.h"

#include "runtime/ui/Scheduler.h"
#include "runtime/ui/WindowDef.h"
#include "shared/procedure/ProgressWindowParts.h"

#include <algorithm>

namespace shared {

namespace {

constexpr int windowWidth = 160;

rt::WindowDef progressWindow(const QString& procedure, const std::uint8_t& percent)
{
    rt::WindowDef def;
    def.name = procedure;
    def.title = QStringLiteral("Progress...");
    def.size = rt::DluSize { windowWidth, 64 };
    def.centred = true;
    def.timer = 1;
    def.add(progressBarControl([&percent] { return int(percent); }).at(10, 18, windowWidth - 20, 10));
    def.add(rt::ControlDef::string(QString()).align(rt::Align::Centre).at(0, 4, windowWidth, 10));
    def.add(rt::ControlDef::string(QString()).align(rt::Align::Centre).at(0, 32, windowWidth, 10));
    def.add(rt::ControlDef::button(QStringLiteral("Cancel")).at((windowWidth - 50) / 2, 46, 50, 14));
    return def;
}

} // namespace

SearchProgressWindow::SearchProgressWindow(const QString& procedure)
    : window_(progressWindow(procedure, percent_))
{
}

void SearchProgressWindow::show()
{
    if (window_.isOpen())
        return;
    window_.open();
    window_.setTitle(QStringLiteral("Searching for Matching Records"));
}

void SearchProgressWindow::close()
{
    window_.close();
}

void SearchProgressWindow::showFound(std::int32_t matches)
{
    window_.setText(FoundText, QString::number(matches) + QStringLiteral(" Found"));
}

void SearchProgressWindow::showPercent(std::int64_t recordsRead, std::int64_t recordsToRead)
{
    const int percent = searchPercent(recordsRead, recordsToRead);
    if (percent == percent_)
        return;
    percent_ = std::uint8_t(percent);
    window_.display(ProgressBar);
    window_.setText(PercentText, percentCompletedText(percent).trimmed());
}

// The window's timer ticks every hundredth of a second; waiting for each tick would make
// the pauses alone take ten seconds on a file of 100,000 records, so a pause lets the main
// loop go round once and takes the tick with whatever else has arrived. Groups read within
// one tick of the last pause go on without one, as they would have found no new tick.
bool SearchProgressWindow::pause()
{
    if (cancelled_ || !window_.isOpen())
        return !cancelled_;
    constexpr qint64 tickMs = 10;
    if (sinceLastPause_.isValid() && sinceLastPause_.elapsed() < tickMs)
        return true;
    sinceLastPause_.start();
    rt::Scheduler::instance().yieldToOthers();
    window_.post(rt::EventKind::Timer);
    while (rt::Event e = window_.nextEvent()) {
        if (e.kind == rt::EventKind::Timer)
            break;
        if (e.is(rt::EventKind::Accepted, CancelButton)) {
            cancelled_ = true;
        } else if (e.kind == rt::EventKind::CloseWindow || e.kind == rt::EventKind::CloseDown) {
            // It stays open until the search form closes; closing it cancels like Cancel.
            window_.stayOpen();
            cancelled_ = true;
        }
    }
    return !cancelled_;
}

int searchPercent(std::int64_t recordsRead, std::int64_t recordsToRead)
{
    if (recordsToRead <= 0)
        return 100;
    return int(std::clamp<std::int64_t>(recordsRead * 100 / recordsToRead, 0, 100));
}

} // namespace shared
