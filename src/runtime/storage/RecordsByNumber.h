#pragma once
// Whole records of one data file by their numbers, many to a statement: for readers that
// know which records they want (a handful of tagged ones among many) and would otherwise
// ask for each alone. The statement is one constant text with a fixed count of record
// numbers bound; the places left over are bound to no value, which no record has.
//
// It reads through the calling thread's connection to the file and moves neither the
// buffer nor the current record: the rows come back apart from the file.

#include "runtime/storage/DataFile.h"
#include "runtime/storage/RecordBuffer.h"
#include "runtime/storage/Sqlite.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace rt {

class RecordsByNumber {
public:
    static constexpr int PerStatement = 64;

    struct Row {
        RecordBuffer record;
        std::int64_t recno = 0;
        std::int64_t version = 0;
    };

    explicit RecordsByNumber(DataFile& file);

    // The records among numbers[first, first + count) that exist, in ascending number order,
    // into rows[0, filled): rows grows as needed and never shrinks, so its buffers are used
    // again. The numbers must ascend. False with the error state set when a read fails.
    bool read(const std::vector<RecordNumber>& numbers, std::size_t first, std::size_t count,
        std::vector<Row>& rows, std::size_t& filled);

private:
    DataFile* file_;
    SqlStatement statement_;
    const void* connection_ = nullptr; // the connection the statement was prepared on
};

} // namespace rt
