#pragma once
// The one step by which check numbers, kept as texts, count up.

#include <QString>

namespace checks {

// The text read as a number (leading blanks skipped, reading stopped at the first character
// that cannot go on; no digits is 0), plus one, written back without leading blanks.
QString nextCheckNumber(const QString& number);

} // namespace checks
