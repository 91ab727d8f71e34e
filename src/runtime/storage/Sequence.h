#pragma once
// A place in one file's order (a key's, or record order) from which records are read
// forward or backward. It runs one prepared seek statement on the key's columns and the
// record number and reads a few records ahead; the statement is reset after each read-ahead
// so no read lock is held between calls (other stations could not commit meanwhile). It
// seeks again only when started, after a change of direction, or after this thread wrote
// to the file.

#include "runtime/storage/RecordBuffer.h"
#include "runtime/storage/RowCodec.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

namespace rt {

class FileState;

class Sequence {
public:
    // Some fields of each record, read by seeks of their own (the key's fields among them).
    struct Columns {
        std::vector<int> fields;
        QString forward, backward; // TableSchema::seek over recno and those fields
        QString inRunForward, inRunBackward; // TableSchema::seekInRun over the same
        // A test the records must pass, over the buffer of the file once `tested` (some of
        // the fields) are read into it: a record it turns down is not read further, nor
        // delivered. The caller keeps the buffer's own values meanwhile.
        std::function<bool()> test;
        std::vector<int> tested;
    };

    // With `columns` (kept by the caller) a read delivers those fields alone, the rest of
    // the record it reads into staying as it was.
    Sequence(FileState& state, int key, const Columns* columns = nullptr);
    ~Sequence();
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;

    int key() const { return key_; }
    // Whether it reads that state's file in that order with those columns, so a reader that
    // starts again can keep it (and the rows it holds for reading ahead).
    bool reads(const FileState& state, int key, const Columns* columns) const
    {
        return &state == &state_ && key == key_ && columns == columns_;
    }

    // At the first entry (forward) or the last (backward).
    void start();
    // Forward from the first entry not below the values, backward from the last not above.
    void startFrom(std::vector<KeyCell> cells);
    // At the entry (values, record number) itself, either way; its neighbour if it has gone.
    void startAt(std::vector<KeyCell> cells, std::int64_t recno);
    // Past every entry whose first key values are these, in the direction of the next read.
    // For a view's sequence only: the file's own never starts so.
    void startPast(std::vector<KeyCell> leading);

    enum class Result { Record, End, Error };
    // Swaps the next record into `into`; End leaves `into` as it was; Error sets the thread's
    // error state.
    Result read(bool forward, RecordBuffer& into, std::int64_t& recno, std::int64_t& version);

    // Records the columns' test has turned down so far.
    std::int64_t turnedDown() const { return turnedDown_; }

    // Drops what was read ahead; the next read seeks from the last record delivered.
    void invalidate();

    // Whether the next read in that direction takes a record read ahead already.
    bool hasAhead(bool forward) const { return next_ < filled_ && aheadForward_ == forward; }
    // The next fetch reads about that many records, for a caller that knows how many it
    // wants; the read-ahead grows from there as usual.
    void expect(int records);

    // Where the next forward read starts, as its seek binds it: at the order's first entry
    // when `first`, else at the first entry not before (key values, record number).
    struct Place {
        bool first = true;
        std::vector<KeyCell> cells;
        std::int64_t recno = 0;
    };
    Place forwardPlace() const;

private:
    enum class Anchor { Start, From, At, After, Past };
    struct Row {
        RecordBuffer record;
        std::int64_t recno = 0;
        std::int64_t version = 0;
    };
    bool fetch(bool forward);
    bool readRows(SqlStatement& st, int& turnedDown);
    void restart();
    int columnOf(int field) const;
    bool passes(const SqlStatement& st);
    void passOver(const SqlStatement& st);

    FileState& state_;
    int key_;
    const Columns* columns_;
    std::int64_t turnedDown_ = 0;
    bool passedOver_ = false; // the last fetch ended on a long run turned down
    int run_ = 0; // records delivered in a row with the same key values, to the last one
    Anchor anchor_ = Anchor::Start;
    std::vector<KeyCell> cells_;
    std::int64_t recno_ = 0;

    std::vector<Row> rows_; // read ahead; rows_[next_ .. filled_) still to deliver
    std::size_t next_ = 0;
    std::size_t filled_ = 0;
    bool aheadForward_ = true;
    int aheadSize_;
    int expected_ = 0; // 0: no hint
};

} // namespace rt
