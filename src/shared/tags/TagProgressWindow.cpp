/*
 * Runs a long job in slices inside a window's event loop: run calls the caller's tick on timer
 * events until the job is done or the user stops it. Between slices showProgress moves the bar and
 * changes the second text line. The bar takes its value from percent_ through a reference, so
 * storing the number and redrawing is enough. tagPercent turns a count into that number.
 */
#include "shared/tags/TagProgressWindow.h"

#include "runtime/ui/WindowDef.h"
#include "shared/procedure/ProgressWindowParts.h"

#include <algorithm>

namespace shared {

namespace {

constexpr int windowWidth = 160;

rt::WindowDef progressWindow(const QString& procedure, int& percent)
{
    rt::WindowDef def;
    def.name = procedure + QStringLiteral("$PROGRESSWINDOW");
    def.title = QStringLiteral("Progress...");
    def.size = rt::DluSize { windowWidth, 64 };
    def.centred = true;
    // Controls are added in the order of TagProgressWindow::Control, whose numbers address them
    // later. The bar keeps a reference to percent, which must outlive the window.
    def.add(progressBarControl([&percent] { return percent; }).at(10, 18, windowWidth - 20, 10));
    def.add(rt::ControlDef::string(QString()).align(rt::Align::Centre).at(0, 4, windowWidth, 10));
    def.add(rt::ControlDef::string(QString()).align(rt::Align::Centre).at(0, 32, windowWidth, 10));
    def.add(rt::ControlDef::button(QStringLiteral("Cancel")).at((windowWidth - 50) / 2, 46, 50, 14));
    return def;
}

} // namespace

TagProgressWindow::TagProgressWindow(const QString& procedure)
    : window_(progressWindow(procedure, percent_))
{
}

bool TagProgressWindow::run(
    const QString& firstLine, TagWindowCancel cancel, const std::function<bool()>& tick)
{
    window_.setHidden(CancelButton, cancel == TagWindowCancel::Hidden);
    window_.open();
    window_.setText(FirstLine, firstLine);
    window_.setTimer(1);
    window_.post(rt::EventKind::Timer); // the work goes on at once, not a tick later
    bool done = false;
    while (rt::Event ev = window_.nextEvent()) {
        if (ev.kind == rt::EventKind::Timer && !tick()) {
            done = true;
            break;
        }
        // Leaves done false, which is how the caller tells a cancelled job from a finished one.
        if (ev.is(rt::EventKind::Accepted, CancelButton))
            break;
        if (ev.kind == rt::EventKind::CloseWindow && cancel == TagWindowCancel::Hidden)
            window_.stayOpen(); // a count cannot be cancelled
    }
    window_.setTimer(0);
    window_.close();
    return done;
}

void TagProgressWindow::showProgress(int percent, const QString& secondLine)
{
    percent_ = percent;
    window_.display(ProgressBar);
    window_.setText(SecondLine, secondLine);
}

int tagPercent(std::int64_t done, std::int64_t total)
{
    // Nothing to do counts as finished, and the division below never meets a zero total.
    if (total <= 0)
        return 100;
    // Multiplying before dividing keeps the fraction: 2 of 3 gives 200 / 3 = 66, and 5 of 4 is
    // held at 100.
    return int(std::clamp<std::int64_t>(done * 100 / total, 0, 100));
}

} // namespace shared
