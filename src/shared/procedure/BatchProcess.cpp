#include "shared/procedure/BatchProcess.h"

#include "runtime/storage/ErrorState.h"
#include "shared/procedure/ProgressWindowParts.h"
#include "shared/procedure/RequestCodes.h"
#include "shared/procedure/StandardMessage.h"
#include "shared/procedure/TickSlice.h"

#include <algorithm>

namespace shared {

namespace {

rt::WindowDef progressWindow(const QString& procedure, const std::uint8_t& barValue)
{
    rt::WindowDef def;
    def.name = procedure + QStringLiteral("$PROGRESSWINDOW");
    def.title = QStringLiteral("Progress...");
    def.size = rt::DluSize { 150, 62 };
    def.centred = true;
    def.timer = 1;
    def.add(progressBarControl([&barValue] { return int(barValue); }).at(15, 16, 120, 11));
    def.add(rt::ControlDef::string(QString()).align(rt::Align::Centre).at(4, 3, 142, 10));
    def.add(rt::ControlDef::string(QString()).align(rt::Align::Centre).at(4, 31, 142, 10));
    def.add(rt::ControlDef::button(QStringLiteral("Cancel")).at(50, 44, 50, 14));
    return def;
}

} // namespace

BatchProcess::BatchProcess(BatchProcessDef def, Action action)
    : def_(std::move(def))
    , action_(std::move(action))
    , window_(progressWindow(def_.procedure, ProgressBarValue))
    , view_(*def_.file)
{
}

void BatchProcess::run()
{
    frame_.enter(TakesRequest::No);
    frame_.acquire({ def_.file });
    window_.open();
    TotalToScan = std::int32_t(def_.file->records());
    ScannedCount = 0;
    PercentDone = 0;

    window_.setTitle(QStringLiteral("Processing Records"));
    window_.setText(BatchPercentText, QStringLiteral("0% Completed"));
    window_.setText(BatchUserText, def_.userText);
    def_.file->send(QStringLiteral("QUICKSCAN=on"));

    while (rt::Event event = window_.nextEvent()) {
        switch (event.kind) {
        case rt::EventKind::OpenWindow:
            openView();
            readNext();
            if (RecordVerdict == ScanEnded)
                stop();
            break;
        case rt::EventKind::Timer:
            if (!finished_)
                runTick();
            break;
        case rt::EventKind::Accepted:
            if (event.control == BatchCancelButton)
                stop();
            break;
        default:
            break;
        }
    }

    def_.file->send(QStringLiteral("QUICKSCAN=off"));
    // Closed before the end in any way at all, the process did not do its work.
    if (!completed_)
        frame_.OutcomeCode = Cancelled;
    view_.close();
    frame_.leave();
    window_.close();
}

void BatchProcess::openView()
{
    if (def_.order)
        view_.setOrder(*def_.order);
    else
        view_.setOrder();
    view_.setFilter(QString());
    if (!view_.open())
        ShowStandardMessage(36);
}

// Reads the record the next step handles; RecordVerdict tells whether there was one.
void BatchProcess::readNext()
{
    if (!view_.next()) {
        const bool atEnd = rt::errorCode() == rt::RecordNotAvailable;
        if (!atEnd)
            ShowStandardMessage(35, def_.fileText);
        frame_.OutcomeCode = Cancelled;
        RecordVerdict = ScanEnded;
        readFailed_ = !atEnd;
        return;
    }
    frame_.OutcomeCode = Completed;
    RecordVerdict = RecordRead;
    ++ScannedCount;
    ++BatchCount;
    if (PercentDone >= 100)
        return;
    // A record added since the count was taken must not divide by zero or pass 100.
    const std::int64_t percent = TotalToScan > 0 ? std::int64_t(ScannedCount) * 100 / TotalToScan : 100;
    PercentDone = std::uint8_t(std::min<std::int64_t>(percent, 100));
    if (PercentDone != ProgressBarValue) {
        ProgressBarValue = PercentDone;
        window_.setText(BatchPercentText, percentCompletedText(PercentDone));
        window_.display();
    }
}

// A tick handles at least BatchPerTimerTick records, more while its time slice lasts, and
// writes them out together: one commit per tick instead of one per record. Nothing holds the
// file between ticks, where the other runtime threads write to it. A record whose write
// fails is left as it was, and so are the records after it; those before it keep what was
// written, unless the tick's commit itself fails, which keeps nothing of the tick.
void BatchProcess::runTick()
{
    BatchCount = 0;
    const bool bulk = def_.file->beginBulk();
    bool written = true;
    for (TickSlice slice(BatchPerTimerTick); slice.more();) {
        written = action_();
        if (!written)
            break;
        readNext();
        if (RecordVerdict == ScanEnded)
            break;
    }
    if (bulk) {
        const rt::ErrorState failure = rt::errorState();
        const bool committed = def_.file->endBulk();
        if (!written && committed)
            rt::errorState() = failure; // the message names the write that failed
        written = written && committed;
    }
    if (!written)
        writeFailed();
    else if (RecordVerdict == ScanEnded && readFailed_)
        stop();
    else if (RecordVerdict == ScanEnded)
        complete();
}

void BatchProcess::writeFailed()
{
    ShowStandardMessage(31, QStringLiteral("Process:View"),
        def_.write == BatchWrite::Put ? QStringLiteral("Put") : QStringLiteral("Delete"));
    stop();
}

void BatchProcess::complete()
{
    frame_.OutcomeCode = Completed;
    finished_ = completed_ = true;
    window_.setText(BatchPercentText, QStringLiteral("Process Completed"));
    window_.display();
    window_.post(rt::EventKind::CloseWindow);
}

// Cancel, an empty file, a failed write or read: what was handled stays handled.
void BatchProcess::stop()
{
    frame_.OutcomeCode = Cancelled;
    finished_ = true;
    window_.post(rt::EventKind::CloseWindow);
}

} // namespace shared
