#pragma once
// The record buffer of one file on one runtime thread: every field with its declared type,
// the memos, and the blobs. Reads fill it, writes take the record from it. Strings are held
// fitted to their width, decimals as integers scaled by their places.

#include "runtime/storage/Declaration.h"
#include "runtime/values/Decimal.h"
#include "runtime/values/Value.h"

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <cstdint>
#include <vector>

namespace rt {

class RecordBuffer {
public:
    explicit RecordBuffer(const FileDecl& decl);

    const FileDecl& decl() const { return *decl_; }

    QString text(int field) const;
    // A string as held, without the padding text() adds (no copy of its characters is
    // made); a number as text() gives it.
    QString clippedText(int field) const;
    Decimal decimal(int field) const;
    std::int64_t integer(int field) const; // numbers truncated toward zero
    Value value(int field) const;
    // A number field's value as held: decimals scaled by 10^places, integers as they are.
    std::int64_t scaled(int field) const { return slots_[field].number; }

    void set(int field, QStringView text);
    void set(int field, const Decimal& number);
    void set(int field, std::int64_t number);
    void assign(int field, const Value& v);
    // Stores a number field's value as held (see scaled()); digits beyond the declared ones drop.
    void setScaled(int field, std::int64_t scaled);
    void clearField(int field);
    bool isBlank(int field) const; // spaces or 0

    // Memos by number from 1.
    QString memo(int number) const;
    // A string field or memo as held, without the padding text() and memo() add: a view
    // into the buffer, valid until the buffer next changes.
    QStringView heldText(int field) const { return slots_[field].text; }
    QStringView heldMemo(int number) const { return slots_[decl_->fields.size() + number - 1].text; }
    void setMemo(int number, QStringView text);

    // Blobs by number from 1. A blob read with a record is fetched only when asked for.
    struct Blob {
        QByteArray bytes;
        bool loaded = true; // false: bytes still on disk with the record read last
        bool changed = false; // set since the last read: written by the next add or rewrite
    };
    Blob& blob(int number) { return blobs_[number - 1]; }
    const Blob& blob(int number) const { return blobs_[number - 1]; }

    // One field, or one memo, as `from` (a buffer of the same file) holds it.
    void copyField(int field, const RecordBuffer& from) { slots_[field] = from.slots_[field]; }
    // The same, where `from` is read no more before it is filled again: no copy to share.
    void swapField(int field, RecordBuffer& from) { std::swap(slots_[field], from.slots_[field]); }
    void copyMemo(int number, const RecordBuffer& from)
    {
        const std::size_t at = decl_->fields.size() + std::size_t(number) - 1;
        slots_[at].text = from.slots_[at].text;
    }

    // Every field blank, memos spaces, blobs empty.
    void clear();

    // Fields and memos compare; blobs do not.
    bool operator==(const RecordBuffer& other) const;

private:
    struct Slot {
        QString text; // strings and memos, fitted to their size
        std::int64_t number = 0;
    };
    const FileDecl* decl_;
    std::vector<Slot> slots_; // the fields, then the memos (blob places unused)
    std::vector<Blob> blobs_; // one per memo number; used only at blob numbers

    friend class RowCodec;
};

} // namespace rt
