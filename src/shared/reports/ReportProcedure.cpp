#include "shared/reports/ReportProcedure.h"

#include "data/Catalogue.h"
#include "data/Globals.h"
#include "runtime/report/PreviewKit.h"
#include "runtime/report/Printers.h"
#include "runtime/storage/DataFolder.h"
#include "runtime/storage/ErrorState.h"
#include "runtime/ui/MessageBox.h"
#include "shared/procedure/RequestCodes.h"
#include "shared/procedure/StandardMessage.h"
#include "shared/procedure/TickSlice.h"
#include "shared/reports/LabelDefinitionChooser.h"
#include "shared/reports/LabelPageSetup.h"
#include "shared/reports/ReportProgressWindow.h"
#include "shared/tags/Tagging.h"

namespace shared {

namespace {

int ask(const QString& caption, const QString& text, rt::MessageIcon icon, int buttons, int defaultButton)
{
    rt::MessageRequest r;
    r.caption = caption;
    r.text = QString(text).replace(QLatin1Char('|'), QLatin1Char('\n'));
    r.icon = icon;
    r.buttons = buttons;
    r.defaultButton = defaultButton;
    return rt::showMessage(r);
}

rt::MilsSize printerPaper(rt::PrinterDevice* printer)
{
    return rt::milsSizeOf(printer ? printer->defaultPaper() : QPageSize(QPageSize::Letter));
}

} // namespace

ReportProcedure::ReportProcedure(ReportProcedureDef def)
    : def_(std::move(def))
    , report_(def_.report())
    , PageFileQueue(report_.pages())
    , window_(reportProgressWindow(def_.procedure, ProgressBarValue))
    , view_(*def_.file)
    , taggedView_(*def_.file)
{
}

void ReportProcedure::run()
{
    PageFileQueue.clear();
    rt::Printers::instance().setCopies(1);
    if (def_.stock != ReportStock::Plain && !chooseStock()) {
        frame_.leave();
        return;
    }
    if (!askPreview()) {
        frame_.leave();
        return;
    }
    if (def_.bindNames)
        def_.bindNames(frame_);
    openFiles();
    if (def_.saveValues)
        def_.saveValues();
    // Every record counts, also those the filter or the tag test turn down. Records are of one
    // length, so counting them gives the percentage a count of bytes gives the physical scans.
    // Reading the tagged records alone, the tags count: each one the scan has gone past.
    const std::int64_t records = def_.file->records();
    // Reading the tagged records alone costs less than reading every record, even with every
    // record tagged; only more tags than records (tags of records gone) read the file.
    readsTaggedAlone_ = tagsInMemory_ && std::int64_t(tagged_.pointers().size()) <= records;
    TotalToScan = std::int32_t(readsTaggedAlone_ ? std::int64_t(tagged_.pointers().size()) : records);
    BatchPerTimerTick = BatchPerTimerTickDefault;
    ScannedCount = 0;
    PercentDone = 0;
    showProgress();
    scan();

    def_.file->send(QStringLiteral("QUICKSCAN=off"));
    view_.close();
    taggedView_.close();
    output();
    PageFileQueue.clear();
    frame_.leave();
    window_.close();
}

// The label definition the report prints on; false when none was chosen.
bool ReportProcedure::chooseStock()
{
    chooseLabelDefinition();
    return data::globals().SharedResponse != Cancelled;
}

// False when the user cancelled the report.
bool ReportProcedure::askPreview()
{
    const int answer = ask(QStringLiteral("Preview"), QStringLiteral("Do you wish to PREVIEW this Report?"),
        def_.previewIcon, rt::ButtonYes | rt::ButtonNo | rt::ButtonCancel, rt::ButtonYes);
    if (answer == rt::ButtonCancel)
        return false;
    PreviewRequested = answer == rt::ButtonYes ? 1 : 0;
    return true;
}

void ReportProcedure::openFiles()
{
    frame_.enter(TakesRequest::No);
    if (def_.tagTable != 0)
        frame_.acquire({ &data::TAGFILE });
    frame_.acquire({ def_.file });
    for (rt::DataFile* f : def_.otherFiles)
        frame_.acquire({ f });
    tagTest_ = def_.tagTable;
    if (def_.everyRecordWhenNoneTagged && CNTTAG_(TagTableNumber(def_.tagTable)) == 0)
        tagTest_ = 0;
    // The tags as the run starts, looked up in memory rather than asked of the tag file once
    // per record read.
    tagsInMemory_ = tagTest_ != 0 && tagged_.load(TagTableNumber(tagTest_), TagsHeldInMemory);
}

void ReportProcedure::showProgress()
{
    window_.open();
    window_.setHidden(ReportProgressSign, true);
    window_.setText(ReportPercentText, percentCompletedText(0));
    window_.setTitle(
        PreviewRequested ? QStringLiteral("Generating Report") : QStringLiteral("Printing Report"));
    window_.setText(ReportStatusText, QString());
    def_.file->send(QStringLiteral("QUICKSCAN=on"));
}

void ReportProcedure::scan()
{
    while (rt::Event event = window_.nextEvent()) {
        switch (event.kind) {
        case rt::EventKind::CloseWindow:
            // Esc or the close box stops nothing by itself: it asks, as Cancel does.
            if (!closing_) {
                window_.stayOpen();
                rt::setLastKeyCode(0);
                window_.post(rt::EventKind::Accepted, ReportCancelButton);
            }
            break;
        case rt::EventKind::OpenWindow:
            onOpenWindow();
            break;
        case rt::EventKind::Timer:
            if (scanEnd_ == ScanEnd::Running && ReportStarted)
                onTimer();
            break;
        case rt::EventKind::Accepted:
            if (event.control == ReportCancelButton && scanEnd_ == ScanEnd::Running)
                onCancel();
            break;
        default:
            break;
        }
    }
}

void ReportProcedure::onOpenWindow()
{
    // Either view reads in the report's order under its filter.
    auto choose = [this](auto& view) {
        if (def_.order)
            view.setOrder(*def_.order);
        else
            view.setOrder();
        view.setFilter(def_.filter);
    };
    bool opened = false;
    if (readsTaggedAlone_) {
        choose(taggedView_);
        taggedView_.setRecords({ tagged_.pointers().begin(), tagged_.pointers().end() });
        opened = taggedView_.open();
    } else {
        choose(view_);
        opened = view_.open();
    }
    // Scanning without the filter would print records the report must not print.
    if (!opened) {
        ShowStandardMessage(36);
        frame_.OutcomeCode = Cancelled;
        endScan(ScanEnd::ViewFailed);
        return;
    }
    readNextAccepted();
    if (RecordVerdict == ScanOver) {
        frame_.OutcomeCode = Cancelled;
        endScan(readFailed_ ? ScanEnd::ReadFailed : ScanEnd::NothingToPrint);
        return;
    }
    if (!StartOutput())
        endScan(ScanEnd::PaperRefused);
}

// At least BatchPerTimerTick records a tick, more while the tick's time slice lasts.
void ReportProcedure::onTimer()
{
    for (TickSlice slice(BatchPerTimerTick); slice.more();) {
        const rt::RecordNumber record = def_.file->recordNumber();
        if (def_.computeFields)
            def_.computeFields();
        if (def_.detailAllowed && !def_.detailAllowed()) {
            frame_.OutcomeCode = Cancelled;
            endScan(ScanEnd::RecordRefused);
            return;
        }
        const int page = report_.printDetail();
        if (def_.afterPrint)
            if (PrintedRecordUpdate update = def_.afterPrint())
                updates_.add(record, page, std::move(update));
        readNextAccepted();
        if (RecordVerdict == ScanOver) {
            if (readFailed_) {
                frame_.OutcomeCode = Cancelled;
                endScan(ScanEnd::ReadFailed);
            } else {
                frame_.OutcomeCode = Completed;
                endScan(ScanEnd::Completed);
            }
            return;
        }
    }
}

void ReportProcedure::onCancel()
{
    if (ask(QStringLiteral("Question"), QStringLiteral("Are you sure you want to CANCEL this Report?"),
            rt::MessageIcon::Exclamation, rt::ButtonYes | rt::ButtonNo, rt::ButtonNo)
        != rt::ButtonYes)
        return;
    BatchPerTimerTick = 1;
    if (PreviewRequested && !PageFileQueue.empty()) {
        const int answer = ask(QStringLiteral("Question"),
            QStringLiteral("Report Cancellation Requested!| |Preview Report generated so far?"),
            rt::MessageIcon::Exclamation, rt::ButtonYes | rt::ButtonNo | rt::ButtonIgnore, rt::ButtonNo);
        if (answer == rt::ButtonIgnore)
            return;
        if (answer == rt::ButtonYes) {
            frame_.OutcomeCode = Completed;
            PartialPreviewRequested = 1;
            endScan(ScanEnd::PartialPreview);
            return;
        }
    }
    frame_.OutcomeCode = Cancelled;
    endScan(ScanEnd::Cancelled);
}

// Reads on until a record is to be printed or the scan is over.
void ReportProcedure::readNextAccepted()
{
    do {
        ReadNextRoutine();
        RecordTestRoutine();
    } while (RecordVerdict == SkipRecord);
}

void ReportProcedure::ReadNextRoutine()
{
    if (!readNext()) {
        const int error = rt::errorCode();
        if (readsTaggedAlone_ && error == rt::RecordNotAvailable) {
            // Past the last tag: those whose records went or the filter turned down count too.
            ScannedCount = std::int32_t(taggedView_.passed());
            showPercentage();
        }
        if (error != rt::RecordNotAvailable) {
            ShowStandardMessage(35, def_.fileText);
            readFailed_ = true;
        }
        frame_.OutcomeCode = Cancelled;
        return;
    }
    frame_.OutcomeCode = Completed;
    if (readsTaggedAlone_)
        ScannedCount = std::int32_t(taggedView_.passed());
    else
        ++ScannedCount;
    showPercentage();
}

bool ReportProcedure::readNext()
{
    return readsTaggedAlone_ ? taggedView_.next() : view_.next();
}

void ReportProcedure::showPercentage()
{
    if (PercentDone < 100) {
        // A file that grows during the scan never shows more than 100%.
        const std::int64_t percent = TotalToScan > 0 ? std::int64_t(ScannedCount) * 100 / TotalToScan : 0;
        PercentDone = std::uint8_t(std::min<std::int64_t>(percent, 100));
    }
    if (PercentDone != ProgressBarValue) {
        ProgressBarValue = PercentDone;
        window_.setText(ReportPercentText, percentCompletedText(PercentDone));
        window_.display();
    }
}

void ReportProcedure::RecordTestRoutine()
{
    if (frame_.OutcomeCode == Cancelled)
        RecordVerdict = ScanOver;
    else if (tagTest_ == 0)
        RecordVerdict = PrintRecord;
    else
        RecordVerdict = isTagged(RecordPointer(def_.file->recordNumber())) ? PrintRecord : SkipRecord;
}

bool ReportProcedure::isTagged(RecordPointer pointer) const
{
    return tagsInMemory_ ? tagged_.contains(pointer) : IsTagged(TagTableNumber(tagTest_), pointer) != 0;
}

// Once, at the first record to print; false when the report's stock cannot be printed here.
bool ReportProcedure::StartOutput()
{
    rt::Printers& printers = rt::Printers::instance();
    printers.setCopies(1);
    if (def_.stock != ReportStock::Plain && !LabelPageSetup())
        return false;
    // The engine takes its page set-up before output starts, so the report opens last.
    report_.open(printerPaper(printer()));
    // Pages bound for the printer are drawn as they are completed, while the scan goes on.
    if (rt::PrinterDevice* device = printer(); device && !PreviewRequested)
        PageFileQueue.drawAhead(device->drawAhead(PageFileQueue));
    ReportStarted = 1;
    if (printers.copies() != report_.copies())
        report_.setCopies(printers.copies());
    CopiesRequested = report_.copies();
    return true;
}

// The printer, paper and page from the chosen label definition; false after the "Sorry!"
// message when the printer does not have the paper or the labels do not fit on it. The
// definition's printer takes this job only: the program's printer stays, so a report on
// another thread keeps its own.
bool ReportProcedure::LabelPageSetup()
{
    const LabelStockPage page = labelStockPage();
    // A name no printer has leaves the printer in effect.
    if (!page.printerName.isEmpty())
        jobPrinter_ = rt::Printers::instance().named(page.printerName);
    rt::PrinterDevice* device = printer();
    const bool holdsHeight = def_.stock == ReportStock::Labels;
    QString refusal;
    if (!device || !rt::PrinterHasPaper(*device, page.paperCode))
        refusal = QStringLiteral("Sorry!||") + (device ? device->name() : QString())
            + QStringLiteral("||Does not support paper type: ") + page.paperName;
    else if (!labelsFit(page, report_.definition().detail.rect.height, holdsHeight))
        refusal = QStringLiteral("Sorry!||Label definition: ") + page.labelName
            + QStringLiteral("||The labels do not fit on the paper.");
    if (!refusal.isEmpty()) {
        ask(QStringLiteral("Problem!"), refusal, rt::MessageIcon::Exclamation, rt::ButtonOk, rt::ButtonOk);
        frame_.OutcomeCode = Cancelled;
        return false;
    }
    applyLabelStockPage(report_, page, holdsHeight);
    return true;
}

// The printer this job goes to: the label definition's, else the one in effect.
rt::PrinterDevice* ReportProcedure::printer()
{
    return jobPrinter_ ? jobPrinter_.get() : rt::Printers::instance().current();
}

void ReportProcedure::endScan(ScanEnd how)
{
    scanEnd_ = how;
    closing_ = true;
    window_.post(rt::EventKind::CloseWindow);
}

// The pages to the previewer or the printer; the printed records' changes once they are sent.
void ReportProcedure::output()
{
    const bool sent = PreviewRequested ? previewPages() : printPages();
    if (sent) {
        updates_.apply(*def_.file, def_.fileText, PageFileQueue.size());
    } else {
        updates_.clear();
        if (ReportStarted && def_.outputDiscarded)
            def_.outputDiscarded();
    }
}

// True when the previewed pages were printed.
bool ReportProcedure::previewPages()
{
    // Only a scan that ran to its end, or the pages so far on request, are previewed.
    if (scanEnd_ != ScanEnd::Completed && !PartialPreviewRequested)
        return false;
    report_.finish();
    if (PageFileQueue.empty()) {
        ask(QStringLiteral("NOTE..."), QStringLiteral("Nothing to Preview."), rt::MessageIcon::Information,
            rt::ButtonOk, rt::ButtonOk);
        return false;
    }
    report_.setCopies(CopiesRequested);
    PreviewTextFile = QStringLiteral("REPORT.TXT");
    const int answer = rt::ShowPreview(PageFileQueue, report_, { 100, rt::dataFilePath(PreviewTextFile) });
    frame_.OutcomeCode = answer == 0 ? Cancelled : answer;
    if (answer != rt::PreviewPrint)
        return false;
    rt::Printers& printers = rt::Printers::instance();
    const int printerCopies = printers.copies();
    printers.setCopies(report_.copies());
    rt::ApplyCopies(PageFileQueue, report_.copies());
    rt::RunPrintHelper(1);
    const bool sent = sendPages();
    printers.setCopies(printerCopies);
    rt::RunPrintHelper(0);
    return sent;
}

// True when the pages were printed. Only a scan that ran to its end prints: a cancelled run
// or one that failed prints nothing.
bool ReportProcedure::printPages()
{
    if (scanEnd_ != ScanEnd::Completed || !ReportStarted)
        return false;
    report_.finish();
    if (PageFileQueue.empty()) {
        ask(QStringLiteral("NOTE..."), QStringLiteral("Nothing to Print."), rt::MessageIcon::Information,
            rt::ButtonOk, rt::ButtonOk);
        return false;
    }
    rt::Printers& printers = rt::Printers::instance();
    CopiesRequested = printers.copies();
    printers.setCopies(report_.copies());
    rt::RunPrintHelper(1);
    rt::ApplyCopies(PageFileQueue, report_.copies());
    const bool sent = sendPages();
    rt::RunPrintHelper(0);
    return sent;
}

bool ReportProcedure::sendPages()
{
    rt::PrinterDevice* device = printer();
    const rt::PrintResult result = device ? device->print(PageFileQueue) : rt::PrintResult::Failed;
    if (result == rt::PrintResult::Printed)
        return true;
    frame_.OutcomeCode = Cancelled;
    // The user declined to name the PDF file: a print cancelled, not one that failed.
    if (result == rt::PrintResult::Cancelled)
        return false;
    ask(QStringLiteral("Problem!"),
        QStringLiteral("The report could not be printed on||") + (device ? device->name() : QString()),
        rt::MessageIcon::Exclamation, rt::ButtonOk, rt::ButtonOk);
    return false;
}

} // namespace shared
