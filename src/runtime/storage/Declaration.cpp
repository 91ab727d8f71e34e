#include "runtime/storage/Declaration.h"

namespace rt {

namespace {

QString afterPrefix(const QString& name)
{
    const qsizetype colon = name.indexOf(u':');
    return colon < 0 ? name : name.mid(colon + 1);
}

template <class List> int indexByName(const List& list, QStringView name)
{
    for (int i = 0; i < int(list.size()); ++i)
        if (name.compare(list[i].name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

} // namespace

QString FieldDecl::bareName() const
{
    return afterPrefix(name);
}

QString KeyDecl::bareName() const
{
    return afterPrefix(name);
}

QString MemoDecl::bareName() const
{
    return afterPrefix(name);
}

int FileDecl::fieldIndex(QStringView n) const
{
    return indexByName(fields, n);
}

int FileDecl::keyIndex(QStringView n) const
{
    return indexByName(keys, n);
}

int FileDecl::memoIndex(QStringView n) const
{
    return indexByName(memos, n);
}

} // namespace rt
