/*
 * Queues record changes with the page each was printed on, then applies those on sent pages in a
 * single transaction, in the order they were added.
 */
#include "shared/reports/PrintedRecordUpdates.h"

#include "runtime/storage/ErrorState.h"
#include "runtime/storage/Transaction.h"
#include "shared/procedure/SavedErrorState.h"
#include "shared/procedure/StandardMessage.h"

namespace shared {

namespace {

// Seconds a report waits for the file's lock before it gives up.
constexpr int lockWait = 2;

} // namespace

void PrintedRecordUpdates::add(rt::RecordNumber record, int page, PrintedRecordUpdate update)
{
    pending_.push_back({ record, page, std::move(update) });
}

bool PrintedRecordUpdates::apply(rt::DataFile& file, const QString& fileText, int pagesSent)
{
    // Pages count from 0, so pagesSent 2 covers pages 0 and 1. With nothing to write, no
    // transaction is begun and the queue is kept.
    if (std::none_of(pending_.begin(), pending_.end(), [&](const Pending& p) { return p.page < pagesSent; }))
        return true;
    if (!rt::beginTransaction(file, lockWait)) {
        ShowStandardMessage(34, fileText, QStringLiteral("Update"));
        return false;
    }
    for (const Pending& p : pending_) {
        if (p.page >= pagesSent)
            continue;
        // The record is read first because the update works on the file's buffer; an update
        // answering false skips the rewrite without failing the run.
        if (!file.get(p.record) || (p.update() && !file.rewrite())) {
            const QString cause = rt::errorState().text;
            SaveFileErrorState(); // and roll back: no record of the run is changed
            ShowStandardMessage(15, cause);
            return false;
        }
    }
    if (!rt::commitTransaction()) {
        const QString cause = rt::errorState().text;
        SaveFileErrorState();
        ShowStandardMessage(15, cause);
        return false;
    }
    // Reached only after the commit, and drops changes for unsent pages too.
    pending_.clear();
    return true;
}

} // namespace shared
