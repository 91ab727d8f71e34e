#pragma once
// The SQL of one declared file: the table and its indexes, the stored declaration, and the
// statements the storage layer runs on it. Built once per declaration, from the declaration
// alone; values are always bound parameters.

#include "runtime/storage/Declaration.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace rt {

// One column of the table as this layer creates it: the name and declared type that an
// open checks, and its definition in the CREATE TABLE.
struct TableColumn {
    QString name;
    QString type;
    QString definition;
};

class TableSchema {
public:
    explicit TableSchema(const FileDecl& decl); // keeps a reference to decl
    explicit TableSchema(FileDecl&&) = delete;

    const FileDecl& decl() const { return *decl_; }
    // Empty when the declaration is sound; else why it is not (for the 47 check).
    const QString& declarationFault() const { return fault_; }

    // The table, the stored declaration and one index per key.
    QStringList createStatements() const;
    QString createTable() const;
    QString createIndex(int key) const;
    QString indexName(int key) const;
    // Every column of the table, recno and version first, then fields, memos and blobs.
    const std::vector<TableColumn>& columns() const { return columns_; }
    // The text that the file stores and that the open compares.
    const QString& declarationText() const { return declarationText_; }

    // Column of the select list: 0 recno, 1 version, then fields, then memos (not blobs).
    static constexpr int firstFieldColumn = 2;
    int memoColumn(int number) const { return memoColumns_[number - 1]; }

    const QString& selectByRecno() const { return selectByRecno_; }
    const QString& insert() const { return insert_; }
    const QString& update() const { return update_; } // fields, memos; then recno
    const QString& updateWatched() const { return updateWatched_; } // ... recno, version
    QString updateBlob(int number) const;
    QString selectBlob(int number) const;
    QString blobLength(int number) const;
    QString deleteByRecno() const;
    QString deleteAll() const;
    QString count() const;
    // The entries of a key whose first `parts` key fields equal the values bound.
    QString countKeyPrefix(int key, int parts) const;
    // Deletes the first of those entries' records in the key's own order, as many as the
    // last parameter bound says.
    QString deleteFirstOfKeyPrefix(int key, int parts) const;
    QString exists() const; // by recno
    // Many rows in one statement: the insert of `rows` records, each bound as insert binds
    // one, stopping at the first that fails and keeping those before it; the delete of the records whose key parts equal one of `rows` groups of bound
    // values (one per part, a group per record).
    QString insertRows(int rows) const;
    QString deleteByKeyValues(int key, int rows) const;

    // In a key's order: `forward` reads the key's own order, else the reverse. The seek
    // binds every key part, then recno, and reads from there inclusive.
    QString seek(int key, bool forward) const;

    // For reads that take only some columns: recno, then those fields and text memos; and
    // the seek and the read by recno with such a list.
    QString selectListOf(const std::vector<int>& fields, const std::vector<int>& memos) const;
    QString seek(int key, bool forward, const QString& selectList) const;
    QString selectByRecno(const QString& selectList) const;
    // The whole records (as the select list) among `count` bound record numbers, by number.
    QString selectByRecnos(int count) const;
    // In the same order, the rest of one run of equal key values: every key part bound, then
    // recno (reading from there inclusive). A seek from inside a long run of duplicates
    // would step through the run from its start; this one seeks to the place.
    QString seekInRun(int key, bool forward, const QString& selectList) const;
    QString seekInRun(int key, bool forward) const { return seekInRun(key, forward, selectList_); }
    // The key's columns alone (one per part) of the first entry a forward seek from the start
    // reads, or with `last` the first a backward one reads.
    QString keyEnd(int key, bool last) const;
    // The first record whose key parts equal the bound values (one per part).
    QString getByKey(int key) const;
    // Another record (recno bound last, excluded) with the bound key values.
    QString duplicate(int key) const;
    // True when every part of the key runs descending (the key's own order is reversed).
    bool descending(int key) const;

    // The blob columns bound by insert, after the fields and memos, in memo-number order.
    const std::vector<int>& blobNumbers() const { return blobNumbers_; }
    // Memo numbers of the text memos, in order.
    const std::vector<int>& memoNumbers() const { return memoNumbers_; }

private:
    QString column(int field) const;
    QString keyColumns(int key) const;
    QString orderBy(int key, bool ascending) const;
    QString optionalCondition(int key) const;
    // The first `parts` key parts each equal to its bound value, the entry in the key too.
    QStringList keyTerms(int key, int parts) const;
    // Every key part equal to its bound value (one per part), the entry in the key too.
    QString keyEquals(int key) const;
    void check();
    void listColumns();

    const FileDecl* decl_;
    QString table_;
    QString fault_;
    QString declarationText_;
    QString selectList_;
    QString selectByRecno_;
    QString insert_;
    QString update_;
    QString updateWatched_;
    std::vector<TableColumn> columns_;
    std::vector<int> memoColumns_; // by memo number - 1; -1 for blobs
    std::vector<int> memoNumbers_;
    std::vector<int> blobNumbers_;
};

// Name of the table that holds the stored declaration.
inline constexpr const char* declarationTableName = "declaration";

} // namespace rt
