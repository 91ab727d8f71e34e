/*
 * Runs one insert, change or delete request from entry to answer. Entry holds the files and takes
 * a snapshot of the record buffer; later comparisons with that snapshot decide whether there are
 * edits to save or to ask about. A delete is settled before the window is realized, while an
 * insert or change goes through the event loop, where OK leads to an accept pass, then Completed,
 * then the write. Closing always passes through UnsavedChangesCheck, which relies on OutcomeCode
 * to tell a saved record from an abandoned one. An auto-numbered insert adds its record up front
 * and must delete it again if the user gives up.
 */
#include "shared/records/RecordForm.h"

#include "data/Globals.h"
#include "runtime/storage/ErrorState.h"
#include "runtime/ui/BusyCursor.h"
#include "runtime/ui/MessageBox.h"
#include "shared/procedure/RequestCodes.h"
#include "shared/procedure/SavedErrorState.h"
#include "shared/procedure/StandardMessage.h"

#include <stdexcept>

namespace shared {

namespace {

// The standard messages a form shows.
constexpr int recordInsertError = 14;
constexpr int changeFailed = 16;
constexpr int deleteFailed = 18;
constexpr int cancelQuestion = 23;
constexpr int duplicateKeyError = 24;
constexpr int autoIncrementError = 25;
constexpr int confirmDelete = 32;
constexpr int saveQuestion = 33;
constexpr int recordRetrievalError = 35;

// Failed placeholder adds in a row before the user is asked.
constexpr int numberingTries = 3;

bool editsRecord(std::int32_t request)
{
    return request == InsertRecord || request == ChangeRecord;
}

// Called while the members are being initialized, before the snapshot dereferences the file
// pointer, so a definition without a file ends in this exception and not in a null dereference.
const RecordProcedures& proceduresOf(const RecordFormDef& def)
{
    const RecordProcedures* procedures = def.file ? recordProceduresOf(*def.file) : nullptr;
    if (!procedures)
        throw std::invalid_argument("a record form needs a file with update and delete procedures");
    return *procedures;
}

} // namespace

RecordForm::RecordForm(RecordFormDef def)
    : def_(std::move(def))
    , procedures_(&proceduresOf(def_))
    , snapshot_(*def_.file)
{
}

void RecordForm::run(const rt::WindowDef& window, const EventHandler& onEvent)
{
    enter(window);
    prepare();
    // prepare() may already have left, after a delete or an insert given up during numbering; the
    // loop is then skipped and the leave() below does nothing.
    if (!frame_.hasLeft()) {
        while (rt::Event event = this->window().nextEvent()) {
            handle(event);
            if (onEvent)
                onEvent(*this, event);
        }
    }
    leave();
}

void RecordForm::enter(const rt::WindowDef& window)
{
    window_.emplace(window);
    frame_.enter(TakesRequest::Yes);
    // The copy outlasts calls to other procedures: lookUp() and call() set EntryRequest back from
    // it afterwards.
    KeptRequest = frame_.EntryRequest;
}

void RecordForm::prepare()
{
    if (def_.setEveryCall)
        def_.setEveryCall();
    frame_.acquire({ def_.file });
    for (rt::DataFile* file : def_.otherFiles)
        frame_.acquire({ file });
    if (def_.whenFilesHeld)
        def_.whenFilesHeld();
    procedures_->snapshotHook();
    // Taken after the hooks above, so what they put into the buffer does not count as an edit by
    // the user.
    snapshot_.take();

    if (frame_.EntryRequest == InsertRecord) {
        // Completed serves here as a "no objection" mark: KeyReservationRoutine turns it into
        // Cancelled when the user declines another try. Afterwards the answer goes back to
        // Cancelled, which stands until a save succeeds.
        frame_.OutcomeCode = Completed;
        InsertDefaultsRoutine();
        if (frame_.OutcomeCode == Cancelled) {
            leave();
            return;
        }
        frame_.OutcomeCode = Cancelled;
    }
    if (frame_.EntryRequest == DeleteRecord) {
        confirmAndDelete();
        leave();
        return;
    }
    window_->realize();
    setModeText();
    // Posted rather than closed directly, so the form still ends through the event loop and its
    // close check.
    if (closeOnOpen_)
        window().post(rt::EventKind::CloseWindow);
}

void RecordForm::InsertDefaultsRoutine()
{
    snapshot_.restore();
    if (def_.setDefaults)
        def_.setDefaults();
    // The primed record becomes the new baseline; otherwise closing an untouched new record would
    // ask about unsaved changes.
    snapshot_.take();
    if (isAutoNumbered())
        KeyReservationRoutine();
}

// Adds the record at once under the next free number, so that the number is taken while the user
// is still typing. Each round reads the highest number again: if it was 41 and another station
// adds 42 first, the next round tries 43.
void RecordForm::KeyReservationRoutine()
{
    const NumberedKey& numbering = *def_.numbering;
    rt::DataFile& file = *def_.file;
    int tries = 0;
    for (;;) {
        if (!readNextNumber()) {
            closeOnOpen_ = true;
            return;
        }
        // Reading the last key entry has loaded another record into the buffer, so the primed
        // record is put back before the number is set. The snapshot is then renewed so that the
        // number is not seen as an edit.
        snapshot_.restore();
        numbering.number.set(reservedNumber_);
        snapshot_.take();
        if (file.add()) {
            placeholder_ = file.recordNumber();
            return;
        }
        if (++tries < numberingTries)
            continue;
        SaveFileErrorState();
        if (ShowStandardMessage(autoIncrementError) == rt::ButtonRetry) {
            tries = 0;
            continue;
        }
        frame_.OutcomeCode = Cancelled;
        return;
    }
}

bool RecordForm::readNextNumber()
{
    const NumberedKey& numbering = *def_.numbering;
    rt::DataFile& file = *def_.file;
    // The key is optional, so its last entry holds the highest number given.
    if (file.setOrder(numbering.key) && file.previous()) {
        reservedNumber_ = numbering.number.decimal() + rt::Decimal::fromInt(1);
        return true;
    }
    // No record to read means nothing has been numbered yet, so numbering starts at 1; any other
    // error is reported and stops the reservation.
    if (rt::errorCode() == rt::RecordNotAvailable) {
        reservedNumber_ = rt::Decimal::fromInt(1);
        return true;
    }
    SaveFileErrorState();
    ShowStandardMessage(recordRetrievalError, numbering.fileText);
    return false;
}

void RecordForm::confirmAndDelete()
{
    if (ShowStandardMessage(confirmDelete) != rt::ButtonOk)
        return;
    for (;;) {
        // Reset in each round, so that declining another try after a failure answers Cancelled.
        frame_.OutcomeCode = Cancelled;
        DeleteResult result;
        {
            // The inner block ends the busy cursor's life before the failure message can appear.
            rt::BusyCursor busy;
            result = procedures_->deleteRecord();
        }
        if (result == RecordDeleted) {
            frame_.OutcomeCode = Completed;
            return;
        }
        if (ShowStandardMessage(deleteFailed) != rt::ButtonYes)
            return;
    }
}

void RecordForm::setModeText()
{
    if (frame_.EntryRequest == InsertRecord)
        FormModeText = def_.addText;
    else if (frame_.EntryRequest == ChangeRecord)
        FormModeText = def_.changeText;
    else
        FormModeText.clear();
    if (def_.modeTextPlace == ModeTextPlace::StatusBar)
        window().setStatusText(FormModeText);
    else if (def_.modeTextPlace == ModeTextPlace::Title)
        window().setTitle(FormModeText);
}

void RecordForm::handle(const rt::Event& event)
{
    window_->handle(event);
    switch (event.kind) {
    case rt::EventKind::CloseWindow:
    case rt::EventKind::CloseDown:
        UnsavedChangesCheck();
        if (stay_)
            window().stayOpen();
        return;
    case rt::EventKind::OpenWindow:
        if (def_.firstField != 1)
            focusFirstField();
        return;
    case rt::EventKind::Sized:
        if (def_.refreshWhenSized)
            refresh();
        return;
    case rt::EventKind::Rejected:
        window_->setAcceptAllPass(false);
        return;
    case rt::EventKind::Completed:
        window_->setAcceptAllPass(false);
        if (def_.beforeSave && editsRecord(frame_.EntryRequest))
            def_.beforeSave();
        save();
        return;
    case rt::EventKind::Accepted:
        // A button number of 0 means the form has no such button, so an event with control 0 must
        // not match it.
        if (event.control == def_.okButton && def_.okButton != 0) {
            startSave();
        } else if (event.control == def_.cancelButton && def_.cancelButton != 0) {
            frame_.OutcomeCode = Cancelled;
            window().post(rt::EventKind::CloseWindow);
        }
        return;
    default:
        return;
    }
}

void RecordForm::startSave()
{
    if (!editsRecord(KeptRequest)) {
        window().post(rt::EventKind::Completed);
        return;
    }
    // The pass ends in either Rejected or Completed, and handle() switches this flag off in both
    // cases.
    window_->setAcceptAllPass(true);
    window().acceptAll();
}

void RecordForm::save()
{
    // Nothing is posted when the check refuses, so the window stays open with the edits still in
    // the buffer.
    if (editsRecord(frame_.EntryRequest) && def_.checkBeforeSave && !def_.checkBeforeSave()) {
        refresh();
        return;
    }
    if (frame_.EntryRequest == InsertRecord)
        insert();
    else if (frame_.EntryRequest == ChangeRecord)
        change();
}

void RecordForm::insert()
{
    if (!isAutoNumbered()) {
        if (addRecord()) {
            frame_.OutcomeCode = Completed;
            window().post(rt::EventKind::CloseWindow);
        }
        return;
    }
    // Written over the placeholder by its number, whatever read the file meanwhile.
    rt::DataFile& file = *def_.file;
    // Another read may have moved the file off the placeholder. Fetching it again overwrites the
    // buffer, so the edits are set aside first and copied back afterwards.
    if (file.recordNumber() != placeholder_) {
        const rt::RecordBuffer edited = file.buffer();
        file.get(placeholder_);
        file.buffer() = edited;
    }
    // Checked again because the fetch above can fail; rewriting then could overwrite a different
    // record.
    if (file.recordNumber() == placeholder_ && file.rewrite()) {
        frame_.OutcomeCode = Completed;
        window().post(rt::EventKind::CloseWindow);
        return;
    }
    // Saved before the duplicate checks and messages, which rely on the code of the failed write.
    SaveFileErrorState();
    const bool duplicate = savedErrorState().code == rt::CreatesDuplicateKey;
    if (duplicate && isAutoNumbered() && file.duplicate(def_.numbering->key))
        ShowStandardMessage(duplicateKeyError, def_.numbering->keyText);
    else if (duplicate && def_.uniqueKey && file.duplicate(def_.uniqueKey->key))
        ShowStandardMessage(duplicateKeyError, def_.uniqueKey->keyText);
    else
        ShowStandardMessage(recordInsertError);
    focusFirstField();
}

bool RecordForm::addRecord()
{
    if (def_.file->add())
        return true;
    SaveFileErrorState();
    if (def_.uniqueKey && savedErrorState().code == rt::CreatesDuplicateKey
        && def_.file->duplicate(def_.uniqueKey->key))
        ShowStandardMessage(duplicateKeyError, def_.uniqueKey->keyText);
    else
        ShowStandardMessage(recordInsertError);
    focusFirstField();
    return false;
}

void RecordForm::change()
{
    for (;;) {
        frame_.OutcomeCode = Cancelled;
        const bool changed = snapshot_.differs();
        const bool rewrite = changed || def_.rewriteUnchanged;
        UpdateResult result = RecordWritten;
        {
            rt::BusyCursor busy;
            // An unchanged record written only because of rewriteUnchanged passes 1, whatever
            // offerDitto says.
            if (rewrite)
                result = procedures_->updateRecord(changed ? def_.offerDitto : std::uint8_t(1));
        }
        switch (result) {
        case RecordWritten:
            // With nothing to write, OK counts as completed only when no navigation request is
            // set; otherwise the answer stays Cancelled.
            if (rewrite || data::globals().NavigationRequest == 0)
                frame_.OutcomeCode = Completed;
            window().post(rt::EventKind::CloseWindow);
            return;
        case RecordNotWritten:
            switch (ShowStandardMessage(changeFailed)) {
            case rt::ButtonYes:
                // Continues the outer loop: the buffer is compared with the snapshot again and the
                // update is retried.
                continue;
            case rt::ButtonNo:
                // The user has just chosen to drop the edits: the close must not ask again.
                closeWithoutAsking_ = true;
                window().post(rt::EventKind::CloseWindow);
                return;
            default:
                refresh();
                focusFirstField();
                return;
            }
        case RecordChangedElsewhere:
            // The snapshot stays: the other station's version counts as changed, so a
            // further OK writes it back.
            refresh();
            focusFirstField();
            return;
        }
        return;
    }
}

void RecordForm::UnsavedChangesCheck()
{
    stay_ = false;
    // After a successful save the buffer may still differ from the snapshot, so the outcome is
    // tested before any comparison.
    if (frame_.OutcomeCode == Completed)
        return;
    const bool edited = snapshot_.differs() || (def_.editedElsewhere && def_.editedElsewhere());
    if (!closeWithoutAsking_ && editsRecord(frame_.EntryRequest) && edited) {
        switch (def_.question) {
        case UnsavedChangesQuestion::Save:
            switch (ShowStandardMessage(saveQuestion)) {
            case rt::ButtonYes:
                // Yes acts as a press of OK and keeps the window open for now. If the save
                // succeeds, it posts a new CloseWindow that finds Completed; if it fails, the user
                // is still in the form.
                window().post(rt::EventKind::Accepted, def_.okButton);
                stay_ = true;
                return;
            case rt::ButtonNo:
                break;
            default:
                focusFirstField();
                stay_ = true;
                return;
            }
            break;
        case UnsavedChangesQuestion::Cancel:
            if (ShowStandardMessage(cancelQuestion) != rt::ButtonYes) {
                focusFirstField();
                stay_ = true;
                return;
            }
            break;
        case UnsavedChangesQuestion::None:
            break;
        }
    }
    deletePlaceholder();
}

void RecordForm::deletePlaceholder()
{
    // Applies only to an insert that reserved a record and was not saved. Clearing the number
    // after the delete makes a second close event harmless, since 0 means nothing is reserved.
    if (!isAutoNumbered() || KeptRequest != InsertRecord || frame_.OutcomeCode != Cancelled
        || placeholder_ == 0)
        return;
    rt::DataFile& file = *def_.file;
    // Only the record this form reserved, found again by its number: never whatever happens
    // to be current.
    if (file.get(placeholder_) && file.recordNumber() == placeholder_
        && procedures_->deleteRecord() == RecordDeleted)
        placeholder_ = 0;
}

void RecordForm::lookUp(
    rt::FieldRef field, rt::KeyRef otherKey, rt::FieldRef otherKeyField, const Procedure& callList)
{
    // The lookup runs through the other file's own buffer: the typed value is placed in its key
    // field, and a match returns at once with this form's field unchanged.
    otherKeyField.assign(field.value());
    if (otherKey.file->get(otherKey))
        return;
    data::globals().SharedRequest = SelectRecord;
    callList();
    // If the list was left without a choice, the field keeps what was typed.
    if (data::globals().SharedResponse == Completed)
        field.assign(otherKeyField.value());
    frame_.EntryRequest = KeptRequest;
    refresh();
}

void RecordForm::call(const Procedure& procedure)
{
    procedure();
    frame_.EntryRequest = KeptRequest;
    refresh();
}

void RecordForm::focusFirstField()
{
    if (window().exists(def_.firstField))
        window().select(def_.firstField);
}

void RecordForm::leave()
{
    // run() calls this even when prepare() has already left, so the second call must not leave the
    // frame or close the window again.
    if (frame_.hasLeft())
        return;
    frame_.leave();
    if (window_)
        window().close();
}

} // namespace shared
