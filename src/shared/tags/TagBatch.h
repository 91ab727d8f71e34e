#pragma once
// Tags to set or remove over many records (a search's matches, a list's "Tag All"), written
// a batch at a time, each batch in one write of the tag file: one commit per record would
// cost more than the whole walk. A failed write ends the program with its batch undone.

#include "shared/tags/Tagging.h"

#include <QString>
#include <vector>

namespace shared {

class TagBatch {
public:
    enum class Mode { Set, Clear };

    TagBatch(TagTableNumber table, Mode mode);

    // Gathers the tag, to be written with the batch.
    void add(RecordPointer pointer, const QString& value = {});
    // Writes the tag at once, into the batch's write of the tag file, which holds the file
    // until flush.
    void write(RecordPointer pointer, const QString& value = {});
    // Writes every gathered tag and ends the batch's write of the tag file; the owner calls it
    // when the walk ends, and before it lets other runtime threads run (they would wait on
    // the tag file).
    void flush();

private:
    struct Tag {
        RecordPointer pointer;
        QString value;
    };
    void begin();
    void writeOne(RecordPointer pointer, const QString& value);

    TagTableNumber table_;
    Mode mode_;
    std::vector<Tag> tags_;
    bool writing_ = false; // the tag file is held, in bulk mode when bulk_
    bool bulk_ = false;
};

} // namespace shared
