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
    filter.reset();
    if (!file.state().open) {
        setError(FileNotOpen);
        return false;
    }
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
