#pragma once
// The program's data files, as procedures name them: data::MAIL is the contact file,
// data::MAI_LASTNAME its field "MAI:LASTNAME", data::MAI_KEYLASTNAME its key, data::MAI_NOTES3
// its first memo and data::MAI_LETTERS its blob. A name "P:NAME" becomes P_NAME (the tag
// file's "TF_:USR" becomes TF__USR). Everything is generated from FileLayouts.inc.

#include "runtime/storage/DataFile.h"

#include <QStringView>
#include <span>

namespace data {

namespace detail {

// Places of files, fields and keys, and memo numbers, counted from the layout table.
#define DS_FILE(L, P, D) L##_i,
#define DS_FILE_NAMED(L, P, S) L##_i,
#define DS_STRING(P, N, W)
#define DS_STRING_PIC(P, N, W, PIC)
#define DS_DECIMAL(P, N, D, PL)
#define DS_BYTE(P, N)
#define DS_SHORT(P, N)
#define DS_LONG(P, N)
#define DS_DATE(P, N)
#define DS_KEY(P, N, A, ...)
#define DS_MEMO(P, N, S)
#define DS_BLOB(P, N)
#define DS_END(L)
enum FileIndex : int {
#include "data/FileLayouts.inc"
    fileCount
};
#undef DS_FILE
#undef DS_FILE_NAMED
#undef DS_STRING
#undef DS_STRING_PIC
#undef DS_DECIMAL
#undef DS_BYTE
#undef DS_SHORT
#undef DS_LONG
#undef DS_DATE
#undef DS_KEY
#undef DS_MEMO
#undef DS_BLOB
#undef DS_END

#define DS_FILE(L, P, D)                                                                                     \
    enum L##_FieldIndex : int                                                                                \
    {
#define DS_FILE_NAMED(L, P, S)                                                                               \
    enum L##_FieldIndex : int                                                                                \
    {
#define DS_STRING(P, N, W) P##_##N##_f,
#define DS_STRING_PIC(P, N, W, PIC) P##_##N##_f,
#define DS_DECIMAL(P, N, D, PL) P##_##N##_f,
#define DS_BYTE(P, N) P##_##N##_f,
#define DS_SHORT(P, N) P##_##N##_f,
#define DS_LONG(P, N) P##_##N##_f,
#define DS_DATE(P, N) P##_##N##_f,
#define DS_KEY(P, N, A, ...)
#define DS_MEMO(P, N, S)
#define DS_BLOB(P, N)
#define DS_END(L)                                                                                            \
    }                                                                                                        \
    ;
#include "data/FileLayouts.inc"
#undef DS_FILE
#undef DS_FILE_NAMED
#undef DS_STRING
#undef DS_STRING_PIC
#undef DS_DECIMAL
#undef DS_BYTE
#undef DS_SHORT
#undef DS_LONG
#undef DS_DATE
#undef DS_KEY
#undef DS_MEMO
#undef DS_BLOB
#undef DS_END

#define DS_FILE(L, P, D)                                                                                     \
    enum L##_KeyIndex : int                                                                                  \
    {
#define DS_FILE_NAMED(L, P, S)                                                                               \
    enum L##_KeyIndex : int                                                                                  \
    {
#define DS_STRING(P, N, W)
#define DS_STRING_PIC(P, N, W, PIC)
#define DS_DECIMAL(P, N, D, PL)
#define DS_BYTE(P, N)
#define DS_SHORT(P, N)
#define DS_LONG(P, N)
#define DS_DATE(P, N)
#define DS_KEY(P, N, A, ...) P##_##N##_k,
#define DS_MEMO(P, N, S)
#define DS_BLOB(P, N)
#define DS_END(L)                                                                                            \
    }                                                                                                        \
    ;
#include "data/FileLayouts.inc"
#undef DS_FILE
#undef DS_FILE_NAMED
#undef DS_KEY
#undef DS_END

#define DS_FILE(L, P, D)                                                                                     \
    enum L##_MemoNumber : int                                                                                \
    {                                                                                                        \
        L##_memoBase,
#define DS_FILE_NAMED(L, P, S)                                                                               \
    enum L##_MemoNumber : int                                                                                \
    {                                                                                                        \
        L##_memoBase,
#define DS_KEY(P, N, A, ...)
#undef DS_MEMO
#undef DS_BLOB
#define DS_MEMO(P, N, S) P##_##N##_m,
#define DS_BLOB(P, N) P##_##N##_m,
#define DS_END(L)                                                                                            \
    }                                                                                                        \
    ;
#include "data/FileLayouts.inc"
#undef DS_FILE
#undef DS_FILE_NAMED
#undef DS_KEY
#undef DS_MEMO
#undef DS_BLOB
#undef DS_END

} // namespace detail

// The tag file's name on disk: the value of the global TagFileName.
QString tagFileDiskName();

// The files and the handles of their fields, keys, memos and blobs.
#define DS_FILE(L, P, D)                                                                                     \
    extern rt::DataFile L;                                                                                   \
    inline constexpr rt::DataFile* P##_file = &L;
#define DS_FILE_NAMED(L, P, S) DS_FILE(L, P, "")
#define DS_FIELD_REF(P, N) inline constexpr rt::FieldRef P##_##N { P##_file, detail::P##_##N##_f };
#undef DS_STRING
#undef DS_STRING_PIC
#undef DS_DECIMAL
#undef DS_BYTE
#undef DS_SHORT
#undef DS_LONG
#undef DS_DATE
#define DS_STRING(P, N, W) DS_FIELD_REF(P, N)
#define DS_STRING_PIC(P, N, W, PIC) DS_FIELD_REF(P, N)
#define DS_DECIMAL(P, N, D, PL) DS_FIELD_REF(P, N)
#define DS_BYTE(P, N) DS_FIELD_REF(P, N)
#define DS_SHORT(P, N) DS_FIELD_REF(P, N)
#define DS_LONG(P, N) DS_FIELD_REF(P, N)
#define DS_DATE(P, N) DS_FIELD_REF(P, N)
#define DS_KEY(P, N, A, ...) inline constexpr rt::KeyRef P##_##N { P##_file, detail::P##_##N##_k };
#define DS_MEMO(P, N, S) inline constexpr rt::MemoRef P##_##N { P##_file, detail::P##_##N##_m };
#define DS_BLOB(P, N) inline constexpr rt::BlobRef P##_##N { P##_file, detail::P##_##N##_m };
#define DS_END(L)
#include "data/FileLayouts.inc"
#undef DS_FILE
#undef DS_FILE_NAMED
#undef DS_FIELD_REF
#undef DS_STRING
#undef DS_STRING_PIC
#undef DS_DECIMAL
#undef DS_BYTE
#undef DS_SHORT
#undef DS_LONG
#undef DS_DATE
#undef DS_KEY
#undef DS_MEMO
#undef DS_BLOB
#undef DS_END

// Every file in the order of the table of files (the order of FileUseCounter).
std::span<rt::DataFile* const> allFiles();
// The file with that label ("MAIL", case ignored); nullptr when none.
rt::DataFile* fileByLabel(QStringView label);
// The declarations themselves, in the same order.
std::span<const rt::FileDecl> declarations();

} // namespace data
