#include "shared/tags/TagBatch.h"

#include "data/Catalogue.h"
#include "runtime/storage/ErrorState.h"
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
    if (table_ != 0) {
        if (mode_ == Mode::Set)
            setAll();
        else
            clearAll();
    }
    tags_.clear();
    if (bulk) {
        data::TAGFILE.endBulk();
        tagfile::checkWrite(QStringLiteral("SearchForm/ENDBULK"));
    }
    tagfile::close();
}

// Each tag as setTagExpectingNew sets it, the adds a group at a time.
void TagBatch::setAll()
{
    std::vector<const Tag*> sources;
    std::vector<rt::RecordBuffer> records;
    for (const Tag& t : tags_) {
        if (t.pointer == 0)
            continue;
        tagfile::fillKey(table_, t.pointer);
        data::TF__VAL.set(t.value);
        sources.push_back(&t);
        records.push_back(data::TAGFILE.buffer());
    }
    for (std::size_t done = 0; done < records.size(); ++done) {
        const std::size_t added = data::TAGFILE.addEach(records, done);
        if (added > 0)
            tagfile::countChanged(table_, int(added));
        done += added;
        if (done == records.size())
            break;
        if (rt::errorCode() != rt::CreatesDuplicateKey) {
            tagfile::checkWrite(QStringLiteral("SetTag_/ADD"));
            continue;
        }
        // Tagged already: the tag takes the new value.
        rt::clearError();
        SetTag_(table_, sources[done]->pointer, sources[done]->value);
    }
}

// Each tag as ClrTag_ removes it, the deletes a group at a time.
void TagBatch::clearAll()
{
    std::vector<rt::RecordBuffer> keys;
    for (const Tag& t : tags_) {
        if (t.pointer == 0)
            continue;
        tagfile::fillKey(table_, t.pointer);
        keys.push_back(data::TAGFILE.buffer());
    }
    const std::int64_t gone = data::TAGFILE.deleteEach(data::TF__PTRKEY, keys);
    tagfile::checkWrite(QStringLiteral("ClrTag_/DELETE"));
    if (gone > 0)
        tagfile::countChanged(table_, -int(gone));
    data::TAGFILE.clear();
}

} // namespace shared
