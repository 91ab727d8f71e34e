#pragma once
// Reads records of one data file taking only some of their fields and memos into the thread's
// record buffer; the other fields, memos and blobs stay as they are. For scans that test a
// few fields of many records and want a whole record only now and then: decoding every
// column of every record would cost most of such a scan.
//
// A record read this way is not the file's current record: the buffer holds only part of
// it, so nothing may rewrite it. Each read leaves no record current; read the record whole
// (DataFile::get by its number) before it is shown or written. A scan reads on the runtime
// thread it was made on, into that thread's buffer.

#include "runtime/storage/DataFile.h"
#include "runtime/storage/FieldRef.h"
#include "runtime/storage/RowCodec.h"
#include "runtime/storage/Sqlite.h"

#include <cstdint>
#include <vector>

namespace rt {

class FileState;
class RuntimeThread;

class FieldScan {
public:
    // The fields and text memos of `file` to read; any of another file, or a blob, makes
    // every read fail with 35.
    FieldScan(DataFile& file, std::vector<FieldRef> fields, std::vector<MemoRef> memos = {});
    ~FieldScan();
    FieldScan(const FieldScan&) = delete;
    FieldScan& operator=(const FieldScan&) = delete;

    // Reads on in the order of the file's own sequence from where it stands (after
    // setOrder, setOrderFrom or reset), the same records in the same order as its next()
    // would; the file's own sequence is not moved. 33 when the file has none.
    bool follow();
    // The next record of that order; 33 at the end, where the buffer stays as it was.
    bool next();
    // One record by its number, apart from the order followed; 35 when there is none.
    bool get(RecordNumber number);

    // The record read last; 0 when none.
    RecordNumber recordNumber() const { return recno_; }

private:
    struct Row {
        RecordBuffer record;
        std::int64_t recno = 0;
    };
    FileState* usable();
    bool prepare(FileState& st, SqlStatement& statement, const QString& sql);
    bool fetch(FileState& st);
    void anchorAfterLast(const FileState& st);
    void readRow(const SqlStatement& st, const std::vector<int>& fields, RecordBuffer& into) const;
    void deliver(FileState& st, const RecordBuffer& from, std::int64_t recno);

    DataFile* file_;
    RuntimeThread* thread_ = nullptr; // that state_ belongs to
    FileState* state_ = nullptr;
    std::vector<int> fields_; // field indexes delivered to the buffer
    std::vector<int> memos_; // memo numbers delivered
    std::vector<int> read_; // field indexes read: those delivered and the key's
    bool valid_ = true;
    const void* connection_ = nullptr; // the connection the statements were prepared on

    int key_ = -1; // of the order followed; -1 record order
    bool following_ = false;
    QString seekSql_;
    SqlStatement seek_;
    SqlStatement byRecno_;
    // Where the next seek starts: before the first entry, or at (cells, seekRecno_).
    bool fromFirst_ = true;
    std::vector<KeyCell> cells_;
    std::int64_t seekRecno_ = 0;

    std::vector<Row> rows_; // read ahead; rows_[next_ .. filled_) still to deliver
    std::size_t next_ = 0;
    std::size_t filled_ = 0;
    std::size_t aheadSize_ = 0;
    std::uint64_t writesSeen_ = 0; // the thread's writes to the file when the rows were read
    std::int64_t recno_ = 0;
};

} // namespace rt
