#pragma once
// A view: a sequence over one file in the order of one of its keys (or in record order),
// limited by a filter expression over the bound field names. Reads fill the file's record
// buffer and make the record current, so a rewrite or delete of the file acts on it.
// A view has its own place in the file, apart from the file's own sequence.

#include "runtime/storage/DataFile.h"
#include "runtime/storage/Sequence.h"

#include <QString>
#include <memory>
#include <vector>

namespace rt {

class Expression;

class View {
public:
    explicit View(DataFile& file);
    ~View();
    View(const View&) = delete;
    View& operator=(const View&) = delete;

    DataFile& file() const { return *file_; }

    // Chosen while the view is closed; they take effect at open.
    void setOrder(KeyRef key);
    void setOrder(); // record order
    // "" for none. Compiled at open against the names the thread has bound.
    void setFilter(const QString& text);
    // The filter reads nothing but the key's first field: a record it turns down turns down
    // every entry with the same first value, which the view then seeks past unread (when
    // that field is a number).
    void setFilterReadsFirstKeyField(bool only) { filterReadsFirstField_ = only; }
    // The fields the reader wants of each record (empty: whole records). With some, a read
    // takes only those, the key's and the filter's fields into the buffer, the rest of the
    // buffer staying as it was, and leaves no record current: read the record whole (by its
    // position) before it is written. Too many columns cost a list most of each page.
    void setFieldsRead(std::vector<int> fields);
    // The fields a read puts into the buffer, as chosen at the last open; empty when reads
    // take whole records (and make them current).
    const std::vector<int>& fieldsRead() const { return columns_.fields; }

    // Starts at the first record of the order. A filter that does not compile fails with
    // InvalidFilterExpression and leaves the view closed.
    bool open();
    void close();
    bool isOpen() const { return open_; }

    // Start again at the first entry not below the key fields in the buffer.
    bool setOrderFrom();
    // The next read (either way) is the record at that position, or its neighbour when the
    // record has gone; 35 for a forged position.
    bool reset(const QString& position);
    bool next(); // 33 when no further record passes the filter
    bool previous();
    // The current record's position in the view's order; 33 when none.
    QString position();
    // The record read last (the file's current record when whole records are read).
    RecordNumber recordNumber() const;
    // The next reads want about that many records that pass the filter: they read ahead about
    // as many as that takes, judged from how many have passed so far, and not a great many
    // more. Only how much is read at a time changes.
    void expect(int records);

    // Arms change detection for the next read, as DataFile::watch.
    bool watch() { return file_->watch(); }
    // Act on the file's current record.
    bool rewrite() { return file_->rewrite(); }
    bool deleteRecord() { return file_->deleteRecord(); }

private:
    bool step(bool forward);
    bool seeksPastRuns() const;
    void chooseColumns();
    bool filterReadsMemo() const;
    std::vector<int> testedFields() const; // of this file, that the filter names
    bool readsSome() const { return !columns_.fields.empty(); }
    DataFile* file_;
    int key_ = -1; // -1: record order
    QString filterText_;
    bool filterReadsFirstField_ = false;
    bool open_ = false;
    std::unique_ptr<Sequence> sequence_;
    std::unique_ptr<Expression> filter_;
    std::vector<int> wantedFields_;
    Sequence::Columns columns_; // none: whole records
    // What columns_ was chosen for, and the filter's fields of this file.
    int columnsKey_ = -2;
    QString columnsFilter_;
    std::vector<int> columnsWanted_;
    std::vector<int> tested_;
    RecordNumber recno_ = 0; // read last, when some fields are read
    // With a filter, what the buffer held before a read, given back when no record passes.
    RecordBuffer spare_;
    int wanted_ = 0; // records still expected to pass
    // Read and passed in this order under this filter, over every open: the rate at which
    // the filter passes records.
    std::int64_t read_ = 0, passed_ = 0;
};

} // namespace rt
