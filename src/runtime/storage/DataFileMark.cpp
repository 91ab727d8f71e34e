// A mark of what a data file holds, for readers that keep what they read from it and want
// to know cheaply whether it still stands.

#include "runtime/storage/DataFile.h"

#include "runtime/storage/ErrorState.h"
#include "runtime/storage/FaultInjection.h"
#include "runtime/storage/FileState.h"

namespace rt {

std::optional<DataFile::ContentMark> DataFile::contentMark()
{
    FileState& st = state();
    if (!st.open) {
        setError(FileNotOpen);
        return std::nullopt;
    }
    // A read fault queued for the file must meet the reads it was aimed at: with no mark the
    // reader reads them.
    if (successesBeforeFault(diskName(), FaultPoint::Read) >= 0) {
        clearError();
        return std::nullopt;
    }
    // SQLite counts on each connection the commits it learns of from other connections (its
    // own not among them): this thread's own writes are counted apart.
    SqlStatement* s = st.statement(Sql::DataVersion);
    if (!s)
        return std::nullopt;
    const int rc = s->step();
    const std::int64_t committed = rc == SQLITE_ROW ? s->columnInt(0) : 0;
    s->reset();
    if (rc != SQLITE_ROW) {
        st.fail(rc);
        return std::nullopt;
    }
    clearError();
    return ContentMark { st.opens, committed, st.writes };
}

} // namespace rt
