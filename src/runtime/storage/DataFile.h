#pragma once
// One declared keyed record file and every operation the procedures use on it. The object
// itself is process-wide; its open state, record buffer, current record and sequence belong
// to the runtime thread that calls (each thread opens the file on its own connection).
//
// Every operation leaves the thread's error state (ErrorState.h) at 0 or an error code, and
// returns true exactly when it left 0. Error texts never hold record values.

#include "runtime/storage/Declaration.h"
#include "runtime/storage/FieldRef.h"
#include "runtime/storage/RecordBuffer.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace rt {

class FileState;
class Sequence;
class TableSchema;
struct KeyCell;
enum class Sql;

using RecordNumber = std::int64_t;

// Access modes of open: the low nibble read (0), write (1) or both (2); the high nibble what
// others may do. The program always asks for ReadWriteDenyNone.
inline constexpr int ReadWriteDenyNone = 0x42;
inline constexpr int ReadOnlyDenyNone = 0x40;

class DataFile {
public:
    explicit DataFile(const FileDecl& decl);
    ~DataFile();
    DataFile(const DataFile&) = delete;
    DataFile& operator=(const DataFile&) = delete;

    const FileDecl& decl() const { return *decl_; }
    const QString& label() const { return decl_->label; }
    // The name on disk ("MAIL.TPS", or the tag file's name variable) and its full path in
    // the data folder.
    QString diskName() const;
    QString path() const;

    FieldRef field(int index) { return { this, index }; }
    KeyRef key(int index) { return { this, index }; }
    FieldRef field(QStringView name); // index -1 when not declared
    KeyRef key(QStringView name);

    // --- opening and upkeep --------------------------------------------------------------
    // 2 missing, 32 locked, 46 keys must be rebuilt, 47 declaration differs (the file is left
    // as it is), 52 already open on this thread. Binds every field and memo name for
    // expressions on this thread.
    bool open(int access = ReadWriteDenyNone);
    // Creates the file empty when it does not exist; never replaces an existing file. The
    // file must be closed on this thread (52). 54 without the create attribute, 90 on failure,
    // also when something other than a file has the name (a directory, a link to nothing).
    bool create();
    bool close(); // 56 while this thread's transaction holds the file
    bool isOpen() const;
    // Rebuilds every key from the records; the file must be closed on this thread; 63 when
    // another station keeps it too busy to be had alone.
    bool rebuildKeys();
    // A command to the storage layer: "QUICKSCAN=on", "QUICKSCAN=off", "Recover=<seconds>"
    // (how long the next open waits for a lock to clear). The reply is empty.
    QString send(const QString& command);

    // --- the record buffer ---------------------------------------------------------------
    RecordBuffer& buffer();
    // Blanks the record, the memos and the blobs; afterwards no record is current.
    void clear();

    // --- writes --------------------------------------------------------------------------
    bool add(); // 40 duplicate in a unique key, 5 opened read-only
    bool rewrite(); // 33 no current record, 40, 89 changed by another station after watch
    bool deleteRecord(); // 33; afterwards no record is current
    // Removes every record; this thread must hold the file's lock or transaction (63).
    bool empty();
    // Deletes the first `most` records (fewer when fewer are left) whose first `parts` fields
    // of the key equal the buffer's, in the key's own order, in one statement; returns how
    // many went, and the error state says whether it failed. It counts as that many deletes
    // one after another: a failure leaves the deletes before it done. Afterwards no record
    // is current.
    std::int64_t deleteFirst(KeyRef key, int parts, std::int64_t most);

    // Many writes in a row, as many in one statement as will go (DataFileBatch.cpp).
    // Adds records[from], records[from + 1], ... (buffers of this file) one after another as
    // add() adds the buffer, and stops at the first that fails, with the error state as its
    // add() left it; returns how many were added. The buffer then holds the last record
    // added, which is current, or the one that failed.
    std::size_t addEach(const std::vector<RecordBuffer>& records, std::size_t from = 0);
    // For each buffer, the record whose fields of that unique key equal the buffer's goes
    // (none there, nothing goes), as get(key) then deleteRecord() would; stops at the first
    // failure. Returns how many records went; the buffer stays, no record is current.
    std::int64_t deleteEach(KeyRef key, const std::vector<RecordBuffer>& keys);

    // --- reads ---------------------------------------------------------------------------
    bool get(KeyRef key); // the first record whose key fields equal the buffer's; 35
    bool get(RecordNumber number); // 35
    bool reget(const QString& position); // 35 for a blank, stale or forged position
    bool reget(KeyRef key, const QString& position);
    std::int64_t records(); // 0 on error
    // The records whose first `parts` fields of the key equal the buffer's, counted in the
    // key alone (an optional key's blank entries not among them); 0 on error.
    std::int64_t records(KeyRef key, int parts);
    RecordNumber recordNumber() const; // of the current record; 0 when none
    bool watch(); // the next read remembers the record's version for rewrite's check
    // True when another record already holds the buffer's value in that unique key.
    bool duplicate(KeyRef key);
    // The key fields of the key's first entry (or its last) into `into`, a buffer of this
    // file, read from the key alone; into's other fields stay as they are. Into another
    // buffer the file's buffer and current record stay too; into the file's own buffer no
    // record is current afterwards. 33 when the key has no entry, 35 for a key of another file.
    bool firstOfKey(KeyRef key, RecordBuffer& into);
    bool lastOfKey(KeyRef key, RecordBuffer& into);
    // A mark of what the file holds now, taken with one short read of the file: two equal
    // marks mean that nothing changed the file between them (this thread, another one or
    // another station), so what was read from it at the first still stands. Marks of two
    // opens of the file never compare equal. Nullopt, with the error state set, when the
    // file is not open or cannot be read; nullopt with no error while a read fault is queued
    // for the file (FaultInjection.h), so that the reads a mark would spare meet it.
    struct ContentMark {
        std::uint64_t open = 0; // which open of the file on this thread
        std::int64_t committedElsewhere = 0; // changes other connections committed, as counted here
        std::uint64_t writtenHere = 0; // this thread's writes
        std::uint32_t seen = 0; // the connection's count of changes it had seen; not compared
        bool operator==(const ContentMark& o) const
        {
            return open == o.open && committedElsewhere == o.committedElsewhere && writtenHere == o.writtenHere;
        }
    };
    std::optional<ContentMark> contentMark();
    // reget, and the file's mark as that read found it, in one look at the file; no mark
    // when the read fails or a mark cannot be had (the read still stands).
    bool reget(const QString& position, std::optional<ContentMark>& markAtRead);
    // Whether every read of the file on this thread since the mark was taken found the file as
    // the mark did (no change by anyone, as far as those reads looked); reads nothing itself.
    // The mark then stands for what the latest of those reads saw.
    bool seenUnchangedSince(const ContentMark& mark);

    // --- the file's own sequence ---------------------------------------------------------
    bool setOrder(KeyRef key); // first entry of the key (PREVIOUS then reads the last)
    bool setOrderFrom(KeyRef key); // first entry not below the buffer's key fields
    bool setOrder(); // physical record order
    bool reset(const QString& position); // the next read (either way) is that record
    bool reset(KeyRef key, const QString& position);
    bool next(); // 33 at the end
    bool previous(); // 33 at the start
    QString position(); // of the current record, physical order; 33 when none
    QString position(KeyRef key); // in the key's order

    // --- locks and bulk writes -----------------------------------------------------------
    bool lock(int seconds); // 32 when not had within the wait
    bool unlock();
    bool beginBulk(); // writes gathered until endBulk
    bool endBulk();
    // Ends bulk mode undoing the writes gathered (under the file's lock, every write since
    // the lock was taken), for a job that must leave nothing half written; the error state
    // stays as it was.
    bool abandonBulk();

    // Many reads in a row under one read lock of the file, instead of one taken and released
    // for each: for a short loop of reads that does not wait or write; no other station can
    // commit to the file meanwhile. Inside a write transaction or a lock it holds nothing.
    class ReadHold {
    public:
        explicit ReadHold(DataFile& file);
        ~ReadHold();
        ReadHold(const ReadHold&) = delete;
        ReadHold& operator=(const ReadHold&) = delete;

    private:
        FileState* state_ = nullptr; // when it began a transaction
    };

    // --- blobs, by number ----------------------------------------------------------------
    std::int64_t blobSize(int number);
    QByteArray blob(int number);
    bool setBlob(int number, const QByteArray& bytes);

    // For the storage layer's own classes: this thread's state of the file, and the SQL
    // built from the declaration.
    FileState& state();
    const TableSchema& schema() const;
    // Places a sequence over this file at a position; 35 when the position is not one.
    bool startAt(Sequence& sequence, const QString& position);

private:
    bool readInto(FileState& st, Sql kind, int which, const std::vector<KeyCell>* cells, std::int64_t recno,
        std::optional<ContentMark>* markAtRead = nullptr);
    std::optional<ContentMark> markInOpenRead(FileState& st);
    bool readKeyEnd(KeyRef key, bool last, RecordBuffer& into);
    bool regetChecked(FileState& st, int key, const QString& position,
        std::optional<ContentMark>* markAtRead = nullptr);
    bool startOwn(FileState& st, int key);
    bool step(bool forward);
    bool loadBlobs(FileState& st);
    bool writable(FileState& st);
    void bindNames();
    void unbindNames();

    const FileDecl* decl_;
    mutable std::shared_ptr<const TableSchema> schema_;
};

// Whether the path names the place of a declared file in the data folder, or of its journal:
// nothing else (a report's PDF) may be written there.
bool isDataFilePath(const QString& path);

} // namespace rt
