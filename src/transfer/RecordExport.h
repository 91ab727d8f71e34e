#pragma once
// The export of one data file to a delimited text file, one line per record: the design
// EXPORT (contacts) and EXPORTCHECK (checks) share. The user chooses the fields, their order
// and pictures and whether a header record names them; only the tagged records go out when
// the file's tag table holds any.

#include "runtime/storage/DataFile.h"
#include "shared/tags/Tagging.h"
#include "transfer/TransferFields.h"

#include <QString>
#include <span>

namespace transfer {

struct RecordExportDef {
    QString procedure; // its window is "<procedure>$WINDOW"
    rt::DataFile* file = nullptr;
    shared::TagTableNumber tagTable = 0;
    std::span<const TransferField> fields;
    QString fileText; // names the file in a read error: "MAIL"
    int leastRecordsPerTick = 1; // about 1000 bytes of records
};

// From entry to the single exit.
void runRecordExport(const RecordExportDef& def);

} // namespace transfer
