/*
 * Reads a delimited text file line by line and adds a record to the data file for each line that
 * holds data. First the window pairs fields of the text with targets. Then OK runs the work behind
 * a progress window, inside one transaction that is committed or rolled back. The line reader's
 * position and ImportFieldText are shared state: ReadImportRecord moves to the next line,
 * NextImportField steps through its fields, and both phases rewind before they rely on the
 * position. fields_ and targets_ are filled before the window opens, and takers_ is derived from
 * them when the import starts.
 */
#include "transfer/RecordImport.h"

#include "runtime/storage/ErrorState.h"
#include "runtime/storage/Transaction.h"
#include "runtime/ui/MessageBox.h"
#include "shared/procedure/ProcedureFrame.h"
#include "shared/procedure/ProcedureWindow.h"
#include "shared/procedure/RequestCodes.h"
#include "transfer/AskPicture.h"
#include "transfer/FieldValues.h"
#include "transfer/LineFile.h"
#include "transfer/Transfer.h"
#include "transfer/TransferProgress.h"

#include <QStringList>
#include <vector>

namespace transfer {

namespace {

// Control numbers; the check import has no "Rec#" display, so its numbers after "&Next"
// are two lower.
struct ImportControls {
    explicit ImportControls(bool lineNumber)
    {
        // The numbers follow the order in which importWindow adds the controls, so a control added
        // there needs its number at the same place here. With the line number display, picture is
        // 6 and help 13; without it they are 4 and 11.
        int n = 4;
        if (lineNumber) {
            recLabel = n++;
            lineNumber_ = n++;
        }
        picture = n++;
        assign = n++;
        autoMap = n++;
        unassign = n++;
        header = n++;
        ok = n++;
        cancel = n++;
        help = n++;
    }
    int fields = 1, targets = 2, next = 3;
    // 0 means that the window has no such control; nextLine tests for it before it sets the text.
    int recLabel = 0, lineNumber_ = 0;
    int picture, assign, autoMap, unassign, header, ok, cancel, help;
};

// An import tick handles at least this many lines, even when its slice of time is already used up.
constexpr int LeastLinesPerTick = 25;
constexpr int ValueTextLength = 100;
// Reports beyond this number are counted but their text is dropped, which keeps the closing
// message to a bounded length.
constexpr int ListedReports = 100;

const QString kDefaultPicture = QStringLiteral("@S1000");
const QString kNumberPicture = QStringLiteral("@N30.9");

// One column of the text file as the window shows it. The value is a preview cut to
// ValueTextLength; the import itself takes the full text from ImportFieldText.
struct ImportField {
    QString name; // Field_1, ...
    QString value; // its text in the line shown
    QString picture;
};

// A target takes at most one import field, while several targets may name the same field. The
// pointer refers to the list in the definition, which must outlive the row.
struct TargetRow {
    const TransferField* field;
    int importField = -1; // index into the import fields; -1 unassigned
};

// Returns a shorter view of the same characters, so the text passed in must outlive the result.
// Text of blanks alone becomes empty.
QStringView withoutTrailingBlanks(QStringView s)
{
    while (!s.isEmpty() && s.back() == u' ')
        s.chop(1);
    return s;
}

// The check box is bound to headerFlag, so that string must live as long as the window. The name
// stays empty here because assignWindow builds it from the procedure.
rt::WindowDef importWindow(const ImportControls& c, QString& headerFlag, bool lineNumber)
{
    using rt::ControlDef;
    using rt::ListColumn;
    rt::WindowDef w;
    w.name = QString();
    w.title = QStringLiteral("Assign fields for Import...");
    w.font = rt::FontDef { QStringLiteral("MS Sans Serif"), 8 };
    w.size = rt::DluSize { 400, 222 };
    w.add(ControlDef::list(
        { ListColumn { QStringLiteral("Import Field"), 60 }, ListColumn { QStringLiteral("Picture"), 50 },
            ListColumn { QStringLiteral("Value"), 200 } })
              .at(6, 6, 232, 160));
    ListColumn mark { QStringLiteral("="), 10, rt::Align::Centre };
    w.add(ControlDef::list({ ListColumn { QStringLiteral("Target Field"), 80 }, mark,
                               ListColumn { QStringLiteral("Import Field"), 60 } })
              .at(244, 6, 150, 160));
    w.add(ControlDef::button(QStringLiteral("&Next")).at(6, 172, 40, 14));
    if (lineNumber) {
        w.add(ControlDef::string(QStringLiteral("Rec#")).at(50, 175, 18, 10));
        w.add(ControlDef::string(QStringLiteral("1")).at(70, 175, 24, 10));
    }
    w.add(ControlDef::button(QStringLiteral("&Picture")).at(100, 172, 44, 14));
    w.add(ControlDef::button(QStringLiteral("&Assign")).at(244, 172, 44, 14));
    w.add(ControlDef::button(QStringLiteral("A&uto")).at(297, 172, 44, 14));
    w.add(ControlDef::button(QStringLiteral("&Unassign")).at(350, 172, 44, 14));
    w.add(ControlDef::check(QStringLiteral("Strip &header record (field names)"),
        rt::bindText(headerFlag, QStringLiteral("HeaderFlag")))
              .at(6, 190, 160, 10));
    w.add(ControlDef::button(QStringLiteral("&OK")).isDefault().at(244, 202, 44, 14));
    w.add(ControlDef::button(QStringLiteral("&Cancel")).at(297, 202, 44, 14));
    w.add(ControlDef::button(QStringLiteral("Help")).at(350, 202, 44, 14));
    // Help is added last, so its number equals the count of controls. This catches a control
    // missing on one side, but not two that changed places.
    Q_ASSERT(w.count() == c.help);
    return w;
}

// Serves a single run: the counters and ending_ start from their initial values and are not reset
// between imports.
class RecordImport {
public:
    explicit RecordImport(const RecordImportDef& def)
        : def_(def)
        , c_(def.showsLineNumber)
    {
    }

    // A file that was picked is closed again whether or not its first line held any fields, and
    // the frame is left on every path. A file without a first record brings up no window.
    void run()
    {
        frame_.enter(shared::TakesRequest::No);
        frame_.acquire({ def_.file });
        if (PickImportFile(QString()) > 0) {
            fillTargets();
            if (readFirstLine()) {
                guessPictures();
                assignWindow();
            }
            CloseImportFile();
        }
        frame_.leave();
    }

private:
    // --- before the window -------------------------------------------------------------
    void fillTargets()
    {
        for (const TransferField& f : def_.targets)
            targets_.push_back({ &f });
    }

    // The first line fixes how many fields the import knows. A line with three fields gives
    // Field_1 to Field_3, and a fourth field on a later line is ignored.
    bool readFirstLine()
    {
        if (ReadImportRecord() == 0)
            return false;
        for (int n = 1; NextImportField() != 0; ++n)
            fields_.push_back({ QStringLiteral("Field_%1").arg(n), ImportFieldText.left(ValueTextLength),
                kDefaultPicture });
        return !fields_.empty();
    }

    // A field the second line holds without quotes is taken to be a number.
    void guessPictures()
    {
        // The second line is used because the first may be a header, whose names say nothing about
        // the kind of the data. With no second line the default pictures stay.
        if (ReadImportRecord() != 0) {
            for (ImportField& f : fields_) {
                const std::uint8_t shape = NextImportField();
                if (shape == 0)
                    break;
                if (shape == std::uint8_t(FieldShape::Unquoted))
                    f.picture = kNumberPicture;
            }
        }
        // Goes back and reads the first line again, so that the reader stands on the line whose
        // values are shown. Otherwise the first press of "&Next" would skip the second line.
        RewindImportFile(1);
        ReadImportRecord();
    }

    // --- the assigning window ----------------------------------------------------------
    void assignWindow()
    {
        rt::WindowDef def = importWindow(c_, headerFlag_, def_.showsLineNumber);
        def.name = def_.procedure + QStringLiteral("$WINDOW");
        shared::ProcedureWindow window(def);
        rt::Window& w = window.window();
        // The handlers below reach the window through w_, which is valid only until the loop ends.
        w_ = &w;
        window.realize();
        while (rt::Event e = w.nextEvent()) {
            window.handle(e);
            if (e.kind == rt::EventKind::OpenWindow) {
                showFields();
                showTargets();
                w.setChoice(c_.fields, fields_.empty() ? 0 : 1);
                w.select(c_.fields);
            } else if (e.is(rt::EventKind::NewSelection, c_.fields)) {
                followToTarget();
            } else if (e.is(rt::EventKind::NewSelection, c_.targets)) {
                followToField();
            } else if (e.is(rt::EventKind::Accepted, c_.next)) {
                nextLine();
            } else if (e.is(rt::EventKind::Accepted, c_.picture)) {
                askPicture();
            } else if (e.is(rt::EventKind::Accepted, c_.assign)) {
                assign();
            } else if (e.is(rt::EventKind::Accepted, c_.autoMap)) {
                autoMap();
            } else if (e.is(rt::EventKind::Accepted, c_.unassign)) {
                unassign();
            } else if (e.is(rt::EventKind::Accepted, c_.ok)) {
                if (okToImport()) {
                    // The close is posted before the import but taken from the queue only after
                    // importRecords returns, so this window stays behind the progress window and
                    // then goes away.
                    w.post(rt::EventKind::CloseWindow);
                    importRecords();
                }
            } else if (e.is(rt::EventKind::Accepted, c_.cancel)) {
                w.post(rt::EventKind::CloseWindow);
            } else if (e.is(rt::EventKind::Accepted, c_.help)) {
                IMPORTHELP();
                window.refresh();
            }
        }
        w_ = nullptr;
        w.close();
    }

    void showFields()
    {
        std::vector<QStringList> rows;
        for (const ImportField& f : fields_)
            rows.push_back({ f.name, kindText(f.picture, true), f.value });
        // The choice is read before the rows are replaced and set again afterwards, so that a
        // refresh leaves the user on the same row.
        const int chosen = w_->choice(c_.fields);
        w_->setRows(c_.fields, std::move(rows));
        w_->setChoice(c_.fields, chosen);
    }

    QStringList targetRow(const TargetRow& t) const
    {
        const bool assigned = t.importField >= 0;
        return { QString::fromUtf16(t.field->name), assigned ? QStringLiteral("=") : QString(),
            assigned ? fields_[std::size_t(t.importField)].name : QString() };
    }

    void showTargets()
    {
        std::vector<QStringList> rows;
        for (const TargetRow& t : targets_)
            rows.push_back(targetRow(t));
        const int chosen = w_->choice(c_.targets);
        w_->setRows(c_.targets, std::move(rows));
        w_->setChoice(c_.targets, chosen);
    }

    // The list counts its rows from 1 and the vectors from 0: choice 3 is index 2, and no choice
    // (0) becomes -1, which callers must test for.
    int chosenField() const { return w_->choice(c_.fields) - 1; }
    int chosenTarget() const { return w_->choice(c_.targets) - 1; }

    void followToTarget()
    {
        const int field = chosenField();
        // The test for field >= 0 matters because unassigned targets hold -1 too: with nothing
        // chosen they would all match. When several targets take the field, the first one is
        // chosen; when none does, the choice stays.
        for (std::size_t i = 0; i < targets_.size(); ++i)
            if (field >= 0 && targets_[i].importField == field) {
                w_->setChoice(c_.targets, int(i) + 1);
                return;
            }
    }

    void followToField()
    {
        const int target = chosenTarget();
        if (target >= 0 && targets_[std::size_t(target)].importField >= 0)
            w_->setChoice(c_.fields, targets_[std::size_t(target)].importField + 1);
    }

    // At the end of the file the last line stays on view and the button is disabled. The lines
    // passed here are not lost to the import, which rewinds before it starts.
    void nextLine()
    {
        if (ReadImportRecord() == 0) {
            w_->setEnabled(c_.next, false);
            return;
        }
        ++lineNumber_;
        for (ImportField& f : fields_) {
            if (NextImportField() == 0)
                break;
            f.value = ImportFieldText.left(ValueTextLength);
        }
        // "A&uto" reads the names of the first line only.
        w_->setEnabled(c_.autoMap, false);
        if (c_.lineNumber_ != 0)
            w_->setText(c_.lineNumber_, QString::number(lineNumber_));
        showFields();
        w_->select(c_.fields);
    }

    void askPicture()
    {
        const int field = chosenField();
        if (field >= 0) {
            const QString answer = IMPORTEXPORT_ASKPICTURE(fields_[std::size_t(field)].picture);
            // A blank answer keeps the picture the field had.
            if (!answer.trimmed().isEmpty()) {
                fields_[std::size_t(field)].picture = cleanPicture(answer);
                showFields();
            }
        }
        w_->select(c_.fields);
    }

    // Replaces whatever field the target had before. The field itself stays free for other
    // targets, so one value can fill several of them.
    void assign()
    {
        const int field = chosenField();
        const int target = chosenTarget();
        if (field >= 0 && target >= 0) {
            targets_[std::size_t(target)].importField = field;
            w_->setRow(c_.targets, target + 1, targetRow(targets_[std::size_t(target)]));
        }
        w_->select(c_.targets);
    }

    // Maps each unassigned target to the first field whose text in the line shown is its
    // name, and gives that field the picture the export writes the target with, so a file
    // exported with its header comes back as it went out.
    void autoMap()
    {
        for (TargetRow& t : targets_) {
            // An assignment made by hand is left as it is.
            if (t.importField >= 0)
                continue;
            const QString name = QString::fromUtf16(t.field->name);
            for (std::size_t i = 0; i < fields_.size(); ++i) {
                // The match is exact, including case, apart from trailing blanks. If the third
                // field shows "MAI:FirstName  ", the target MAI:FirstName gets importField 2.
                if (withoutTrailingBlanks(fields_[i].value) != name)
                    continue;
                t.importField = int(i);
                // A target that the export list lacks leaves the field with the picture it already
                // had.
                if (const TransferField* out = findField(def_.exportFields, name))
                    fields_[i].picture = QString::fromUtf16(out->picture);
                break;
            }
        }
        // The names were taken from the first line, so that line has to be skipped as a header
        // when the records are read.
        headerFlag_ = QStringLiteral("1");
        showFields();
        showTargets();
        w_->display();
    }

    void unassign()
    {
        const int target = chosenTarget();
        if (target >= 0) {
            targets_[std::size_t(target)].importField = -1;
            w_->setRow(c_.targets, target + 1, targetRow(targets_[std::size_t(target)]));
        }
        w_->select(c_.targets);
    }

    // One assigned target is enough; the others stay empty in the added records.
    bool okToImport()
    {
        for (const TargetRow& t : targets_)
            if (t.importField >= 0)
                return true;
        rt::showMessage({ QStringLiteral("No Fields Selected for Import!"),
            QStringLiteral("You must select one or more fields to import."), rt::MessageIcon::Information,
            rt::ButtonOk, rt::ButtonOk });
        w_->select(c_.fields);
        return false;
    }

    // --- the import ----------------------------------------------------------------------
    enum class Ending { Running, Completed, Cancelled, AddFailed };

    // The order matters: the transaction begins before beforeImport and the first add, and once it
    // has begun, finishTransaction must end it. When it can't begin, the error is shown and
    // nothing else runs, not even the closing report.
    void importRecords()
    {
        // Each import field's targets, in target-list order.
        takers_.assign(fields_.size(), {});
        for (const TargetRow& t : targets_)
            if (t.importField >= 0)
                takers_[std::size_t(t.importField)].push_back(&t);
        if (!rt::beginTransaction(*def_.file, 2)) {
            showAddError();
            return;
        }
        if (def_.beforeImport)
            def_.beforeImport();
        runProgressWindow();
        finishTransaction();
        reportEnd();
    }

    void runProgressWindow()
    {
        TransferProgress progress(def_.procedure, QStringLiteral("Importing Records"), QString());
        rt::Window& w = progress.window();
        w.open();
        while (rt::Event e = w.nextEvent()) {
            if (e.kind == rt::EventKind::OpenWindow) {
                // "&Next" may have moved the reader on, so the import starts again from the top.
                RewindImportFile(1);
                if (headerFlag_ == QLatin1String("1"))
                    ReadImportRecord();
                // Remembered so that blank lines around the header don't count as skipped. If 2
                // were counted up to here and 5 at the end, the report says 3.
                headerBlankLines_ = importRecordInfo().blankLinesSkipped;
                // One record is read ahead: importLine expects a line to be waiting and fetches
                // the next one itself. A file with no data lines ends here as Completed with
                // nothing added.
                if (ReadImportRecord() == 0)
                    end(w, Ending::Completed);
            } else if (e.kind == rt::EventKind::Timer && ending_ == Ending::Running) {
                const PacedTick tick(LeastLinesPerTick);
                // The ending is tested on each turn, because importLine can finish or fail in the
                // middle of a tick and must not be called again after that.
                for (int done = 0; ending_ == Ending::Running && tick.goOn(done); ++done)
                    importLine(w);
                progress.show(importRecordInfo().charactersRead, importRecordInfo().totalCharacters);
                if (ending_ == Ending::Completed)
                    progress.completed();
            } else if (e.is(rt::EventKind::Accepted, ProgressCancelButton) && ending_ == Ending::Running) {
                end(w, Ending::Cancelled);
            }
        }
        if (ending_ == Ending::Running)
            ending_ = Ending::Cancelled; // closed by its close box
        w.close();
    }

    // Leaving Running at once stops the timer work, although the window closes only when the
    // posted event is handled. The checks for Running also keep a late press of Cancel from
    // replacing Completed.
    void end(rt::Window& w, Ending ending)
    {
        ending_ = ending;
        w.post(rt::EventKind::CloseWindow);
    }

    // Turns the line already read into one record, adds it and reads the next line.
    void importLine(rt::Window& w)
    {
        const ImportRecordInfo& info = importRecordInfo();
        // Empties the buffer so that targets without a field, or beyond the end of a short line,
        // don't carry over the previous record's values.
        def_.file->clear();
        for (std::size_t i = 0; i < fields_.size(); ++i) {
            // Called for unassigned fields too, since each call moves one field along the line;
            // skipping one would shift the values after it.
            if (NextImportField() == 0)
                break;
            // Bad quoting is only reported; the text that was read still goes to the field's
            // targets and the record is still added.
            if (info.badQuoting)
                report(info.line, fields_[i].name, QStringLiteral("the quotes do not close as they should"));
            for (const TargetRow* t : takers_[i])
                if (!importInto(t->field->where, ImportFieldText, fields_[i].picture))
                    report(info.line, fields_[i].name,
                        QStringLiteral("\"%1\" into %2 was stored as 0")
                            .arg(ImportFieldText.left(30), QString::fromUtf16(t->field->name)));
        }
        // Runs after the fields are filled and before the add, so that it can still change the
        // record. A true result counts it as adjusted.
        if (def_.beforeAdd && def_.beforeAdd())
            ++adjusted_;
        if (!def_.file->add()) {
            // Shown directly after the failed add, because the message takes its code and text
            // from the current error state.
            showAddError();
            end(w, Ending::AddFailed);
            return;
        }
        ++added_;
        if (ReadImportRecord() == 0)
            end(w, Ending::Completed);
    }

    void report(std::int64_t line, const QString& field, const QString& what)
    {
        // Field name and text go in with one two-argument call, so a "%3" inside text from the
        // file is not taken for a place marker.
        if (++reported_ <= ListedReports)
            reports_ << QStringLiteral("Line %1, %2: %3").arg(line).arg(field, what);
    }

    void showAddError()
    {
        rt::showMessage({ def_.addErrorCaption,
            QStringLiteral("Error #%1 - %2").arg(rt::errorCode()).arg(rt::errorState().text.trimmed()),
            rt::MessageIcon::Stop, rt::ButtonOk, rt::ButtonOk });
    }

    // Completed: kept. Stopped early: the user keeps or undoes what was added.
    void finishTransaction()
    {
        // A completed import with 120 records is kept without a question. One cancelled after 40
        // records asks, and one that added none is rolled back silently.
        bool keep = ending_ == Ending::Completed && added_ > 0;
        if (ending_ != Ending::Completed && added_ > 0) {
            const int answer = rt::showMessage({ QStringLiteral("Import Stopped"),
                QStringLiteral("The import stopped after adding %1 records.\nDo you want to keep them?  "
                               "No takes them out again.")
                    .arg(added_),
                rt::MessageIcon::Question, rt::ButtonYes | rt::ButtonNo, rt::ButtonYes });
            keep = answer == rt::ButtonYes;
        }
        // A commit that fails is shown and then treated like an undo, so the rollback below still
        // runs.
        if (keep && !rt::commitTransaction()) {
            showAddError();
            keep = false;
        }
        if (!keep) {
            rt::rollbackTransaction();
            // The closing report must not claim records that were taken out again.
            added_ = 0;
        }
        // The outcome tells the caller that records were added and kept; in the other cases it is
        // left untouched.
        if (keep)
            frame_.OutcomeCode = shared::Completed;
    }

    void reportEnd()
    {
        const std::int64_t skipped = importRecordInfo().blankLinesSkipped - headerBlankLines_;
        QString text = QStringLiteral("Lines added: %1\nLines skipped: %2\nValues reported: %3")
                           .arg(added_)
                           .arg(skipped)
                           .arg(reported_);
        if (adjusted_ > 0 && !def_.beforeAddReport.isEmpty())
            text += u'\n' + def_.beforeAddReport.arg(adjusted_);
        if (!reports_.isEmpty())
            text += QStringLiteral("\n\n") + reports_.join(u'\n');
        // With 130 reports, 100 are listed and this line says "(and 30 more)".
        if (reported_ > ListedReports)
            text += QStringLiteral("\n(and %1 more)").arg(reported_ - ListedReports);
        rt::showMessage({ QStringLiteral("Import Finished"), text,
            reported_ > 0 ? rt::MessageIcon::Exclamation : rt::MessageIcon::Information, rt::ButtonOk,
            rt::ButtonOk });
    }

    // Held by reference, so the definition must outlive the import.
    const RecordImportDef& def_;
    ImportControls c_;
    shared::ProcedureFrame frame_;
    rt::Window* w_ = nullptr;
    std::vector<ImportField> fields_;
    std::vector<TargetRow> targets_;
    // Indexed like fields_. The pointers lead into targets_, which must not grow while they are in
    // use.
    std::vector<std::vector<const TargetRow*>> takers_;
    QString headerFlag_;
    // Counts the lines shown in the assigning window, not those imported.
    std::int64_t lineNumber_ = 1;
    std::int64_t headerBlankLines_ = 0;
    Ending ending_ = Ending::Running;
    std::int64_t added_ = 0;
    std::int64_t reported_ = 0;
    std::int64_t adjusted_ = 0;
    QStringList reports_;
};

} // namespace

void runRecordImport(const RecordImportDef& def)
{
    RecordImport(def).run();
}

} // namespace transfer
