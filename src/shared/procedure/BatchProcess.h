#pragma once
// The batch-process kind: walks every record of one file in one key's order and changes
// each, behind a progress window with a Cancel button. A timer drives the walk, at least
// 25 records a tick and more while the tick's time slice lasts, so the rest of the program
// stays responsive. Each tick's writes go out together in one commit; a failed write stops
// the process, the records before it keeping what was written. The caller gets "completed"
// when every record was handled, else
// "cancelled" (after Cancel, on an empty file, or when a record could not be written).

#include "runtime/storage/DataFile.h"
#include "runtime/storage/View.h"
#include "runtime/ui/Window.h"
#include "shared/procedure/ProcedureFrame.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

namespace shared {

// How the process writes each record, for the message shown when a write fails.
enum class BatchWrite { Put, Delete };

struct BatchProcessDef {
    QString procedure; // its window is "<procedure>$PROGRESSWINDOW"
    rt::DataFile* file = nullptr;
    std::optional<rt::KeyRef> order; // none: record order
    QString fileText; // names the file in a read error ("Blank")
    QString userText; // shown above the progress bar
    BatchWrite write = BatchWrite::Put;
};

// Controls of the progress window.
enum BatchControl : int {
    BatchProgressBar = 1,
    BatchUserText = 2,
    BatchPercentText = 3,
    BatchCancelButton = 4,
};

class BatchProcess {
public:
    // Handles the record in the file's buffer (the current record) and writes it; false
    // when the write failed, with the error state telling why. It must not wait for the
    // user or another runtime thread: the tick holds the file's writes meanwhile.
    using Action = std::function<bool()>;

    static constexpr int BatchPerTimerTick = 25;

    BatchProcess(BatchProcessDef def, Action action);
    BatchProcess(const BatchProcess&) = delete;
    BatchProcess& operator=(const BatchProcess&) = delete;

    // From entry to the single exit.
    void run();

    // The progress window; it stays readable after run() until the process is destroyed.
    const rt::Window& window() const { return window_; }
    rt::Window& window() { return window_; }

private:
    enum Verdict : std::uint8_t { RecordRead = 0, ScanEnded = 1 };

    void openView();
    void readNext();
    void runTick();
    void writeFailed();
    void complete();
    void stop();

    BatchProcessDef def_;
    Action action_;
    ProcedureFrame frame_;

    std::int32_t TotalToScan = 0;
    std::int32_t ScannedCount = 0;
    std::int32_t BatchCount = 0;
    std::uint8_t PercentDone = 0;
    std::uint8_t ProgressBarValue = 0; // shown by the progress bar
    std::uint8_t RecordVerdict = RecordRead;

    rt::Window window_;
    rt::View view_;
    bool finished_ = false; // no further record is handled
    bool completed_ = false; // every record was handled
    bool readFailed_ = false; // the scan ended on an error, not at the end of the file
};

} // namespace shared
