#pragma once
// Moves records and key values between record buffers and SQL statements: strings without
// their trailing spaces, decimals scaled to integers, memos as text, blobs as bytes.

#include "runtime/storage/RecordBuffer.h"
#include "runtime/storage/Sqlite.h"
#include "runtime/storage/TableSchema.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

namespace rt {

// One part of a key value.
struct KeyCell {
    bool isText = false;
    std::int64_t number = 0;
    QString text; // clipped

    bool operator==(const KeyCell&) const = default;
};

// A key's values with the record number that orders duplicates.
struct KeyTuple {
    std::vector<KeyCell> cells;
    std::int64_t recno = 0;
};

class RowCodec {
public:
    // Reads a row of the schema's select list (recno, version, fields, memos).
    static void readRow(const SqlStatement& st, const TableSchema& schema, RecordBuffer& into);

    // Binds fields and memos from parameter `first`, then the blobs when withBlobs; returns
    // the next free parameter. Text stays in `keep` until the statement is reset.
    static int bindRecord(SqlStatement& st, int first, const TableSchema& schema, const RecordBuffer& from,
        std::vector<QByteArray>& keep, bool withBlobs);

    // Reads one field (or one text memo) from column `c`, as readRow reads it; the rest of
    // the buffer stays as it is.
    static void readField(const SqlStatement& st, int c, int field, RecordBuffer& into);
    static void readMemo(const SqlStatement& st, int c, int number, RecordBuffer& into);

    // Reads the key's fields from the columns from `first` on, one per part, as readRow
    // reads them; the other fields stay as they are.
    static void readKeyFields(const SqlStatement& st, int first, const KeyDecl& key, RecordBuffer& into);

    // The key's values as the buffer holds them.
    static std::vector<KeyCell> keyCells(const RecordBuffer& b, const KeyDecl& key);
    // True when every part is blank or zero: such a record has no entry in an optional key.
    static bool allBlank(const std::vector<KeyCell>& cells);
    // Equal in the key's order (text case-folded, trailing spaces ignored).
    static bool sameKey(const std::vector<KeyCell>& a, const std::vector<KeyCell>& b);

    // Binds cells from parameter `first`; returns the next free parameter.
    static int bindCells(
        SqlStatement& st, int first, const std::vector<KeyCell>& cells, std::vector<QByteArray>& keep);
    // Binds, for each part, a value below (or above) every value the part can hold.
    static int bindLimit(
        SqlStatement& st, int first, const KeyDecl& key, const FileDecl& decl, bool highest, std::size_t fromPart = 0);
};

} // namespace rt
