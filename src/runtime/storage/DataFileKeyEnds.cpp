// The values at either end of a data file's key, read from its index without the records.

#include "runtime/storage/DataFile.h"

#include "runtime/storage/ErrorState.h"
#include "runtime/storage/FileState.h"
#include "runtime/storage/RowCodec.h"

namespace rt {

bool DataFile::readKeyEnd(KeyRef key, bool last, RecordBuffer& into)
{
    if (key.file != this || key.index < 0 || key.index >= int(decl_->keys.size()) || &into.decl() != decl_) {
        setError(RecordNotFound);
        return false;
    }
    FileState& st = state();
    if (!st.open) {
        setError(FileNotOpen);
        return false;
    }
    SqlStatement* s = st.statement(last ? Sql::LastOfKey : Sql::FirstOfKey, key.index);
    if (!s)
        return false;
    const int rc = s->step();
    if (rc == SQLITE_ROW) {
        RowCodec::readKeyFields(*s, 0, decl_->keys[std::size_t(key.index)], into);
        // Read into the file's own buffer, the key fields of one record now stand over the
        // rest of another: that mix must not be rewritten over the current record.
        if (&into == &st.buffer)
            st.dropCurrent();
    }
    s->reset();
    if (rc == SQLITE_DONE) {
        setError(RecordNotAvailable);
        return false;
    }
    if (rc != SQLITE_ROW)
        return st.fail(rc);
    clearError();
    return true;
}

bool DataFile::firstOfKey(KeyRef key, RecordBuffer& into)
{
    return readKeyEnd(key, false, into);
}

bool DataFile::lastOfKey(KeyRef key, RecordBuffer& into)
{
    return readKeyEnd(key, true, into);
}

} // namespace rt
