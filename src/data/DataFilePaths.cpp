#include "data/DataFilePaths.h"

#include "data/Catalogue.h"
#include "runtime/storage/DataFolder.h"

#include <QFileInfo>

namespace data {

namespace {

// The path with every link resolved, also for a file not yet there.
QString resolvedPath(const QString& path)
{
    const QFileInfo info(path);
    if (info.exists())
        return info.canonicalFilePath();
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return folder.isEmpty() ? info.absoluteFilePath() : folder + u'/' + info.fileName();
}

} // namespace

QString dataFolderPath()
{
    return QFileInfo(rt::dataFilePath(QStringLiteral("x"))).absolutePath();
}

bool isDataFilePath(const QString& path)
{
    const QString target = resolvedPath(path);
    for (rt::DataFile* file : allFiles())
        if (resolvedPath(file->path()) == target)
            return true;
    const QFileInfo info(target);
    return info.suffix().compare(QLatin1String("TPS"), Qt::CaseInsensitive) == 0
        && QFileInfo(info.absolutePath()).canonicalFilePath()
        == QFileInfo(dataFolderPath()).canonicalFilePath();
}

} // namespace data
