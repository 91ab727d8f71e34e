#pragma once
// The record form kind: one record of one file in a window, to add it, change it or confirm
// its deletion. The caller puts the record into the file's buffer, sets SharedRequest and
// calls the member; the member describes itself, builds its window over the buffer and reacts
// to its own buttons and fields:
//
//     RecordForm form(def);
//     rt::WindowDef w = ...; // may bind a text control to form.FormModeText
//     form.run(w, [&](RecordForm& f, const rt::Event& e) {
//         if (e.is(rt::EventKind::Selected, payToEntry))
//             f.lookUp(data::CHE_PAYTO, data::PAY_KEYPAYTO, data::PAY_PAYTO, [] { PAYEE(); });
//     });
//
// The answer in SharedResponse is completed after a save or a delete (or OK on an unchanged
// record of a change request), cancelled otherwise.

#include "shared/procedure/ProcedureFrame.h"
#include "shared/procedure/ProcedureWindow.h"
#include "shared/records/RecordFormDef.h"
#include "shared/records/RecordProcedures.h"
#include "shared/records/RecordSnapshot.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

namespace shared {

class RecordForm {
public:
    using EventHandler = std::function<void(RecordForm&, const rt::Event&)>;
    using Procedure = std::function<void()>;

    explicit RecordForm(RecordFormDef def);

    // From entry to the single exit; the handler sees every event after the frame's part.
    void run(const rt::WindowDef& window, const EventHandler& onEvent = {});

    rt::Window& window() { return window_->window(); }
    void refresh() { window_->refresh(); }

    // A field whose value must name a record of another file: when the other file holds no
    // record with that key, callList (the other file's list) is called to select one, and the
    // chosen record's key is copied back into the field.
    void lookUp(
        rt::FieldRef field, rt::KeyRef otherKey, rt::FieldRef otherKeyField, const Procedure& callList);
    // Calls another procedure from inside the form, then takes the form's request back and
    // redisplays the window.
    void call(const Procedure& procedure);

    // Adds the record of an insert as OK would, without closing the window: true when it
    // was added; a failure has been reported and the focus is back on the first field.
    bool addRecord();
    // Record buffer := the record as the form started editing it (a new record as primed).
    void restoreSnapshot() { snapshot_.restore(); }

    std::int32_t entryRequest() const { return frame_.EntryRequest; }
    std::int32_t keptRequest() const { return KeptRequest; }
    // The record number of the placeholder an auto-numbered insert reserved; 0 when none.
    rt::RecordNumber placeholder() const { return placeholder_; }

    QString FormModeText; // the mode line, up to 40 characters

private:
    // The steps, in the order they run.
    void enter(const rt::WindowDef& window);
    void prepare();
    void InsertDefaultsRoutine();
    void KeyReservationRoutine();
    bool readNextNumber(); // false after a read error other than "no record"
    void confirmAndDelete();
    void setModeText();
    void handle(const rt::Event& event);
    void startSave();
    void save();
    void insert();
    void change();
    void UnsavedChangesCheck();
    void deletePlaceholder();
    void leave();

    void focusFirstField();
    bool isAutoNumbered() const { return def_.numbering.has_value(); }

    RecordFormDef def_;
    const RecordProcedures* procedures_;
    ProcedureFrame frame_;
    std::optional<ProcedureWindow> window_;
    RecordSnapshot snapshot_; // RecordSnapshot
    std::int32_t KeptRequest = 0;
    bool stay_ = false;
    bool closeOnOpen_ = false; // numbering could not read the highest number
    bool closeWithoutAsking_ = false; // the user chose to close after a failed change
    rt::RecordNumber placeholder_ = 0;
    rt::Decimal reservedNumber_;
};

} // namespace shared
