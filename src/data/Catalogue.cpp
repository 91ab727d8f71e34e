#include "data/Catalogue.h"

#include <array>
#include <vector>

namespace data {

namespace {

// Key attributes as the layout table writes them.
enum KeyFlags : int { Unique = 0, Dup = 1, Opt = 2, Primary = 4 };

rt::FileDecl file(const char* label, const char* prefix, const char* diskName, QString (*source)())
{
    rt::FileDecl d;
    d.label = QString::fromLatin1(label);
    d.prefix = QString::fromLatin1(prefix);
    d.diskName = QString::fromLatin1(diskName);
    d.diskNameSource = source;
    return d;
}

rt::FieldDecl field(const char* name, rt::FieldKind kind, int size = 0, int places = 0)
{
    rt::FieldDecl f;
    f.name = QString::fromLatin1(name);
    f.kind = kind;
    f.size = size;
    f.places = places;
    return f;
}

rt::FieldDecl withPicture(rt::FieldDecl f, const char* picture)
{
    f.picture = QString::fromLatin1(picture);
    return f;
}

rt::FieldDecl date(const char* name)
{
    rt::FieldDecl f = field(name, rt::FieldKind::Long);
    f.isDate = true;
    return f;
}

rt::KeyDecl key(const char* name, int flags, std::vector<rt::KeyPart> parts)
{
    rt::KeyDecl k;
    k.name = QString::fromLatin1(name);
    k.parts = std::move(parts);
    k.duplicates = flags & Dup;
    k.optional = flags & Opt;
    k.primary = flags & Primary;
    return k;
}

rt::MemoDecl memo(const char* name, rt::MemoKind kind, int size)
{
    return rt::MemoDecl { QString::fromLatin1(name), kind, size };
}

std::vector<rt::FileDecl> buildDeclarations()
{
    std::vector<rt::FileDecl> files;
    files.reserve(detail::fileCount);
#define DS_FILE(L, P, D) files.push_back(file(#L, #P, D, nullptr));
#define DS_FILE_NAMED(L, P, S) files.push_back(file(#L, #P, "", &S));
#define DS_STRING(P, N, W) files.back().fields.push_back(field(#P ":" #N, rt::FieldKind::String, W));
#define DS_STRING_PIC(P, N, W, PIC)                                                                          \
    files.back().fields.push_back(withPicture(field(#P ":" #N, rt::FieldKind::String, W), PIC));
#define DS_DECIMAL(P, N, D, PL)                                                                              \
    files.back().fields.push_back(field(#P ":" #N, rt::FieldKind::Decimal, D, PL));
#define DS_BYTE(P, N) files.back().fields.push_back(field(#P ":" #N, rt::FieldKind::Byte));
#define DS_SHORT(P, N) files.back().fields.push_back(field(#P ":" #N, rt::FieldKind::Short));
#define DS_LONG(P, N) files.back().fields.push_back(field(#P ":" #N, rt::FieldKind::Long));
#define DS_DATE(P, N) files.back().fields.push_back(date(#P ":" #N));
#define DS_ASC(F)                                                                                            \
    rt::KeyPart                                                                                              \
    {                                                                                                        \
        detail::F##_f, false                                                                                 \
    }
#define DS_DESC(F)                                                                                           \
    rt::KeyPart                                                                                              \
    {                                                                                                        \
        detail::F##_f, true                                                                                  \
    }
#define DS_KEY(P, N, A, ...) files.back().keys.push_back(key(#P ":" #N, A, { __VA_ARGS__ }));
#define DS_MEMO(P, N, S) files.back().memos.push_back(memo(#P ":" #N, rt::MemoKind::Memo, S));
#define DS_BLOB(P, N) files.back().memos.push_back(memo(#P ":" #N, rt::MemoKind::Blob, 0));
#define DS_END(L)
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
#undef DS_ASC
#undef DS_DESC
#undef DS_KEY
#undef DS_MEMO
#undef DS_BLOB
#undef DS_END
    return files;
}

const std::vector<rt::FileDecl>& declarationTable()
{
    static const std::vector<rt::FileDecl> table = buildDeclarations();
    return table;
}

} // namespace

#define DS_FILE(L, P, D) rt::DataFile L { declarationTable()[detail::L##_i] };
#define DS_FILE_NAMED(L, P, S) DS_FILE(L, P, "")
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
#include "data/FileLayouts.inc"
#undef DS_FILE
#undef DS_FILE_NAMED

std::span<rt::DataFile* const> allFiles()
{
#define DS_FILE(L, P, D) &L,
#define DS_FILE_NAMED(L, P, S) &L,
    static const std::array<rt::DataFile*, detail::fileCount> files = {
#include "data/FileLayouts.inc"
    };
#undef DS_FILE
#undef DS_FILE_NAMED
    return files;
}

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

rt::DataFile* fileByLabel(QStringView label)
{
    for (rt::DataFile* f : allFiles())
        if (label.compare(f->label(), Qt::CaseInsensitive) == 0)
            return f;
    return nullptr;
}

std::span<const rt::FileDecl> declarations()
{
    return declarationTable();
}

} // namespace data
