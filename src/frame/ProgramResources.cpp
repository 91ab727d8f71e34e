#include "frame/ProgramResources.h"

#include "frame/JpegDecoder.h"

#include <QDir>
#include <QFileInfo>

namespace frame {

QString resourcePath(const QString& folder, const QString& name)
{
    QString plain = name.trimmed();
    if (plain.startsWith(QLatin1Char('~')))
        plain.remove(0, 1);
    // A window may name an icon with a Windows folder ("C:\ICO\PHONE11.ICO"): only
    // its name counts, and it is looked for in the program's own folder like any other.
    plain = plain.section(QLatin1Char('\\'), -1);
    if (plain.isEmpty() || plain.contains(QLatin1Char('/')))
        return {};
    const QString exact = folder + QLatin1Char('/') + plain;
    if (QFileInfo(exact).isFile())
        return exact;
    const QStringList entries = QDir(folder).entryList(QDir::Files);
    for (const QString& entry : entries)
        if (entry.compare(plain, Qt::CaseInsensitive) == 0)
            return folder + QLatin1Char('/') + entry;
    return {};
}

QPixmap programIcon(const QString& name)
{
    const QString path = resourcePath(QStringLiteral(":/icons"), name);
    return path.isEmpty() ? QPixmap() : QPixmap(path, "ICO");
}

QImage programPicture(const QString& name, QString* error)
{
    const QString path = resourcePath(QStringLiteral(":/pictures"), name);
    if (path.isEmpty()) {
        if (error)
            *error = QStringLiteral("%1: no such picture").arg(name.trimmed());
        return {};
    }
    return loadJpeg(path, error);
}

QPixmap programPixmap(const QString& name)
{
    const QString plain = name.trimmed();
    if (plain.endsWith(QLatin1String(".ICO"), Qt::CaseInsensitive))
        return programIcon(plain);
    if (plain.endsWith(QLatin1String(".JPG"), Qt::CaseInsensitive)
        || plain.endsWith(QLatin1String(".JPEG"), Qt::CaseInsensitive))
        return QPixmap::fromImage(programPicture(plain));
    // The business cards' pictures.
    if (plain.endsWith(QLatin1String(".BMP"), Qt::CaseInsensitive)) {
        const QString path = resourcePath(QStringLiteral(":/pictures"), plain);
        return path.isEmpty() ? QPixmap() : QPixmap(path, "BMP");
    }
    return {};
}

} // namespace frame
