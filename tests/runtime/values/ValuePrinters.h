#pragma once
// Readable test failures for values.

#include "runtime/values/Decimal.h"
#include "runtime/values/Value.h"

#include <ostream>

namespace rt {

inline void PrintTo(const Decimal& d, std::ostream* os)
{
    *os << d.toText().toStdString();
}

inline void PrintTo(const Value& v, std::ostream* os)
{
    if (const Decimal* d = std::get_if<Decimal>(&v))
        *os << "number " << d->toText().toStdString();
    else
        *os << "text \"" << std::get<QString>(v).toStdString() << '"';
}

} // namespace rt

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
