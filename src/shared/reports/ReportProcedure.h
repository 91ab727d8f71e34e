#pragma once
// The report kind: scans a view of one file in one key's order under a filter (and, for most
// reports, a tag test), prints one detail band per accepted record behind a progress window,
// lets the user cancel, and hands the pages to the previewer or the printer. Reports on label
// or check stock first have the user choose a label definition, which sets up their page.
// A member fills in a definition and runs the frame:
//
//     ReportProcedure report(def);
//     report.run();
//
// The changes a report makes to its printed records are written only once their pages have
// been sent to the printer (PrintedRecordUpdates.h).

#include "runtime/report/PageQueue.h"
#include "runtime/report/PrinterDevice.h"
#include "runtime/report/Report.h"
#include "runtime/storage/DataFile.h"
#include "runtime/storage/RecordSetView.h"
#include "runtime/storage/View.h"
#include "runtime/ui/MessageBox.h"
#include "runtime/ui/Window.h"
#include "shared/procedure/ProcedureFrame.h"
#include "shared/reports/PrintedRecordUpdates.h"
#include "shared/tags/TaggedPointers.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace shared {

// The stock a report prints on, when it takes a label definition.
enum class ReportStock {
    Plain, // no label definition
    Labels, // label and card reports: a label never prints lower than designed
    Stock, // envelopes and checks
};

struct ReportProcedureDef {
    QString procedure; // "PRINTSINGLRCHECK": its progress window is "<procedure>$PROGRESSWINDOW"
    std::function<rt::ReportDef()> report; // "<procedure>$REPORT"
    rt::DataFile* file = nullptr; // the file scanned
    std::optional<rt::KeyRef> order; // none: the file's physical order
    QString filter; // "" for none
    QString fileText; // names the file when a read fails ("Checks")
    int tagTable = 0; // records not tagged in this table are skipped; 0: no tag test
    // The tag test applies only when the table holds a tag as the report starts; without
    // one every record is printed.
    bool everyRecordWhenNoneTagged = false;
    // The icon of "Do you wish to PREVIEW this Report?".
    rt::MessageIcon previewIcon = rt::MessageIcon::Exclamation;
    std::vector<rt::DataFile*> otherFiles;
    ReportStock stock = ReportStock::Plain;

    // Binds the names the filter uses, in the report's scope.
    std::function<void(ProcedureFrame&)> bindNames;
    // Copies values the report keeps from its caller, once its files are open.
    std::function<void()> saveValues;
    // Computes the report's own fields before each detail.
    std::function<void()> computeFields;
    // Then, before the detail: false refuses the record and ends the run, which prints and
    // previews nothing and changes no record; the hook has told the user why.
    std::function<bool()> detailAllowed;
    // After each detail: the change to make to the printed record once its page has been
    // sent to the printer; empty for none.
    std::function<PrintedRecordUpdate()> afterPrint;
    // When no page reached the printer: puts back what the run advanced for the pages it
    // drew (the next check number).
    std::function<void()> outputDiscarded;
};

class ReportProcedure {
public:
    static constexpr int BatchPerTimerTickDefault = 25;
    // Up to this many tags of its table a report holds in memory (4 bytes each).
    static constexpr std::size_t TagsHeldInMemory = 1'000'000;

    explicit ReportProcedure(ReportProcedureDef def);
    ReportProcedure(const ReportProcedure&) = delete;
    ReportProcedure& operator=(const ReportProcedure&) = delete;

    // From entry to the single exit.
    void run();

    // For tests and members: the report and its progress window.
    rt::Report& report() { return report_; }
    rt::Window& progressWindow() { return window_; }

private:
    // How the scan ended.
    enum class ScanEnd {
        Running,
        Completed, // every record read
        NothingToPrint, // no record passed the filter and the tag test
        ReadFailed,
        ViewFailed,
        Cancelled,
        PartialPreview, // cancelled, the pages so far to be previewed
        PaperRefused,
        RecordRefused, // a record the report must not print
    };
    enum Verdict : std::uint8_t { PrintRecord = 0, ScanOver = 1, SkipRecord = 2 };

    bool chooseStock();
    bool askPreview();
    void openFiles();
    void showProgress();
    void scan();
    void onOpenWindow();
    void onTimer();
    void onCancel();
    void readNextAccepted();
    void ReadNextRoutine();
    void RecordTestRoutine();
    bool isTagged(RecordPointer pointer) const;
    bool readNext();
    void showPercentage();
    bool StartOutput();
    bool LabelPageSetup();
    void endScan(ScanEnd how);
    void output();
    bool previewPages();
    bool printPages();
    bool sendPages();
    rt::PrinterDevice* printer();

    ReportProcedureDef def_;
    ProcedureFrame frame_;
    rt::Report report_;
    rt::PageQueue& PageFileQueue;

    std::int32_t TotalToScan = 0;
    std::int32_t ScannedCount = 0;
    std::uint8_t PercentDone = 0;
    std::uint8_t ProgressBarValue = 0;
    std::uint8_t RecordVerdict = PrintRecord;
    std::int32_t BatchPerTimerTick = BatchPerTimerTickDefault;
    std::uint8_t PreviewRequested = 0;
    std::uint8_t ReportStarted = 0;
    std::uint8_t PartialPreviewRequested = 0;
    std::int32_t CopiesRequested = 0;
    QString PreviewTextFile;

    rt::Window window_;
    rt::View view_;
    ScanEnd scanEnd_ = ScanEnd::Running;
    bool readFailed_ = false;
    bool closing_ = false; // the frame itself asked the window to close
    std::shared_ptr<rt::PrinterDevice> jobPrinter_; // the label definition's printer; null: the one in effect
    PrintedRecordUpdates updates_;
    int tagTest_ = 0; // the table of the tag test in effect
    TaggedPointers tagged_; // the tag test's tags, when they are held in memory
    bool tagsInMemory_ = false;
    // The tagged records alone, read in the view's order under its filter, when they are few.
    rt::RecordSetView taggedView_;
    bool readsTaggedAlone_ = false;
};

} // namespace shared
