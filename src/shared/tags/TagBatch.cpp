#include "shared/tags/TagBatch.h"

#include "data/Catalogue.h"
#include "shared/tags/TagFile.h"

namespace shared {

namespace {

// Enough to make the commits rare (each one waits for the disk), few enough to keep the
// memory small.
constexpr std::size_t batchSize = 20000;

} // namespace

TagBatch::TagBatch(TagTableNumber table, Mode mode)
    : table_(table)
    , mode_(mode)
{
}

void TagBatch::add(RecordPointer pointer, const QString& value)
{
    tags_.push_back({ pointer, value });
    if (tags_.size() >= batchSize)
        flush();
}

// No runtime thread runs while a batch is written, so holding the tag file for it keeps
// nobody waiting (the others write through connections of their own).
void TagBatch::flush()
{
    if (tags_.empty())
        return;
    tagfile::open();
    const bool bulk = data::TAGFILE.beginBulk();
    for (const Tag& t : tags_) {
        if (mode_ == Mode::Set)
            setTagExpectingNew(table_, t.pointer, t.value);
        else
            ClrTag_(table_, t.pointer);
    }
    tags_.clear();
    if (bulk) {
        data::TAGFILE.endBulk();
        tagfile::checkWrite(QStringLiteral("SearchForm/ENDBULK"));
    }
    tagfile::close();
}

} // namespace shared
