#pragma once
// What the label reports' bands print: a field of a record buffer, or a line the report
// computes before each label.

#include "runtime/report/ReportControl.h"
#include "runtime/storage/FieldRef.h"

namespace labels {

inline rt::ReportValue fieldValue(rt::FieldRef f)
{
    return [f] { return f.value(); };
}

inline rt::ReportValue lineValue(const QString& line)
{
    return [&line] { return rt::Value(line); };
}

} // namespace labels
