#pragma once
// A view limited to a set of record numbers: reading forward, it gives the records of the
// set exactly as a View over the same order and filter gives them, skipping the rest, in
// the same order, into the file's buffer, each becoming the current record. It reads only
// what it gives: the order's entries come from the key's index alone (record numbers and
// key values), and the records of the set among them are fetched whole, many at a time
// (RecordsByNumber). For a scan that wants a few records of a large file (the tagged ones).
//
// Like a view it holds no read lock between reads: each read-ahead (entries and their
// records together, under one read lock) starts after the last entry it went past, so
// other stations' changes in between show as they would to a view. After this thread
// writes to the file, or opens it again, it reads on from the last entry it gave.

#include "runtime/storage/DataFile.h"
#include "runtime/storage/RecordsByNumber.h"
#include "runtime/storage/RowCodec.h"
#include "runtime/storage/Sqlite.h"

#include <QString>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace rt {

class Expression;
class FileState;

class RecordSetView {
public:
    explicit RecordSetView(DataFile& file);
    ~RecordSetView();
    RecordSetView(const RecordSetView&) = delete;
    RecordSetView& operator=(const RecordSetView&) = delete;

    // Chosen while the view is closed; they take effect at open.
    void setOrder(KeyRef key); // a key of another file: record order
    void setOrder(); // record order
    void setFilter(const QString& text); // "" for none
    void setRecords(std::vector<RecordNumber> numbers); // in any order

    // At the first record of the order. A filter that does not compile fails with
    // InvalidFilterExpression and leaves the view closed.
    bool open();
    void close();
    bool isOpen() const { return open_; }

    bool next(); // 33 when no further record of the set passes the filter

    // How many numbers of the set the reads have gone past in the order, given or not; at the
    // end every one of them (also those whose record has gone). For progress.
    std::int64_t passed() const { return passed_; }
    std::size_t size() const { return records_.size(); }

private:
    // Where a read-ahead starts: at the order's first entry, or at (cells, recno) inclusive.
    struct Place {
        bool first = true;
        std::vector<KeyCell> cells;
        std::int64_t recno = 0;
    };
    bool fetch(FileState& st);
    bool scanEntries(FileState& st);
    void pickNumbers();
    Place after(const KeyTuple& entry) const;
    void readOnFromLastPassed();
    bool chosen(std::int64_t recno) const;
    RecordsByNumber::Row* rowOf(std::int64_t recno);

    DataFile* file_;
    int key_ = -1;
    QString filterText_;
    std::vector<RecordNumber> records_; // ascending, each once
    std::vector<bool> chosen_; // by record number
    bool open_ = false;
    std::unique_ptr<Expression> filter_;
    RecordBuffer spare_; // as in View: what the buffer held before a read no record passed

    RecordsByNumber byNumber_;
    SqlStatement scan_; // the key's entries: recno, then one column per key part
    const void* connection_ = nullptr;
    RecordBuffer keyBuffer_; // the key values of the entry scanned

    Place from_; // where the next read-ahead starts
    Place chunkFrom_; // where the one read last started
    bool atEnd_ = false; // the last read-ahead reached the end of the order
    std::vector<KeyTuple> pending_; // the set's entries read ahead, in the order
    std::size_t nextPending_ = 0;
    std::vector<RecordNumber> wanted_; // their numbers ascending, for the fetch
    std::vector<RecordsByNumber::Row> rows_; // their records by ascending number
    std::size_t filled_ = 0;
    std::uint64_t writesSeen_ = 0;
    std::int64_t passed_ = 0;
};

} // namespace rt
