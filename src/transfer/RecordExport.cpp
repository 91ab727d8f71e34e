/*
 * Lets the user build an ordered list of fields and then writes one line per client or check
 * record to a delimited text file. EXPORT and EXPORTCHECK fill a RecordExportDef, and
 * runRecordExport() takes a RecordExport object through the choosing window and, still inside its
 * OK event, through a progress window driven by timer events. Both lists are drawn from vectors of
 * rows, so code changes the vector first and then calls show(). The progress loop leaves its
 * result in ending_, which decides whether the file is kept. Lines go through the one shared line
 * of LineFile: clear, append each field, write.
 */
#include "transfer/RecordExport.h"

#include "data/Catalogue.h"
#include "runtime/storage/ErrorState.h"
#include "runtime/storage/View.h"
#include "runtime/ui/ListControl.h"
#include "runtime/ui/MessageBox.h"
#include "shared/procedure/ProcedureFrame.h"
#include "shared/procedure/ProcedureWindow.h"
#include "shared/procedure/RequestCodes.h"
#include "shared/procedure/StandardMessage.h"
#include "shared/tags/TagFile.h"
#include "shared/tags/TaggedPointers.h"
#include "transfer/AskPicture.h"
#include "transfer/FieldValues.h"
#include "transfer/LineFile.h"
#include "transfer/Transfer.h"
#include "transfer/TransferProgress.h"

#include <QMouseEvent>
#include <QStringList>
#include <QTableView>
#include <algorithm>
#include <limits>
#include <vector>

namespace transfer {

namespace {

// The numbers follow the order of the add() calls in exportWindow(), counted from 1; a control put
// in at one place must be put in at the same place in the other.
enum ExportControl : int {
    AllFieldsList = 1,
    AddButton,
    RemoveButton,
    ShiftUpButton,
    ShiftDownButton,
    PictureButton,
    ExportFieldsList,
    PicturePrompt,
    PictureKindText,
    HeaderCheck,
    OkButton,
    CancelButton,
    HelpButton,
};

// The field pointer also serves as the row's identity when addMarked() looks for duplicates. The
// picture is the row's own copy, so changing it leaves the field's default alone. The mark is
// separate from the list's current row: many rows can be marked, one is current.
struct ExportRow {
    const TransferField* field;
    QString picture;
    bool marked = false;
};

// The keys that mark rows; the list moves its own row for the others.
const std::vector<int> kMarkingKeys = [] {
    // Each code is a key combined with its modifiers, the form markByKey() takes apart again. A
    // key added here needs a case there, or it only marks the range up to the current row.
    const int shift = int(Qt::ShiftModifier);
    const int control = int(Qt::ControlModifier);
    return std::vector<int> { Qt::Key_Space, Qt::Key_Control | control, Qt::Key_Shift | shift,
        Qt::Key_Up | shift, Qt::Key_Down | shift, Qt::Key_PageUp | shift, Qt::Key_PageDown | shift,
        Qt::Key_Home | shift, Qt::Key_End | shift, Qt::Key_Home | shift | control,
        Qt::Key_End | shift | control };
}();

// The check box is bound to headerFlag by reference, so that string must outlive the window built
// from this definition.
rt::WindowDef exportWindow(QString& headerFlag)
{
    using rt::ControlDef;
    using rt::ListColumn;
    rt::WindowDef w;
    w.title = QStringLiteral("Choose Fields for Export...");
    w.font = rt::FontDef { QStringLiteral("MS Sans Serif"), 8 };
    w.size = rt::DluSize { 300, 214 };
    const ListColumn mark { QString(), 8, rt::Align::Centre };
    w.add(ControlDef::list({ mark, ListColumn { QStringLiteral("All Fields"), 100 } }).at(6, 6, 114, 170));
    w.add(ControlDef::button(QStringLiteral("&Add ->")).at(128, 20, 44, 14));
    w.add(ControlDef::button(QStringLiteral("&Remove")).at(128, 40, 44, 14));
    w.add(ControlDef::button(QStringLiteral("Shift &Up")).at(128, 70, 44, 14));
    w.add(ControlDef::button(QStringLiteral("Shift &Down")).at(128, 90, 44, 14));
    w.add(ControlDef::button(QStringLiteral("&Picture")).at(128, 120, 44, 14));
    w.add(
        ControlDef::list({ mark, ListColumn { QStringLiteral("Export Fields"), 100 } }).at(180, 6, 114, 170));
    w.add(ControlDef::string(QStringLiteral("Picture")).at(126, 140, 52, 10));
    // Starts blank; showPictureKind() fills it for the current export row.
    w.add(ControlDef::string(QString()).at(126, 152, 52, 20));
    w.add(ControlDef::check(QStringLiteral("Include &header record with field names"),
        rt::bindText(headerFlag, QStringLiteral("HeaderFlag")))
              .at(6, 180, 180, 10));
    w.add(ControlDef::button(QStringLiteral("&OK")).isDefault().at(132, 194, 50, 14));
    w.add(ControlDef::button(QStringLiteral("&Cancel")).at(188, 194, 50, 14));
    w.add(ControlDef::button(QStringLiteral("Help")).at(244, 194, 50, 14));
    return w;
}

// The keys held with the last mouse press on a list: the click's own, which the window
// system's present state need not be any more once the event is handled.
class ClickModifiers : public QObject {
public:
    void watch(rt::Window& w, int list)
    {
        // Mouse presses on an item view arrive at its viewport, so the filter sits there and not
        // on the view. The cast relies on the control being a list.
        static_cast<rt::ListControl*>(w.widget(list))->view()->viewport()->installEventFilter(this);
    }
    Qt::KeyboardModifiers last() const { return last_; }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        // The filter sees the press before the list does, so last_ is already set when the
        // resulting selection event is handled.
        if (e->type() == QEvent::MouseButtonPress)
            last_ = static_cast<QMouseEvent*>(e)->modifiers();
        // False lets the press go on to the list, which still has to move its row.
        return false;
    }

private:
    Qt::KeyboardModifiers last_;
};

class RecordExport {
public:
    // The definition is kept by reference and must live as long as this object.
    explicit RecordExport(const RecordExportDef& def)
        : def_(def)
    {
    }

    void run()
    {
        frame_.enter(shared::TakesRequest::No);
        frame_.acquire({ &data::TAGFILE, def_.file });
        for (const TransferField& f : def_.fields)
            all_.push_back({ &f, QString::fromUtf16(f.picture) });
        // Decided once, before the window opens: one tag is enough to limit the export to tagged
        // records. The tags themselves are loaded only when the export starts.
        taggedOnly_ = shared::FirstTaggedPointer(def_.tagTable) != 0;
        if (taggedOnly_)
            shared::tagfile::releaseWalk(); // one tag was all the question needed

        chooseFields();
        frame_.leave();
    }

private:
    // --- the choosing window --------------------------------------------------------------
    void chooseFields()
    {
        rt::WindowDef def = exportWindow(headerFlag_);
        def.name = def_.procedure + QStringLiteral("$WINDOW");
        shared::ProcedureWindow window(def);
        rt::Window& w = window.window();
        // The helper methods reach the window through w_, so they may be called only between here
        // and the reset to nullptr after the loop.
        w_ = &w;
        window.realize();
        while (rt::Event e = w.nextEvent()) {
            window.handle(e);
            if (e.kind == rt::EventKind::OpenWindow) {
                w.setAlertKeys(AllFieldsList, kMarkingKeys);
                w.setAlertKeys(ExportFieldsList, kMarkingKeys);
                clicks_.watch(w, AllFieldsList);
                clicks_.watch(w, ExportFieldsList);
                show(AllFieldsList);
                show(ExportFieldsList);
                w.setChoice(AllFieldsList, 1);
                w.select(AllFieldsList);
            } else if (e.kind == rt::EventKind::NewSelection && isList(e.control)) {
                // Only a left click marks here; a selection moved by other means just updates the
                // picture text, and the marking keys come in as AlertKey events.
                if (e.key == rt::KeyMouseLeft)
                    markByClick(e.control);
                showPictureKind();
            } else if (e.kind == rt::EventKind::AlertKey && isList(e.control)) {
                markByKey(e.control, e.key);
                showPictureKind();
            } else if (e.is(rt::EventKind::Accepted, AddButton)) {
                addMarked();
            } else if (e.is(rt::EventKind::Accepted, RemoveButton)) {
                removeMarked();
            } else if (e.is(rt::EventKind::Accepted, ShiftUpButton)) {
                shift(-1);
            } else if (e.is(rt::EventKind::Accepted, ShiftDownButton)) {
                shift(1);
            } else if (e.is(rt::EventKind::Accepted, PictureButton)) {
                askPicture();
            } else if (e.is(rt::EventKind::Accepted, OkButton)) {
                if (okToExport()) {
                    // The close is queued before the export runs, so this window goes away
                    // whatever follows, also when the file dialog is cancelled.
                    w.post(rt::EventKind::CloseWindow);
                    exportRecords();
                }
            } else if (e.is(rt::EventKind::Accepted, CancelButton)) {
                w.post(rt::EventKind::CloseWindow);
            } else if (e.is(rt::EventKind::Accepted, HelpButton)) {
                IMPORTHELP();
                window.refresh();
            }
        }
        w_ = nullptr;
        w.close();
    }

    static bool isList(int control) { return control == AllFieldsList || control == ExportFieldsList; }
    // Any number other than AllFieldsList means the export list here and in anchorOf(), hence the
    // isList() tests before events get this far.
    std::vector<ExportRow>& rowsOf(int list) { return list == AllFieldsList ? all_ : chosen_; }
    int& anchorOf(int list) { return list == AllFieldsList ? allAnchor_ : chosenAnchor_; }

    void show(int list)
    {
        std::vector<QStringList> rows;
        for (const ExportRow& r : rowsOf(list))
            rows.push_back(
                { r.marked ? QStringLiteral("\u2713") : QString(), QString::fromUtf16(r.field->name) });
        // The current row is read before the rows are replaced and then limited to the new count:
        // row 5 of a list cut to 3 rows becomes 3, and an empty list gives 0, no row.
        const int current = w_->choice(list);
        w_->setRows(list, std::move(rows));
        w_->setChoice(list, std::min(current, int(rowsOf(list).size())));
    }

    void showPictureKind()
    {
        const int row = w_->choice(ExportFieldsList);
        // List rows count from 1 and the vector from 0; row 0 means none is current and blanks the
        // text.
        w_->setText(
            PictureKindText, row >= 1 ? kindText(chosen_[std::size_t(row - 1)].picture, false) : QString());
    }

    void markOnly(int list, int row)
    {
        std::vector<ExportRow>& rows = rowsOf(list);
        for (std::size_t i = 0; i < rows.size(); ++i)
            rows[i].marked = int(i) + 1 == row;
        // The anchor is where a later Shift range starts.
        anchorOf(list) = row;
    }

    void toggle(int list, int row)
    {
        // The row must lie between 1 and the row count; the callers rule out 0.
        rowsOf(list)[std::size_t(row - 1)].marked = !rowsOf(list)[std::size_t(row - 1)].marked;
        anchorOf(list) = row;
    }

    void markRange(int list, int row)
    {
        // The anchor stays put, so repeated Shift moves stretch or shrink one range: with anchor
        // 3, going to row 6 marks 3 to 6, and then going to row 4 leaves 3 to 4. Marks outside the
        // range are cleared. Without an anchor the row is marked alone and becomes the anchor.
        const int anchor = anchorOf(list);
        if (anchor == 0) {
            markOnly(list, row);
            return;
        }
        std::vector<ExportRow>& rows = rowsOf(list);
        for (std::size_t i = 0; i < rows.size(); ++i)
            rows[i].marked = int(i) + 1 >= std::min(anchor, row) && int(i) + 1 <= std::max(anchor, row);
    }

    void markByClick(int list)
    {
        const int row = w_->choice(list);
        if (row < 1)
            return;
        const Qt::KeyboardModifiers mods = clicks_.last();
        // Shift is tested first, so a click with both Shift and Ctrl marks a range.
        if (mods & Qt::ShiftModifier)
            markRange(list, row);
        else if (mods & Qt::ControlModifier)
            toggle(list, row);
        else
            markOnly(list, row);
        afterMarking(list, row);
    }

    void markByKey(int list, int key)
    {
        const int count = int(rowsOf(list).size());
        int row = w_->choice(list);
        if (count == 0)
            return;
        // Strips the modifier bits, so that Shift+Home and Ctrl+Shift+Home take the same case.
        const int bare = key & ~int(Qt::KeyboardModifierMask);
        if (bare == Qt::Key_Space || bare == Qt::Key_Control) {
            if (row >= 1)
                toggle(list, row);
        } else {
            // A page is one row less than fits, so one row stays in view: with 14 rows fitting the
            // step is 13. It is never less than 1.
            const int page = std::max(1, w_->rowsThatFit(list) - 1);
            switch (bare) {
            case Qt::Key_Up:
                row = row - 1;
                break;
            case Qt::Key_Down:
                row = row + 1;
                break;
            case Qt::Key_PageUp:
                row = row - page;
                break;
            case Qt::Key_PageDown:
                row = row + page;
                break;
            case Qt::Key_Home:
                row = 1;
                break;
            case Qt::Key_End:
                row = count;
                break;
            // Shift pressed alone ends up here with the row unchanged. With no anchor yet,
            // markRange() then makes the current row the anchor, so a following Shift+Down from
            // row 3 marks 3 and 4.
            default:
                break;
            }
            // Brings steps past either end back into the list, and a missing current row to 1. The
            // early return for an empty list matters here, as std::clamp needs a lower bound not
            // above the upper one.
            row = std::clamp(row, 1, count);
            markRange(list, row);
        }
        if (row >= 1)
            afterMarking(list, row);
    }

    void afterMarking(int list, int row)
    {
        // show() puts the former current row back, so the new one has to be set after it.
        show(list);
        w_->setChoice(list, row);
        w_->select(list);
    }

    void focusAfterChange()
    {
        w_->select(chosen_.empty() ? AllFieldsList : ExportFieldsList);
        w_->display();
    }

    void addMarked()
    {
        for (const ExportRow& r : all_) {
            if (!r.marked)
                continue;
            // A field is exported at most once: one that is already in the list keeps its place
            // and picture and is only marked. New ones go to the end in the order of "All Fields",
            // not of clicking; with B chosen and A and B marked, the result is B, A.
            auto there = std::find_if(
                chosen_.begin(), chosen_.end(), [&](const ExportRow& c) { return c.field == r.field; });
            if (there != chosen_.end())
                there->marked = true;
            else
                chosen_.push_back({ r.field, QString::fromUtf16(r.field->picture), true });
        }
        show(ExportFieldsList);
        // After the first add the export list has no current row yet, and "Picture" and the shift
        // buttons work on the current row.
        if (w_->choice(ExportFieldsList) == 0 && !chosen_.empty())
            w_->setChoice(ExportFieldsList, 1);
        showPictureKind();
        focusAfterChange();
    }

    void removeMarked()
    {
        int row = w_->choice(ExportFieldsList);
        int newRow = row;
        // Runs from the end so that erasing a row does not renumber those still to be looked at.
        for (int i = int(chosen_.size()); i >= 1; --i) {
            if (!chosen_[std::size_t(i - 1)].marked)
                continue;
            // Each removal above the current row moves it up by one, and removing the row itself
            // moves to the one before. With row 4 current and 2 and 4 marked, newRow goes 4, 3, 2,
            // which is the former row 3.
            if (i < row || (i == row && newRow > 1))
                --newRow;
            chosen_.erase(chosen_.begin() + (i - 1));
        }
        // The anchor is a row number, and the rows have just been renumbered.
        chosenAnchor_ = 0;
        show(ExportFieldsList);
        // newRow can reach 0, for example with row 2 current and 1 and 2 marked, so it is brought
        // back to 1 while rows remain.
        w_->setChoice(ExportFieldsList, chosen_.empty() ? 0 : std::clamp(newRow, 1, int(chosen_.size())));
        showPictureKind();
        focusAfterChange();
    }

    void shift(int by)
    {
        const int row = w_->choice(ExportFieldsList);
        const int to = row + by;
        // Moves the current row, not the marked ones. The test of row is needed as well as that of
        // its target: with no current row, shifting down would give target 1 and an index of -1.
        // At either end nothing moves.
        if (row >= 1 && to >= 1 && to <= int(chosen_.size())) {
            std::swap(chosen_[std::size_t(row - 1)], chosen_[std::size_t(to - 1)]);
            show(ExportFieldsList);
            w_->setChoice(ExportFieldsList, to);
        }
        w_->select(ExportFieldsList);
    }

    void askPicture()
    {
        const int row = w_->choice(ExportFieldsList);
        // With no current row the press only selects something to work on; the picture is asked
        // for at the next press.
        if (row < 1) {
            if (chosen_.empty())
                w_->select(AllFieldsList);
            else
                w_->setChoice(ExportFieldsList, 1);
            showPictureKind();
            return;
        }
        const QString answer = IMPORTEXPORT_ASKPICTURE(chosen_[std::size_t(row - 1)].picture);
        // A blank answer keeps the picture the row had.
        if (!answer.trimmed().isEmpty())
            chosen_[std::size_t(row - 1)].picture = cleanPicture(answer);
        showPictureKind();
    }

    bool okToExport()
    {
        if (!chosen_.empty())
            return true;
        rt::showMessage({ QStringLiteral("No Fields Selected for Export!"),
            QStringLiteral("You must select one or more fields to export."), rt::MessageIcon::Information,
            rt::ButtonOk, rt::ButtonOk });
        w_->select(AllFieldsList);
        return false;
    }

    // --- the export ----------------------------------------------------------------------
    enum class Ending { Running, Completed, Failed };

    void exportRecords()
    {
        // The blank name brings up the file dialog; 0 means cancelled or refused, with nothing to
        // close. From here on each way out must call CloseExportFile().
        if (CreateExportFile(QString()) == 0)
            return;
        if (headerFlag_ == QLatin1String("1") && !writeHeader()) {
            CloseExportFile(false);
            return;
        }
        if (taggedOnly_)
            tagged_.load(def_.tagTable, std::numeric_limits<std::size_t>::max());
        // Counts the whole file even when only tagged records are written; read_ counts skipped
        // records too, so the progress figures match.
        total_ = def_.file->records();
        // Switched on for the scan only, and off again however the progress window ended.
        def_.file->send(QStringLiteral("QUICKSCAN=on"));
        runProgressWindow();
        def_.file->send(QStringLiteral("QUICKSCAN=off"));
        // The close stands first in the condition because it must happen for a failed export too,
        // where it throws the file away. The outcome is Completed only when all records were
        // written and the file took its final name.
        if (CloseExportFile(ending_ == Ending::Completed) && ending_ == Ending::Completed)
            frame_.OutcomeCode = shared::Completed;
    }

    bool writeHeader()
    {
        ClearExportRecord();
        // Goes through chosen_ in the same order as writeRecord(), which keeps names and values in
        // the same columns.
        for (const ExportRow& r : chosen_)
            AppendExportName(QString::fromUtf16(r.field->name));
        return WriteExportRecord() != 0;
    }

    void runProgressWindow()
    {
        TransferProgress progress(def_.procedure, QStringLiteral("Exporting Records"), QString());
        rt::Window& w = progress.window();
        rt::View view(*def_.file);
        w.open();
        while (rt::Event e = w.nextEvent()) {
            if (e.kind == rt::EventKind::OpenWindow) {
                view.setOrder();
                view.setFilter(QString());
                if (!view.open()) {
                    shared::ShowStandardMessage(36);
                    end(w, Ending::Failed);
                } else {
                    // Reads one record ahead, so a tick finds a record ready to write. In an empty
                    // file this call already ends the export as Completed, and no record line is
                    // written.
                    readNext(view, w);
                }
            } else if (e.kind == rt::EventKind::Timer && ending_ == Ending::Running) {
                const PacedTick tick(def_.leastRecordsPerTick);
                // Writes a batch and then goes back to the event loop, which is what lets "Cancel"
                // through during a long export.
                for (int done = 0; ending_ == Ending::Running && tick.goOn(done); ++done) {
                    if (!writeRecord()) {
                        end(w, Ending::Failed);
                        break;
                    }
                    readNext(view, w);
                }
                progress.show(read_, total_);
                if (ending_ == Ending::Completed)
                    progress.completed();
            } else if (e.is(rt::EventKind::Accepted, ProgressCancelButton) && ending_ == Ending::Running) {
                // Cancelling counts as Failed, so exportRecords() discards what was written.
                end(w, Ending::Failed);
            }
        }
        if (ending_ == Ending::Running)
            ending_ = Ending::Failed; // closed by its close box
        view.close();
        w.close();
    }

    void end(rt::Window& w, Ending ending)
    {
        // Set at once, while the close is only queued; the loops test ending_ to stop before the
        // window has gone.
        ending_ = ending;
        w.post(rt::EventKind::CloseWindow);
    }

    // The next record that passes the record test; the export ends after the last.
    void readNext(rt::View& view, rt::Window& w)
    {
        for (;;) {
            if (!view.next()) {
                // Running out of records is the normal end; any other error shows a message and
                // fails the export.
                if (rt::errorCode() == rt::RecordNotAvailable) {
                    end(w, Ending::Completed);
                } else {
                    shared::ShowStandardMessage(35, def_.fileText);
                    end(w, Ending::Failed);
                }
                return;
            }
            // Counted before the tag test, so skipped records move the progress on too.
            ++read_;
            // Tags are matched by record number; a record without a tag sends the loop on to the
            // next one.
            if (!taggedOnly_ || tagged_.contains(shared::RecordPointer(def_.file->recordNumber())))
                return;
        }
    }

    bool writeRecord()
    {
        ClearExportRecord();
        // No record is passed in: the values come from the record readNext() stopped on, so it
        // must be written before the next one is read.
        for (const ExportRow& r : chosen_)
            AppendExportField(r.field->where, r.picture);
        return WriteExportRecord() != 0;
    }

    const RecordExportDef& def_;
    shared::ProcedureFrame frame_;
    rt::Window* w_ = nullptr;
    ClickModifiers clicks_;
    std::vector<ExportRow> all_;
    // Its order is the column order of the file.
    std::vector<ExportRow> chosen_;
    // Row numbers from 1; 0 means no anchor. Each list has its own.
    int allAnchor_ = 0;
    int chosenAnchor_ = 0;
    // "1" when the box is ticked; it starts blank, so no header record is written unless the user
    // asks for one.
    QString headerFlag_;
    bool taggedOnly_ = false;
    shared::TaggedPointers tagged_;
    std::int64_t total_ = 0;
    std::int64_t read_ = 0;
    // Leaves Running once per export, when the records run out, an error occurs or the user stops
    // it.
    Ending ending_ = Ending::Running;
};

} // namespace

void runRecordExport(const RecordExportDef& def)
{
    // The temporary lives until run() returns, well within the life of def.
    RecordExport(def).run();
}

void EXPORT()
{
    RecordExportDef def;
    def.procedure = QStringLiteral("EXPORT");
    def.file = &data::MAIL;
    // The tag table has to belong to the same file as def.file, since tags are compared by record
    // number alone; the checks use table 2.
    def.tagTable = 1;
    def.fields = contactExportFields();
    def.fileText = QStringLiteral("MAIL");
    def.leastRecordsPerTick = 1;
    runRecordExport(def);
}

void EXPORTCHECK()
{
    RecordExportDef def;
    def.procedure = QStringLiteral("EXPORTCHECK");
    def.file = &data::CHECKS;
    def.tagTable = 2;
    def.fields = checkExportFields();
    def.fileText = QStringLiteral("CHECKS");
    // The minimum handed to PacedTick for each timer event; the client export uses 1.
    def.leastRecordsPerTick = 2;
    runRecordExport(def);
}

} // namespace transfer
