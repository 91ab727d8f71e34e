#pragma once
// The one step by which check numbers, kept as texts, count up.

#include <QString>

namespace checks {

// The text read as a number (leading blanks skipped, reading stopped at the first character
// that cannot go on; no digits is 0), plus one, written back without leading blanks.
QString nextCheckNumber(const QString& number);

// Whether LastCheckNumber holds a whole number above 0, the only number the draft print
// starts from; when it does not, the user is told so.
bool startingCheckNumberAccepted();

} // namespace checks
