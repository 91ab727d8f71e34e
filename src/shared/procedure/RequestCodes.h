#pragma once
// The values of the request protocol: what a caller asks of the procedure it calls
// (SharedRequest, EntryRequest) and how that procedure ended (OutcomeCode, SharedResponse).

#include <cstdint>

namespace shared {

enum Request : std::int32_t {
    NoRequest = 0,
    InsertRecord = 1,
    ChangeRecord = 2,
    DeleteRecord = 3,
    SelectRecord = 4,
    SearchRecords = 8,
};

// A search form answers instead minus the number of records it tagged.
enum Response : std::int32_t {
    NoResponse = 0,
    Completed = 1, // saved, deleted, selected, done
    Cancelled = 2,
};

} // namespace shared
