#include "runtime/storage/WriteTransaction.h"

#include "runtime/storage/FileState.h"

namespace rt {

int holdWriteTransaction(FileState& st, int waitMs)
{
    if (st.writeTransactionOpen())
        return SQLITE_OK;
    st.db.setBusyTimeout(waitMs);
    const int rc = st.db.exec("BEGIN IMMEDIATE");
    st.db.setBusyTimeout(FileState::defaultBusyMs);
    return rc;
}

bool releaseWriteTransaction(FileState& st)
{
    if (st.writeTransactionOpen())
        return true;
    if (st.db.exec("COMMIT") == SQLITE_OK)
        return true;
    st.fail(st.db.errorCode());
    st.db.exec("ROLLBACK");
    st.invalidateSequences();
    return false;
}

} // namespace rt
