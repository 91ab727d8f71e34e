#pragma once
// How a keyed record file is declared: its fields in order, its keys, its memos and blobs.
// The program's own files are declared once, in data/; the storage layer builds the file on
// disk, the record buffers and the key orders from these declarations alone.

#include <QString>
#include <vector>

namespace rt {

enum class FieldKind {
    String, // STRING(n): n characters, space-filled
    Decimal, // DECIMAL(d,p): d digits, p of them after the point
    Byte, // unsigned 8-bit
    Short, // signed 16-bit
    Long, // signed 32-bit (also dates)
};

struct FieldDecl {
    QString name; // as declared, with its prefix: "MAI:LASTNAME"
    FieldKind kind = FieldKind::String;
    int size = 0; // characters of a string, digits of a decimal; 0 for the integer kinds
    int places = 0; // digits after the point (decimals only)
    QString picture; // "" unless the declaration gives one
    bool isDate = false; // a LONG that holds a day number

    bool isString() const { return kind == FieldKind::String; }
    // The name without its prefix: the column on disk ("LASTNAME").
    QString bareName() const;
};

struct KeyPart {
    int field = 0; // index into FileDecl::fields
    bool descending = false;
};

struct KeyDecl {
    QString name; // "MAI:KEYLASTNAME"
    std::vector<KeyPart> parts;
    bool duplicates = false; // without it the key is unique
    bool optional = false; // records whose parts are all blank or zero have no entry
    bool primary = false;

    QString bareName() const;
};

enum class MemoKind { Memo, Blob };

// Memos and blobs share one numbering from 1, in declaration order.
struct MemoDecl {
    QString name; // "MAI:NOTES3"
    MemoKind kind = MemoKind::Memo;
    int size = 0; // characters of a memo; 0 for a blob (unbounded)

    bool isBlob() const { return kind == MemoKind::Blob; }
    QString bareName() const;
};

// The largest memo a declaration may give; beyond it the open fails with 47.
inline constexpr int maxMemoSize = 64000;

struct FileDecl {
    QString label; // "MAIL"
    QString prefix; // "MAI"
    QString diskName; // "MAIL.TPS"
    // When set, the name on disk is read from here at every open (the tag file's name
    // is a global the program may change).
    QString (*diskNameSource)() = nullptr;
    bool createAllowed = true; // the "create" attribute
    bool threaded = true; // the "thread" attribute: state per runtime thread
    std::vector<FieldDecl> fields;
    std::vector<KeyDecl> keys; // in the order the keys are held; the first is the "first key"
    std::vector<MemoDecl> memos; // memo/blob number n is memos[n - 1]

    // Index of the field, key or memo with this declared name (case ignored); -1 if none.
    int fieldIndex(QStringView name) const;
    int keyIndex(QStringView name) const;
    int memoIndex(QStringView name) const;
};

} // namespace rt
