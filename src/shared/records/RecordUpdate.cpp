#include "shared/records/RecordUpdate.h"

#include "runtime/storage/ErrorState.h"
#include "runtime/storage/Transaction.h"
#include "shared/procedure/SavedErrorState.h"
#include "shared/procedure/StandardMessage.h"

namespace shared {

namespace {

constexpr int transactionFramingError = 34;
constexpr int updateOperationError = 15;
constexpr int deleteOperationError = 17;
constexpr int recordWasNotUpdated = 38;

bool hasKey(const rt::DataFile& file)
{
    return !file.decl().keys.empty();
}

// The current record's position in the first key's order (physical order for a file without
// keys). The position carries the record number, which is never given to another record.
QString deletePosition(rt::DataFile& file)
{
    return hasKey(file) ? file.position(file.key(0)) : file.position();
}

// Reads the record again by its number. Through a key, the read also refuses a record whose
// key values are no longer those of the position: another station changed it meanwhile.
bool regetForDelete(rt::DataFile& file, const QString& position)
{
    return hasKey(file) ? file.reget(file.key(0), position) : file.reget(position);
}

bool beginFileTransaction(rt::DataFile& file, const QString& fileText, const QString& operation)
{
    if (rt::beginTransaction(file, recordTransactionWaitSeconds))
        return true;
    SaveFileErrorState();
    ShowStandardMessage(transactionFramingError, fileText, operation);
    return false;
}

DeleteResult deleteFailed(const QString& fileText)
{
    SaveFileErrorState();
    ShowStandardMessage(deleteOperationError, fileText);
    return RecordNotDeleted;
}

void reportChangedElsewhere(OfferDitto offerDitto)
{
    if (offerDitto == OfferDitto::Yes)
        ShowStandardMessage(recordWasNotUpdated);
    else
        ShowStandardMessage(updateOperationError, QStringLiteral("Record Changed by Another Station"));
}

} // namespace

DeleteResult DeleteCurrentRecord(rt::DataFile& file, const QString& fileText)
{
    const rt::RecordNumber number = file.recordNumber();
    const QString position = deletePosition(file);
    if (!beginFileTransaction(file, fileText, QStringLiteral("Delete")))
        return RecordNotDeleted;
    // A record that is gone or changed is not deleted, rather than letting the delete act on
    // whatever the position would lead to.
    if (!regetForDelete(file, position) || !file.deleteRecord())
        return deleteFailed(fileText);
    if (!rt::commitTransaction()) {
        const DeleteResult result = deleteFailed(fileText);
        // The delete was undone: make the record current again so that a retry can act on it.
        file.get(number);
        return result;
    }
    return RecordDeleted;
}

UpdateResult UpdateCurrentRecord(rt::DataFile& file, const QString& fileText, OfferDitto offerDitto)
{
    if (!beginFileTransaction(file, fileText, QStringLiteral("Update")))
        return RecordNotWritten;
    const QString position = file.position();
    if (file.rewrite() && rt::commitTransaction())
        return RecordWritten;

    SaveFileErrorState();
    if (savedErrorState().code != rt::RecordChangedByAnotherStation) {
        ShowStandardMessage(updateOperationError, fileText);
        return RecordNotWritten;
    }
    reportChangedElsewhere(offerDitto);
    // The other station's version replaces the buffer, watched for a further change.
    file.watch();
    file.reget(position);
    return RecordChangedElsewhere;
}

} // namespace shared
