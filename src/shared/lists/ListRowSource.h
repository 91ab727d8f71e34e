#pragma once
// Where a list reads its records: a view over the file in the order's key with the order's
// filter, or, while the list shows only tagged records, those records looked up through
// their tags in the same order. Both read alike, leave the record in the file's buffer as
// the current record and give the same positions, so the list frame does not tell them
// apart (except that a tagged record kept by the index is delivered into the buffer without
// being read, so that its number and position come from here, not from the file). With many
// tags the view is read instead and the list's record test skips the rest.

#include "runtime/expr/Expression.h"
#include "runtime/storage/View.h"
#include "shared/lists/TaggedRowIndex.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace shared {

class ListRowSource {
public:
    // Above this many tags reading the file is the quicker way.
    static constexpr std::size_t TagLookupLimit = 5000;

    explicit ListRowSource(rt::DataFile& file);

    // Chosen while closed; they take effect at open.
    // `readsKeyField`: the filter reads only the key's first field (View.h).
    void setOrder(rt::KeyRef key, const QString& filter, bool readsKeyField = false);
    // The fields of the file the list reads of a record (View::setFieldsRead): a record read
    // through the view leaves those in the buffer, no record current.
    void setFieldsRead(std::vector<int> fields) { view_.setFieldsRead(std::move(fields)); }
    // What a read through the view puts into the buffer (View::fieldsRead).
    const std::vector<int>& fieldsReadByView() const { return view_.fieldsRead(); }
    // Only records tagged in that table (0: every record).
    void setTaggedOnly(TagTableNumber table);
    // Tags were set or cleared: the tagged records are looked up again at the next open.
    void tagsChanged() { indexStale_ = true; }

    // At the first record of the order (reading forward) or its last (backward). A filter
    // that does not compile fails as the view does.
    bool open();
    void close();
    bool isOpen() const { return open_; }

    // From the first entry not below the key fields in the buffer.
    bool setOrderFrom();
    // The next read either way is the record at that position, or its neighbour.
    bool reset(const QString& position);
    // The next reads want about that many records (View::expect); only how much is read at
    // a time changes.
    void expect(int records);
    bool next(); // 33 at the end
    bool previous(); // 33 at the start
    // The current record's position in the order, and its record number.
    QString position();
    rt::RecordNumber recordNumber() const;

    // Whether every record read is tagged: the tagged records are read through their tags,
    // and no tag has been set or cleared since they were looked up.
    bool readsThroughTags() const { return open_ && indexed_ && !indexStale_; }

    // Counts every operation that moves the source, so a caller can tell that nothing moved
    // it since its own last read.
    std::uint64_t moves() const { return moves_; }

private:
    enum class Anchor { Start, From, At, After };
    bool step(bool forward);
    std::size_t entryFor(bool forward, bool& none) const;
    rt::KeyTuple tuple(std::vector<rt::KeyCell> cells, bool lowest) const;

    rt::DataFile* file_;
    rt::View view_;
    rt::KeyRef key_;
    QString filterText_;
    TagTableNumber taggedTable_ = 0;

    bool open_ = false;
    bool indexed_ = false;
    bool indexStale_ = true;
    int indexedKey_ = -1;
    TaggedRowIndex index_;
    std::optional<rt::Expression> filter_;
    Anchor anchor_ = Anchor::Start;
    rt::KeyTuple anchorAt_;
    rt::RecordNumber delivered_ = 0; // the record the last read delivered, in index mode
    std::uint64_t moves_ = 0;
};

} // namespace shared
