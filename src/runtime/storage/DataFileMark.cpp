// A mark of what a data file holds, for readers that keep what they read from it and want
// to know cheaply whether it still stands.

#include "runtime/storage/DataFile.h"

#include "runtime/storage/ErrorState.h"
#include "runtime/storage/FaultInjection.h"
#include "runtime/storage/FileState.h"

namespace rt {

namespace {

// SQLite's own count of the changes the connection has seen, its own and those it found others
// had made when a read began; asking reads nothing.
std::uint32_t seenChanges(FileState& st)
{
    unsigned int version = 0;
    sqlite3_file_control(st.db.get(), "main", SQLITE_FCNTL_DATA_VERSION, &version);
    return version;
}

} // namespace

std::optional<DataFile::ContentMark> DataFile::contentMark()
{
    FileState& st = state();
    if (!st.open) {
        setError(FileNotOpen);
        return std::nullopt;
    }
    clearError();
    return markInOpenRead(st);
}

// The mark, read in the read transaction open on the connection (a statement still
// stepping) or in one of its own; the error state is set only when the file cannot be read.
std::optional<DataFile::ContentMark> DataFile::markInOpenRead(FileState& st)
{
    // A read fault queued for the file must meet the reads it was aimed at: with no mark the
    // reader reads them.
    if (successesBeforeFault(diskName(), FaultPoint::Read) >= 0)
        return std::nullopt;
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
    return ContentMark { st.opens, committed, st.writes, seenChanges(st) };
}

bool DataFile::seenUnchangedSince(const ContentMark& mark)
{
    FileState& st = state();
    return st.open && st.opens == mark.open && st.writes == mark.writtenHere && seenChanges(st) == mark.seen
        && successesBeforeFault(diskName(), FaultPoint::Read) < 0;
}

} // namespace rt
