#pragma once
// Writing the record buffer over a file's current record, and deleting that record, each in
// a one-file transaction of its own. Failures are reported through the standard messages
// before the call returns, so callers test the result only. The thirteen named procedures of
// RecordProcedures.h are these two applied to one file.

#include "runtime/storage/DataFile.h"

#include <QString>
#include <cstdint>

namespace shared {

enum DeleteResult : std::int32_t {
    RecordDeleted = 0,
    RecordNotDeleted = 1,
};

enum UpdateResult : std::int32_t {
    RecordWritten = 0,
    RecordNotWritten = 1,
    // Another station changed the record first: the buffer now holds its version, read under
    // watch so that the next write detects a further change.
    RecordChangedElsewhere = 2,
};

// How a changed-by-another-station collision is reported: message 38 points the user to the
// Ditto button, message 15 just says so.
enum class OfferDitto : std::uint8_t { No = 0, Yes = 1 };

// The lock wait of both transactions.
inline constexpr int recordTransactionWaitSeconds = 2;

// fileText names the file in the messages ("Checks", "MAIL").
DeleteResult DeleteCurrentRecord(rt::DataFile& file, const QString& fileText);
UpdateResult UpdateCurrentRecord(rt::DataFile& file, const QString& fileText, OfferDitto offerDitto);

} // namespace shared
