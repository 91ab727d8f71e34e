#pragma once
// What every kind of view does the same way: the key it orders by, and the checks and the
// filter it opens with.

#include "runtime/storage/DataFile.h"

#include <QString>
#include <memory>

namespace rt {

class Expression;

// The index of the key a view of `file` reads in; -1 (record order) for a key of another file.
int viewKeyIndex(const DataFile& file, KeyRef key);

// The file open and the filter compiled against the names the thread has bound (none when
// blank); a filter already compiled from the same text stays when its names are still bound.
// False with FileNotOpen or InvalidFilterExpression set, and no filter, otherwise.
bool openViewFilter(DataFile& file, const QString& filterText, std::unique_ptr<Expression>& filter);

} // namespace rt
