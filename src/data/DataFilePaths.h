#pragma once
// Where the data files live, for the procedures that write files of the user's choosing
// (exports, letters): a chosen path must never be one of the program's own data files.

#include <QString>

namespace data {

// The data folder as an absolute path.
QString dataFolderPath();
// A data file of the program, the tag file among them, or any ".TPS" file of the data
// folder, also when reached through a link.
bool isDataFilePath(const QString& path);

} // namespace data
