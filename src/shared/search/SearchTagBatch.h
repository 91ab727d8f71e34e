#pragma once
// The tags a Select or Unselect search sets or removes, gathered as the matches are found and
// written a batch at a time, each batch in one write of the tag file: one commit per match
// would cost more than the whole scan.

#include "shared/tags/Tagging.h"

#include <QString>
#include <vector>

namespace shared {

class SearchTagBatch {
public:
    enum class Mode { Set, Clear };

    SearchTagBatch(TagTableNumber table, Mode mode);

    void add(RecordPointer pointer, const QString& value = {});
    // Writes every gathered tag now; the owner calls it when the scan ends, however it ends.
    void flush();

private:
    struct Tag {
        RecordPointer pointer;
        QString value;
    };
    TagTableNumber table_;
    Mode mode_;
    std::vector<Tag> tags_;
};

} // namespace shared
