#pragma once
// The changes a report makes to the records it printed (a check marked printed, a draft
// counted down), held back until their pages have reached the printer and then written
// together in one transaction: a preview closed without printing, a cancelled run or a
// failed print changes no record.

#include "runtime/storage/DataFile.h"

#include <QString>
#include <functional>
#include <vector>

namespace shared {

// Changes the record in the file's buffer (read again from the file) and answers whether
// it is to be written.
using PrintedRecordUpdate = std::function<bool()>;

class PrintedRecordUpdates {
public:
    void add(rt::RecordNumber record, int page, PrintedRecordUpdate update);
    bool empty() const { return pending_.empty(); }
    void clear() { pending_.clear(); }

    // Writes the changes of the records printed on the first `pagesSent` pages. A failure is
    // reported with a standard message (34 when the transaction cannot begin, else 15) and
    // nothing is written; false then.
    bool apply(rt::DataFile& file, const QString& fileText, int pagesSent);

private:
    struct Pending {
        rt::RecordNumber record;
        int page;
        PrintedRecordUpdate update;
    };
    std::vector<Pending> pending_;
};

} // namespace shared
