#pragma once
// One runtime thread's state of one data file: its connection, record buffer, current
// record, change watch, locks and the statements prepared on the connection.

#include "runtime/storage/DataFile.h"
#include "runtime/storage/RecordBuffer.h"
#include "runtime/storage/Sqlite.h"
#include "runtime/storage/TableSchema.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace rt {

class Sequence;

// The statements a file's state keeps prepared.
enum class Sql {
    SelectByRecno,
    Insert,
    Update,
    UpdateWatched,
    DeleteByRecno,
    DeleteAll,
    Count,
    Exists,
    GetByKey, // per key
    Duplicate, // per key
    SeekForward, // per key, -1 for record order
    SeekBackward,
    SeekInRunForward, // per key: the rest of a run of equal key values
    SeekInRunBackward,
    SelectBlob, // per blob number
    BlobLength,
    UpdateBlob,
    FirstOfKey, // per key: its key columns only
    LastOfKey,
    DataVersion, // the count of changes committed by other connections
    CountKeyPrefix, // per key and number of parts: keyPrefixStatement
    DeleteFirstOfKeyPrefix, // the same
    InsertRows, // per number of records
    DeleteByKeyValues, // per key and number of records: manyRowsStatement
};

// The `which` of a CountKeyPrefix or DeleteFirstOfKeyPrefix statement.
constexpr int keyPrefixStatement(int key, int parts)
{
    return key * 64 + parts;
}

// The `which` of a DeleteByKeyValues statement.
constexpr int manyRowsStatement(int key, int rows)
{
    return key * 1000 + rows;
}

class FileState {
public:
    FileState(DataFile& file, const TableSchema& schema);
    ~FileState();
    FileState(const FileState&) = delete;
    FileState& operator=(const FileState&) = delete;

    DataFile& file;
    const TableSchema& schema;
    RecordBuffer buffer;
    SqlConnection db;

    bool open = false;
    std::uint64_t opens = 0; // counts this thread's opens of the file
    bool readOnly = false;
    int recoverSeconds = 0; // from "Recover=<n>": the next open waits that long for a lock

    std::int64_t current = 0; // record number of the current record; 0 none
    std::int64_t currentVersion = 0;
    std::int64_t blobSource = 0; // record whose blobs the buffer has not fetched yet
    std::int64_t highestAdded = 0; // the highest record number this connection added
    bool watchNext = false;
    bool watched = false; // the current record was read under watch

    // The current record as a write transaction (or a one-file transaction inside it) found
    // it, for undoing its writes.
    struct CurrentRecord {
        std::int64_t recno = 0;
        std::int64_t version = 0;
        bool watched = false;
    };
    CurrentRecord beforeWrites;
    CurrentRecord beforeTransaction;
    CurrentRecord currentRecord() const { return { current, currentVersion, watched }; }
    // After this thread's writes since `before` were undone: the current record gets back its
    // version and watch, the next add or rewrite takes the buffer's blobs again (what the file
    // holds of them is no longer known), and sequences read again.
    void writesUndone(const CurrentRecord& before);

    // What holds the connection's write transaction open.
    bool locked = false;
    bool bulk = false;
    bool inTransaction = false;
    bool transactionIsSavepoint = false;
    bool writeTransactionOpen() const { return locked || bulk || inTransaction; }

    std::unique_ptr<Sequence> ownSequence; // the file's own SET/NEXT/PREVIOUS
    std::vector<Sequence*> sequences; // every sequence reading through this connection

    // A prepared statement, reset and ready to bind; null with the error state set when
    // it cannot be prepared.
    SqlStatement* statement(Sql kind, int which = 0);
    // The same for a statement the schema builds for a caller (a seek that reads some
    // columns only), kept by its text.
    SqlStatement* statement(const QString& sql);
    // A statement over the entries of a key whose first `parts` fields equal the buffer's
    // (CountKeyPrefix, DeleteFirstOfKeyPrefix), those values bound; `keep` holds the bound
    // texts until the statement is reset.
    SqlStatement* boundKeyPrefix(Sql kind, int key, int parts, std::vector<QByteArray>& keep);

    // After this thread wrote: every sequence reads again from the file.
    void invalidateSequences();
    // Counts those writes, for readers that keep rows read ahead without being a sequence.
    std::uint64_t writes = 0;
    // Takes a freshly read record as the current one (watch applies).
    void becomeCurrent(std::int64_t recno, std::int64_t version);
    void dropCurrent();
    void closeConnection();

    // Closing keeps the connection, its statements and its page cache for the thread's next
    // open of the same file, since opening and checking a file costs far more than most
    // uses between an open and a close. A kept connection holds no lock (every statement is
    // reset), and is used again only while the path names the very file it has open, with
    // the same access, and the file has not been written since; else it closes, and the
    // file is opened and checked anew. (SQLite itself sees any later change of the file.)
    // When the thread ends, its kept connection waits for the next thread that opens the
    // file: procedures started on threads of their own open the same files again and again.
    void park();
    bool reuseParked(const QString& path, bool readOnly);
    // A kept connection's file as it was when closed.
    struct Parked {
        QString path;
        bool readOnly = false;
        std::uint64_t device = 0, inode = 0;
        std::int64_t size = 0, modifiedNs = 0;
        bool counterRead = false;
        std::uint32_t changeCounter = 0; // when counterRead
        bool operator==(const Parked&) const = default;
    };

    // Sets the thread's error state from a SQLite result code; returns false.
    bool fail(int rc);

    static constexpr int defaultBusyMs = 5000;

private:
    SqlStatement* prepared(int id, const QString& sql);
    std::unordered_map<int, SqlStatement> statements_;
    std::optional<Parked> parked_;
};

// Error code for a SQLite result: 32 busy, 40 uniqueness, 5 read-only, else 90 with the
// engine's code and text.
int storageErrorFor(int rc);
// Sets the thread's error state from a SQLite result code on that connection; returns false.
bool failSql(const SqlConnection& db, int rc);

} // namespace rt
