#pragma once
// What a record form member tells the form frame about itself: its file, the other files it
// holds, its mode texts and where they show, which close question it asks, its buttons, its
// defaults and, for an auto-numbered form, the number key it fills on insert.

#include "runtime/storage/DataFile.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace shared {

// The question a form asks when it closes with unsaved edits.
enum class UnsavedChangesQuestion {
    Save, // "Do you want to save the changes to this record?" (Yes saves, No drops, Cancel stays)
    Cancel, // "Are you sure you want to cancel?" (Yes drops, No stays)
    None, // closes without asking
};

// Where the form's mode line shows; a member with a text control binds FormModeText itself.
enum class ModeTextPlace { NotShown, StatusBar, Title };

// The unique, optional key whose number an auto-numbered form reserves on insert.
struct NumberedKey {
    rt::KeyRef key;
    rt::FieldRef number;
    QString keyText; // names the key in "Duplicate Key Error" ("CHE:KeyCheckID")
    QString fileText; // names the file in "Record Retrieval Error" ("Checks")
};

// A unique key of a form that numbers nothing: an insert that would duplicate it names the key.
struct UniqueKey {
    rt::KeyRef key;
    QString keyText; // "HEL:KeyHelp", "INV:KEYITEM"
};

struct RecordFormDef {
    rt::DataFile* file = nullptr; // its update and delete procedures come from RecordProcedures.h
    std::vector<rt::DataFile*> otherFiles; // held after the form's file, in this order
    QString addText; // FormModeText for an insert
    QString changeText; // and for a change
    ModeTextPlace modeTextPlace = ModeTextPlace::NotShown;
    UnsavedChangesQuestion question = UnsavedChangesQuestion::Save;
    std::uint8_t offerDitto = 0; // how the update procedure reports a collision
    int okButton = 0;
    int cancelButton = 0;
    int firstField = 1; // the control that takes the focus on opening and after a failed save
    bool refreshWhenSized = true;
    std::optional<NumberedKey> numbering;
    std::optional<UniqueKey> uniqueKey;
    // Fields set on every call, before the snapshot is taken.
    std::function<void()> setEveryCall;
    // Runs once the files are held, before the snapshot is taken: a form that finds its
    // record itself reads it here.
    std::function<void()> whenFilesHeld;
    // The form's defaults for a new record.
    std::function<void()> setDefaults;
    // Run on Completed, before an insert or a change is saved.
    std::function<void()> beforeSave;
    // Edits the form keeps outside the record buffer (a letter in its editor): the close
    // check counts them as a change.
    std::function<bool()> editedElsewhere;
    // A change request whose fields did not change still rewrites the record once, for what
    // the comparison does not see (a blob); a collision is then reported as offerDitto 1 does.
    bool rewriteUnchanged = false;
    // Runs once every field has been accepted, right before the record is written; false
    // keeps the form open without writing.
    std::function<bool()> checkBeforeSave;
};

} // namespace shared
