#pragma once
// The one delimited-text file of import and export: picked and read a record at a time and
// cut into fields on the import side; created, built a field at a time and written a line at
// a time on the export side. Only one import or export runs at a time, so the file, its
// line and the position in it are kept once.

#include "transfer/DelimitedLine.h"
#include "transfer/TransferFields.h"

#include <QString>
#include <cstdint>

namespace transfer {

// The position in the line: import, 0 once the line has no more fields; export, where the
// next field goes (1: the line is empty).
extern std::int32_t ImportExportLinePosition;
// The text of the field last cut from the line.
extern QString ImportFieldText;

// --- import --------------------------------------------------------------------------------
// A blank name asks with the "Import File" dialog. The file's size in bytes once it is open
// and not empty; 0 when cancelled, not opened (after its message) or empty.
std::int64_t PickImportFile(const QString& name);
// Back before the first record.
void RewindImportFile(std::uint8_t quick);
// The next record into the line, skipping blank lines; its length in characters, 0 at the end.
std::int32_t ReadImportRecord();
// Cuts the next field into ImportFieldText: 1 quoted, 2 unquoted, 0 none left.
std::uint8_t NextImportField();
void CloseImportFile();

// What the reader knows of the record last read.
struct ImportRecordInfo {
    std::int64_t line = 0; // the file's line the record starts on, from 1
    std::int64_t blankLinesSkipped = 0; // since the rewind
    std::int64_t charactersRead = 0; // of the decoded text, since the rewind
    std::int64_t totalCharacters = 0;
    bool badQuoting = false; // of the field last cut
};
const ImportRecordInfo& importRecordInfo();

// --- export --------------------------------------------------------------------------------
// A blank name asks with the "Export File" dialog. 1 once the file is open for writing; 0
// when cancelled or refused (after its message). Nothing reaches the named file before
// CloseExportFile keeps it.
std::uint8_t CreateExportFile(const QString& name);
void ClearExportRecord();
// Appends one field of the record through its picture.
void AppendExportField(const FieldOrMemo& value, const QString& picture);
// Appends a name of the header record.
void AppendExportName(const QString& name);
// 1 written; 0 after the user gave up on an error (Retry writes the line again).
std::uint8_t WriteExportRecord();
// keep: the file replaces the named one; false after its message when that failed. Without
// keep, what was written is thrown away and the named file stays as it was.
bool CloseExportFile(bool keep);
// The line being built, for tests.
const QString& exportLine();

} // namespace transfer
