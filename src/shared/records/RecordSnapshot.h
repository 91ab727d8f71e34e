#pragma once
// A copy of one file's record buffer, memos included, taken when a form starts editing, so
// that the form can tell whether the user changed anything and can start over from it.

#include "runtime/storage/DataFile.h"

#include <optional>

namespace shared {

class RecordSnapshot {
public:
    explicit RecordSnapshot(rt::DataFile& file);

    void take(); // copy := this thread's record buffer
    void restore(); // record buffer := copy
    // The buffer differs from the copy in a field or a memo; always true before any take().
    bool differs() const;

private:
    rt::DataFile* file_;
    std::optional<rt::RecordBuffer> copy_;
};

} // namespace shared
