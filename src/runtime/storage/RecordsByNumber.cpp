#include "runtime/storage/RecordsByNumber.h"

#include "runtime/storage/ErrorState.h"
#include "runtime/storage/FileState.h"
#include "runtime/storage/RowCodec.h"

#include <algorithm>

namespace rt {

RecordsByNumber::RecordsByNumber(DataFile& file)
    : file_(&file)
{
}

bool RecordsByNumber::read(const std::vector<RecordNumber>& numbers, std::size_t first, std::size_t count,
    std::vector<Row>& rows, std::size_t& filled)
{
    filled = 0;
    FileState& st = file_->state();
    if (!st.open) {
        setError(FileNotOpen);
        return false;
    }
    if (!statement_ || connection_ != st.db.get()) {
        // Prepared on the connection the file has now: an earlier one may have closed.
        int rc = SQLITE_OK;
        statement_ = st.db.prepare(st.schema.selectByRecnos(PerStatement), &rc);
        connection_ = st.db.get();
        if (!statement_)
            return st.fail(rc);
    }
    const std::size_t end = std::min(numbers.size(), first + count);
    for (std::size_t at = first; at < end; at += PerStatement) {
        SqlStatement& s = statement_;
        s.reset();
        const std::size_t n = std::min<std::size_t>(PerStatement, end - at);
        for (int p = 1; p <= PerStatement; ++p) {
            if (std::size_t(p) <= n)
                s.bind(p, numbers[at + std::size_t(p) - 1]);
            else
                sqlite3_bind_null(s.get(), p);
        }
        int rc = SQLITE_ROW;
        while ((rc = s.step()) == SQLITE_ROW) {
            if (filled == rows.size())
                rows.push_back(Row { RecordBuffer(file_->decl()) });
            Row& row = rows[filled++];
            row.recno = s.columnInt(0);
            row.version = s.columnInt(1);
            RowCodec::readRow(s, st.schema, row.record);
        }
        s.reset();
        if (rc != SQLITE_DONE) {
            filled = 0;
            return st.fail(rc);
        }
    }
    clearError();
    return true;
}

} // namespace rt
