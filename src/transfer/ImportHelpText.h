#pragma once
// The help text the program ships as "import.txt"; it is put into the data folder when the
// file is missing there, and the user may change it.

#include <QString>

namespace transfer {

QString shippedImportHelpText();

} // namespace transfer
