#pragma once
// The folder that holds the data files: the current directory unless set.

#include <QString>

namespace rt {

// "" means the current directory at the time of each open.
void setDataFolder(const QString& folder);
QString dataFolder();
// The full path of a file of that name in the data folder.
QString dataFilePath(const QString& diskName);

} // namespace rt
