#pragma once
// The import of a delimited text file into one data file, one record per line: the design
// IMPORT (contacts) and IMPORTCHECK (checks) share. The user assigns the file's fields to the
// target fields, by hand or from a header record, and runs the import behind a progress
// window. The whole import is one transaction: when it stops early the user keeps or undoes
// what it added.

#include "runtime/storage/DataFile.h"
#include "transfer/TransferFields.h"

#include <QString>
#include <functional>
#include <span>

namespace transfer {

struct RecordImportDef {
    QString procedure; // its window is "<procedure>$WINDOW"
    rt::DataFile* file = nullptr;
    std::span<const TransferField> targets;
    std::span<const TransferField> exportFields; // the pictures "A&uto" gives
    QString addErrorCaption; // "Cannot ADD to MAIL!"
    bool showsLineNumber = false; // the "Rec#" display
    // Run on each record just before it is added; its count goes into the closing report.
    std::function<bool()> beforeAdd;
    QString beforeAddReport; // "%1 checks were given new check ids."
    std::function<void()> beforeImport;
};

// From entry to the single exit.
void runRecordImport(const RecordImportDef& def);

} // namespace transfer
