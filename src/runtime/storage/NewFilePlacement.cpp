#include "runtime/storage/NewFilePlacement.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSysInfo>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rt {

namespace {

// Host names may hold '-'; the process number and the serial are read from the right.
QString hostTag()
{
    QString host = QSysInfo::machineHostName();
    static const QRegularExpression unsafe(QStringLiteral("[^A-Za-z0-9._-]"));
    host.replace(unsafe, QStringLiteral("_"));
    return host.isEmpty() ? QStringLiteral("host") : host;
}

QString journalOf(const QString& file)
{
    return file + QStringLiteral("-journal");
}

// A process of this machine that no longer runs. This process counts as ended too: no
// create of the same file runs beside the one starting, so a temporary under its number is
// left from an earlier process that had it.
bool ended(qint64 pid)
{
    if (pid <= 0 || pid != pid_t(pid))
        return false;
    if (pid == ::getpid())
        return true;
    return ::kill(pid_t(pid), 0) != 0 && errno == ESRCH;
}

} // namespace

Standing whatStandsAt(const QString& path, int* error)
{
    const QByteArray p = QFile::encodeName(path);
    struct stat st { };
    *error = 0;
    if (::lstat(p.constData(), &st) != 0) {
        if (errno == ENOENT)
            return Standing::Nothing;
        *error = errno;
        return Standing::InTheWay;
    }
    if (S_ISLNK(st.st_mode) && ::stat(p.constData(), &st) != 0) {
        *error = EEXIST; // a link to nothing
        return Standing::InTheWay;
    }
    if (S_ISREG(st.st_mode))
        return Standing::AFile;
    *error = S_ISDIR(st.st_mode) ? EISDIR : EEXIST;
    return Standing::InTheWay;
}

int claimTemporaryFor(const QString& path, QString* temporary)
{
    static int serial = 0;
    const QString stem = path + QStringLiteral(".new-%1-%2-").arg(hostTag()).arg(::getpid());
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString name = stem + QString::number(++serial);
        // Exclusive: never opens what stands under the name, a link included.
        const int fd
            = ::open(QFile::encodeName(name).constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0) {
            ::close(fd);
            *temporary = name;
            return 0;
        }
        if (errno != EEXIST)
            return errno;
    }
    return EEXIST;
}

void removeDeadTemporariesFor(const QString& path)
{
    const QFileInfo place(path);
    // Only this machine's: another machine's process numbers cannot be told here.
    const QRegularExpression temporary(
        QStringLiteral("^%1\\.new-%2-(\\d+)-\\d+$")
            .arg(QRegularExpression::escape(place.fileName()), QRegularExpression::escape(hostTag())));
    const QDir folder = place.dir();
    for (const QString& name : folder.entryList(QDir::Files | QDir::System | QDir::Hidden)) {
        const QRegularExpressionMatch m = temporary.match(name);
        if (m.hasMatch() && ended(m.captured(1).toLongLong()))
            removeTemporary(folder.filePath(name));
    }
}

int linkIntoPlace(const QString& temporary, const QString& path)
{
    const QByteArray from = QFile::encodeName(temporary);
    const QByteArray to = QFile::encodeName(path);
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
        return errno;
    // File systems without the no-replace rename: a hard link never replaces either.
    if (::link(from.constData(), to.constData()) != 0)
        return errno;
    ::unlink(from.constData());
    return 0;
}

void removeTemporary(const QString& temporary)
{
    ::unlink(QFile::encodeName(journalOf(temporary)).constData());
    ::unlink(QFile::encodeName(temporary).constData());
}

} // namespace rt
