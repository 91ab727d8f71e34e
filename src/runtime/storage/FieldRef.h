#pragma once
// Handles that name one field, key, memo or blob of one declared file, so a procedure writes
// data::MAI_LASTNAME.set(u"Smith") instead of looking names up. Each reads and writes the
// record buffer of the current runtime thread.

#include "runtime/values/Decimal.h"
#include "runtime/values/Value.h"

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <cstdint>

namespace rt {

class DataFile;
struct FieldDecl;
struct KeyDecl;
struct MemoDecl;

struct FieldRef {
    DataFile* file = nullptr;
    int index = 0; // place in the record, from 0

    const FieldDecl& decl() const;
    const QString& name() const;

    // Strings come padded to their width; a number read as text is written by the
    // number-to-text rule.
    QString text() const;
    // As text(), without a string's trailing spaces: for comparisons that ignore them.
    QString clippedText() const;
    Decimal decimal() const; // a string field is read by the text-to-number rule
    std::int64_t integer() const; // truncated toward zero
    Value value() const; // Decimal for numbers, QString for strings

    // Strings are fitted to their width, decimals rounded to their places, the integer
    // kinds truncated toward zero and wrapped to their size.
    void set(QStringView text) const;
    void set(const Decimal& number) const;
    void set(std::int64_t number) const;
    void set(int number) const { set(std::int64_t(number)); }
    void assign(const Value& v) const;
    void clear() const; // spaces or 0
};

struct KeyRef {
    DataFile* file = nullptr;
    int index = 0; // place among the file's keys, from 0

    const KeyDecl& decl() const;
    const QString& name() const;
};

struct MemoRef {
    DataFile* file = nullptr;
    int number = 1; // memo number, from 1

    const MemoDecl& decl() const;
    const QString& name() const;
    QString text() const; // padded with spaces to the memo's size
    void set(QStringView text) const; // cut at the memo's size
};

struct BlobRef {
    DataFile* file = nullptr;
    int number = 1; // shares the numbering of the memos

    const MemoDecl& decl() const;
    const QString& name() const;
    std::int64_t size() const;
    QByteArray bytes() const; // copy it to a block of memory
    void setBytes(const QByteArray& bytes) const; // fill it from a block of memory
};

} // namespace rt
