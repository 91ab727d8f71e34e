#pragma once
// The numbered standard messages (1 to 38) through which procedures report file
// errors, confirm deletions and ask about unsaved changes. Each call builds the error
// text ERR from the saved error state, or else from the current one, and consumes the
// saved state, whatever the number. Returns the button pressed (rt::MessageButton);
// a number outside 1..38 shows nothing and returns 0. Messages that end the program
// do not return.

#include <QString>

namespace shared {

int ShowStandardMessage(int number);
// One text: it is B, and A is empty.
int ShowStandardMessage(int number, const QString& b);
int ShowStandardMessage(int number, const QString& a, const QString& b);

} // namespace shared
