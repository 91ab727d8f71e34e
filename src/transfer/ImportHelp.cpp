// IMPORTHELP: the viewer of "import.txt": its lines in a list, a search over them, and
// printing them as one job for as long as the viewer is open.
#include "transfer/Transfer.h"

#include "data/Globals.h"
#include "runtime/report/Printers.h"
#include "runtime/report/Report.h"
#include "runtime/storage/DataFolder.h"
#include "runtime/storage/ErrorState.h"
#include "runtime/ui/BusyCursor.h"
#include "runtime/ui/MessageBox.h"
#include "shared/procedure/ProcedureFrame.h"
#include "shared/procedure/ProcedureWindow.h"
#include "shared/procedure/StandardMessage.h"
#include "transfer/ImportHelpText.h"
#include "transfer/TextEncoding.h"
#include "transfer/TransferProgress.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <optional>
#include <vector>

namespace transfer {

namespace {

// The numbers follow the order in which viewerWindow adds its controls, the list first as 1.
// Adding or moving a control there means the same change here.
enum HelpControl : int {
    LineList = 1,
    PrintButton,
    FindButton,
    FindNextButton,
    CloseButton,
};

// Follows the order of searchWindow in the same way. The prompt, the option group and the radios
// are listed though no event code uses them, because they take numbers too: without them the Find
// button would not be 8.
enum SearchControl : int {
    FindPrompt = 1,
    FindEntry,
    WholeWordCheck,
    MatchCaseCheck,
    DirectionOption,
    UpRadio,
    DownRadio,
    SearchFindButton,
    SearchCancelButton,
};

const QString kHelpFileName = QStringLiteral("import.txt");
// Loaded lines are cut to this many characters, the same 255 as in the report's picture.
constexpr int LineWidth = 255;
constexpr int LeastBytesPerTick = 20000;

rt::WindowDef viewerWindow()
{
    using rt::ControlDef;
    rt::WindowDef w;
    w.name = QStringLiteral("IMPORTHELP$WINDOW");
    w.title = QStringLiteral("Import/Export Help");
    w.font = rt::FontDef { QStringLiteral("Arial"), 8 };
    w.size = rt::DluSize { 420, 220 };
    w.add(ControlDef::list({ rt::ListColumn { QString(), 1200 } })
              .font(rt::FontDef { QStringLiteral("Fixedsys"), 9 })
              .at(4, 4, 412, 192));
    w.add(ControlDef::button(QStringLiteral("&Print")).at(4, 202, 50, 14));
    w.add(ControlDef::button(QStringLiteral("&Find...")).at(60, 202, 50, 14));
    // Starts disabled; askAndSearch enables it once a search has been confirmed.
    w.add(ControlDef::button(QStringLiteral("Find Next")).disabled().at(116, 202, 50, 14));
    w.add(ControlDef::button(QStringLiteral("&Close")).at(366, 202, 50, 14));
    return w;
}

// A check box counts as ticked when its text is "1", and the direction holds the label of a radio,
// "Up" or "Down". searchWindow binds its controls to these strings, so the object has to outlive
// that window.
struct SearchSettings {
    QString text;
    QString wholeWord;
    QString matchCase;
    QString direction = QStringLiteral("Down");
};

rt::WindowDef searchWindow(SearchSettings& s)
{
    using rt::ControlDef;
    rt::WindowDef w;
    w.name = QStringLiteral("IMPORTHELP$SEARCHWINDOW");
    w.title = QStringLiteral("Searching Text...");
    w.font = rt::FontDef { QStringLiteral("MS Sans Serif"), 8 };
    w.size = rt::DluSize { 230, 70 };
    w.add(ControlDef::prompt(QStringLiteral("Find What:")).at(6, 8, 40, 10));
    w.add(ControlDef::entry(rt::bindText(s.text, QStringLiteral("SearchText"), 20)).at(50, 6, 110, 12));
    w.add(ControlDef::check(
        QStringLiteral("Match &Whole Word Only"), rt::bindText(s.wholeWord, QStringLiteral("WholeWord")))
              .at(6, 26, 100, 10));
    w.add(ControlDef::check(
        QStringLiteral("Match &Case"), rt::bindText(s.matchCase, QStringLiteral("MatchCase")))
              .at(6, 40, 100, 10));
    const int group = w.add(ControlDef::option(
        QStringLiteral("Direction"), rt::bindText(s.direction, QStringLiteral("Direction")))
                                .at(110, 22, 50, 40));
    w.add(ControlDef::radio(QStringLiteral("Up")).in(group).at(116, 34, 36, 10));
    w.add(ControlDef::radio(QStringLiteral("Down")).in(group).at(116, 46, 36, 10));
    w.add(ControlDef::button(QStringLiteral("Find")).isDefault().at(170, 6, 54, 14));
    w.add(ControlDef::button(QStringLiteral("Cancel")).at(170, 24, 54, 14));
    return w;
}

// The first occurrence of the text in the line, under the case and whole-word settings.
bool lineMatches(QString line, QString text, const SearchSettings& s)
{
    // Line and text are copies, so upper-casing them leaves the loaded lines alone. The positions
    // below refer to the upper-cased copy.
    if (s.matchCase != QLatin1String("1")) {
        line = line.toUpper();
        text = text.toUpper();
    }
    const qsizetype at = line.indexOf(text);
    if (at < 0)
        return false;
    if (s.wholeWord != QLatin1String("1"))
        return true;
    const qsizetype end = at + text.size();
    qsizetype lastNonBlank = line.size();
    while (lastNonBlank > 0 && line[lastNonBlank - 1] == u' ')
        --lastNonBlank;
    const bool startsWord = at == 0 || line[at - 1] == u' ';
    // The length test comes first, so line[end] is read only inside the line. Only a blank or the
    // end of the text closes a word: in "the file." a search for "file" ends at 8, where the point
    // stands, and is no whole word.
    const bool endsWord = end >= lastNonBlank || line[end] == u' ';
    return startsWord && endsWord;
}

// One opening of the viewer. The lines, the search settings, the selected line and the open report
// are members because separate button presses build on them.
class ImportHelp {
public:
    void run()
    {
        frame_.enter(shared::TakesRequest::No);
        shared::ProcedureWindow window(viewerWindow());
        rt::Window& w = window.window();
        // The private methods reach the viewer through this pointer, so it is set before the event
        // loop and cleared after it.
        w_ = &w;
        window.realize();
        while (rt::Event e = w.nextEvent()) {
            window.handle(e);
            if (e.kind == rt::EventKind::OpenWindow) {
                fillList();
                window.refresh();
            } else if (e.is(rt::EventKind::NewSelection, LineList)) {
                selectedLine_ = w.choice(LineList);
            } else if (e.is(rt::EventKind::Accepted, PrintButton)) {
                printLines();
            } else if (e.is(rt::EventKind::Accepted, FindButton)) {
                askAndSearch();
            } else if (e.is(rt::EventKind::Accepted, FindNextButton)) {
                search();
            } else if (e.is(rt::EventKind::Accepted, CloseButton)) {
                w.post(rt::EventKind::CloseWindow);
            }
        }
        // Nothing is sent to the printer while the viewer is open; the pages of all Print presses
        // go out here.
        endPrintJob();
        w_ = nullptr;
        frame_.leave();
        w.close();
    }

private:
    // --- loading ---------------------------------------------------------------------------
    void fillList()
    {
        data::Globals& g = data::globals();
        g.ImportHelpFileName = kHelpFileName;
        // The name is recorded only after a read, so a further OpenWindow event does not load the
        // file twice, while a failed load leaves it open to another try.
        if (loadedName_ == g.ImportHelpFileName)
            return;
        lines_.clear();
        const QString path = rt::dataFilePath(kHelpFileName);
        putShippedTextWhenMissing(path);
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            // Reached also when the text could not be put in place: a file that exists but will
            // not open is reported as access denied, otherwise as not found.
            rt::setError(QFileInfo::exists(path) ? rt::AccessDenied : rt::FileNotFound);
            w_->setEnabled(LineList, false);
            shared::ShowStandardMessage(26, kHelpFileName);
            return;
        }
        // An empty file exists, so the shipped text has not replaced it; the list is disabled and
        // the message shown instead.
        if (file.size() == 0) {
            w_->setEnabled(LineList, false);
            shared::ShowStandardMessage(28, kHelpFileName);
            return;
        }
        // Returns once the progress window has closed, so showLines gets the whole file, or the
        // part read before a confirmed cancel. Either counts as loaded.
        readLines(file);
        loadedName_ = kHelpFileName;
        showLines();
    }

    static void putShippedTextWhenMissing(const QString& path)
    {
        if (QFileInfo::exists(path))
            return;
        QFile file(path);
        // NewOnly makes the open fail if the file has appeared since the check, so an existing
        // text is never overwritten. A failure is not reported here, as fillList's own open
        // follows and does that.
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            file.write(shippedImportHelpText().toUtf8());
    }

    // Behind the "Reading File" window, a slice of at least 20000 bytes a tick.
    void readLines(QFile& file)
    {
        const std::int64_t size = file.size();
        std::int64_t bytesRead = 0;
        TransferProgress progress(
            QStringLiteral("IMPORTHELP"), QStringLiteral("Reading File"), QStringLiteral("ImportHelp"));
        rt::Window& w = progress.window();
        w.open();
        while (rt::Event e = w.nextEvent()) {
            if (e.kind == rt::EventKind::Timer) {
                const PacedTick tick(LeastBytesPerTick);
                const std::int64_t start = bytesRead;
                // The pace is judged by the bytes of this tick, not of the whole file, hence the
                // subtraction.
                while (!file.atEnd() && tick.goOn(bytesRead - start)) {
                    const QByteArray raw = file.readLine();
                    bytesRead += raw.size();
                    QString line = decodeDelimitedText(raw);
                    // Takes off LF and CR LF alike. A blank line becomes an empty string and still
                    // gets its row, which keeps rows and lines in step.
                    while (line.endsWith(u'\n') || line.endsWith(u'\r'))
                        line.chop(1);
                    lines_ << line.left(LineWidth);
                }
                progress.show(bytesRead, size);
                if (file.atEnd())
                    w.post(rt::EventKind::CloseWindow);
            } else if (e.is(rt::EventKind::Accepted, ProgressCancelButton)) {
                // The question can be declined, and reading then goes on with the next tick.
                if (shared::ShowStandardMessage(27, kHelpFileName) == rt::ButtonOk)
                    w.post(rt::EventKind::CloseWindow);
            }
        }
        w.close();
    }

    void showLines()
    {
        // Rows keep the order of lines_, so row n of the list is lines_[n - 1]; search() depends
        // on that.
        std::vector<QStringList> rows;
        rows.reserve(std::size_t(lines_.size()));
        for (const QString& l : lines_)
            rows.push_back({ l });
        w_->setRows(LineList, std::move(rows));
    }

    // --- search --------------------------------------------------------------------------
    void askAndSearch()
    {
        // Each search starts with an empty text, while the check boxes and the direction stay as
        // last set.
        settings_.text.clear();
        bool find = false;
        {
            // The enclosing block ends this window's life before search() runs and puts its own
            // questions over the viewer.
            shared::ProcedureWindow window(searchWindow(settings_));
            rt::Window& w = window.window();
            window.realize();
            while (rt::Event e = w.nextEvent()) {
                window.handle(e);
                if (e.is(rt::EventKind::Accepted, SearchFindButton)) {
                    settings_.text = w.contents(FindEntry);
                    find = true;
                    w.post(rt::EventKind::CloseWindow);
                } else if (e.is(rt::EventKind::Accepted, SearchCancelButton)) {
                    w.post(rt::EventKind::CloseWindow);
                }
            }
            w.close();
        }
        // Cancel also switches Find Next off after an earlier successful search, because the text
        // of that search was cleared above.
        w_->setEnabled(FindNextButton, find);
        if (find)
            search();
    }

    // From the selected line in the direction, asking at either end whether to go on from
    // the other; an empty search text finds nothing and asks nothing.
    void search()
    {
        const QString text = settings_.text.trimmed();
        if (text.isEmpty())
            return;
        rt::BusyCursor busy;
        const bool down = settings_.direction != QLatin1String("Up");
        const int count = int(lines_.size());
        // The line the user selected or the last search found: the list's own current row
        // on gaining the focus is no selection.
        int line = selectedLine_;
        for (;;) {
            line += down ? 1 : -1;
            if (line > count || line < 1) {
                if (shared::ShowStandardMessage(29, down ? QStringLiteral("Down") : QStringLiteral("Up"))
                    != rt::ButtonYes)
                    return;
                line = down ? 1 : count;
                // With no lines there is nothing to index, so the loop goes back to the question.
                if (count == 0)
                    continue;
            }
            if (lineMatches(lines_[line - 1], text, settings_)) {
                w_->setChoice(LineList, line);
                w_->select(LineList);
                // Stored here too, so the next search goes on from this line without depending on
                // a selection event.
                selectedLine_ = line;
                return;
            }
        }
    }

    // --- printing ------------------------------------------------------------------------
    void printLines()
    {
        rt::BusyCursor busy;
        // Only the first press opens a report. Later ones add to it, so two presses on 40 lines
        // give 80 details in one job.
        if (!report_) {
            rt::ReportDef def;
            def.name = QStringLiteral("IMPORTHELP$REPORT");
            def.area = rt::milsRect(500, 500, 7500, 10000);
            def.detail.at(0, 0, 7500, 170)
                .add(rt::ReportControl::string(
                    [this] { return rt::Value(printing_); }, QStringLiteral("@s255"))
                         .font(rt::FontDef { QStringLiteral("Fixedsys"), 9 })
                         .at(0, 0));
            report_.emplace(def);
            rt::PrinterDevice* printer = rt::Printers::instance().current();
            // The paper size is settled at the first press, from the printer current then, or
            // Letter when there is none.
            report_->open(rt::milsSizeOf(printer ? printer->defaultPaper() : QPageSize(QPageSize::Letter)));
        }
        for (const QString& l : lines_) {
            // The report's control reads this member through its callback while printDetail runs,
            // so it has to be set first.
            printing_ = l;
            report_->printDetail();
        }
        // Once true it stays true, whatever later presses add.
        printedAny_ = printedAny_ || !lines_.isEmpty();
    }

    void endPrintJob()
    {
        if (!report_)
            return;
        // The report is finished before its pages are handed over. One opened for an empty list
        // has no details and is dropped without being sent.
        report_->finish();
        if (printedAny_)
            rt::Printers::instance().send(report_->pages());
        report_.reset();
    }

    shared::ProcedureFrame frame_;
    rt::Window* w_ = nullptr;
    QStringList lines_;
    QString loadedName_;
    SearchSettings settings_;
    // Counted from 1 like the list's rows; 0 means that nothing has been selected or found yet.
    int selectedLine_ = 0;
    std::optional<rt::Report> report_;
    QString printing_;
    bool printedAny_ = false;
};

} // namespace

void IMPORTHELP()
{
    // A new object for each call, so the text is loaded afresh and no search or print job carries
    // over.
    ImportHelp().run();
}

} // namespace transfer
