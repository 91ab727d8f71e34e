#include "runtime/storage/DataFolder.h"

#include <QDir>

namespace rt {

namespace {
QString& folder()
{
    static QString f;
    return f;
}
} // namespace

void setDataFolder(const QString& f)
{
    folder() = f;
}

QString dataFolder()
{
    return folder();
}

QString dataFilePath(const QString& diskName)
{
    return folder().isEmpty() ? diskName : QDir(folder()).filePath(diskName);
}

} // namespace rt
