#pragma once
// Tags to set or remove over many records (a search's matches, a list's "Tag All"), gathered
// as the records are found and written a batch at a time, each batch in one write of the tag
// file: one commit per record, or per short stretch of the walk, would cost more than the
// whole walk. A failed write ends the program with its batch undone.

#include "shared/tags/Tagging.h"

#include <QString>
#include <vector>

namespace shared {

class TagBatch {
public:
    enum class Mode { Set, Clear };

    TagBatch(TagTableNumber table, Mode mode);

    void add(RecordPointer pointer, const QString& value = {});
    // Writes every gathered tag now; the owner calls it when the walk ends, however it ends.
    void flush();

private:
    struct Tag {
        RecordPointer pointer;
        QString value;
    };
    void setAll();
    void clearAll();
    TagTableNumber table_;
    Mode mode_;
    std::vector<Tag> tags_;
};

} // namespace shared
