#include "runtime/storage/ViewOpening.h"

#include "runtime/expr/Expression.h"
#include "runtime/storage/ErrorState.h"
#include "runtime/storage/FileState.h"
#include "runtime/values/FixedString.h"

namespace rt {

int viewKeyIndex(const DataFile& file, KeyRef key)
{
    return key.file == &file && key.index >= 0 && key.index < int(file.decl().keys.size()) ? key.index : -1;
}

bool openViewFilter(DataFile& file, const QString& filterText, std::unique_ptr<Expression>& filter)
{
    if (!file.state().open) {
        filter.reset();
        setError(FileNotOpen);
        return false;
    }
    // A view opened again and again with one filter compiles it once.
    if (filter && !isBlank(filterText) && filter->text() == filterText && filter->namesStillBound())
        return true;
    filter.reset();
    if (!isBlank(filterText)) {
        auto compiled = Expression::compile(filterText, threadBindings());
        if (!compiled) {
            setError(InvalidFilterExpression);
            return false;
        }
        filter = std::make_unique<Expression>(std::move(*compiled));
    }
    return true;
}

} // namespace rt
