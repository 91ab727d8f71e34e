#include "runtime/devices/ProgramStart.h"

#include "runtime/devices/ProgramTable.h"
#include "runtime/ui/MessageBox.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <utility>

namespace rt {

namespace {

ProgramHandler& handler()
{
    static ProgramHandler h;
    return h;
}

QString canonical(const QString& folder)
{
    const QString c = QFileInfo(folder).canonicalFilePath();
    return c.isEmpty() ? QDir::cleanPath(QDir(folder).absolutePath()) : c;
}

bool isInside(const QString& path, const QString& folder)
{
    return path == folder || path.startsWith(folder + QLatin1Char('/'));
}

// The search path without the entries that could hand us a program from the data folder:
// empty and relative entries (they mean the current folder, which is the data folder) and
// anything in or below the data folder itself.
QStringList trustedFolders(const ProgramSearch& search)
{
    const QString data = canonical(search.dataFolder);
    QStringList folders;
    for (const QString& entry : search.path.split(QLatin1Char(':'))) {
        if (entry.isEmpty() || QDir::isRelativePath(entry))
            continue;
        if (isInside(canonical(entry), data))
            continue;
        folders << entry;
    }
    return folders;
}

// The first folder holding an executable file of that name; "" when none does.
QString lookUp(const QString& program, const QStringList& folders)
{
    for (const QString& folder : folders) {
        const QFileInfo file(QDir(folder).filePath(program));
        if (file.isFile() && file.isExecutable())
            return file.absoluteFilePath();
    }
    return {};
}

QString candidateNames(const ProgramKind& kind)
{
    QStringList names;
    for (const ProgramCandidate& c : kind.candidates)
        names << c.program;
    return names.join(QStringLiteral(", "));
}

void tellUser(const QString& text)
{
    MessageRequest box;
    box.caption = QStringLiteral("Program Not Started");
    box.text = text;
    box.icon = MessageIcon::Exclamation;
    box.buttons = ButtonOk;
    box.defaultButton = ButtonOk;
    showMessage(box);
}

} // namespace

ProgramSearch ProgramSearch::fromEnvironment()
{
    return { qEnvironmentVariable("PATH"), QDir::currentPath() };
}

std::optional<ProgramLaunch> findProgram(
    const QString& commandLine, const ProgramSearch& search, QString* whyNot)
{
    const ProgramKind* kind = findProgramKind(commandLine);
    if (!kind) {
        if (whyNot)
            *whyNot
                = QStringLiteral("\"%1\" is not a program this system can start.").arg(commandLine.trimmed());
        return std::nullopt;
    }
    // The program would open an empty document in its place, as if all was well.
    if (kind->argument == ProgramArgument::DataFile
        && !QFileInfo(QDir(search.dataFolder).absoluteFilePath(kind->dataFile)).isFile()) {
        if (whyNot)
            *whyNot = QStringLiteral("The file %1 is not in the data folder %2.")
                          .arg(kind->dataFile, QDir(search.dataFolder).absolutePath());
        return std::nullopt;
    }
    const QStringList folders = trustedFolders(search);
    const QString data = canonical(search.dataFolder);
    for (const ProgramCandidate& candidate : kind->candidates) {
        const QString found = lookUp(candidate.program, folders);
        // A link in a trusted folder may still point into the data folder.
        if (found.isEmpty() || isInside(canonical(found), data))
            continue;
        ProgramLaunch launch { found, candidate.fixedArguments, search.dataFolder };
        switch (kind->argument) {
        case ProgramArgument::None:
            break;
        case ProgramArgument::DataFolder:
            launch.arguments << QDir(search.dataFolder).absolutePath();
            break;
        case ProgramArgument::DataFile:
            launch.arguments << QDir(search.dataFolder).absoluteFilePath(kind->dataFile);
            break;
        }
        return launch;
    }
    if (whyNot)
        *whyNot = QStringLiteral("No %1 is installed.\n\nInstall one of these programs: %2.")
                      .arg(kind->description, candidateNames(*kind));
    return std::nullopt;
}

bool startProgram(const QString& commandLine, const ProgramSearch& search)
{
    QString whyNot;
    const std::optional<ProgramLaunch> launch = findProgram(commandLine, search, &whyNot);
    if (!launch) {
        tellUser(whyNot);
        return false;
    }
    QProcess process;
    process.setProgram(launch->program);
    process.setArguments(launch->arguments);
    process.setWorkingDirectory(launch->workingFolder);
    if (!process.startDetached()) {
        tellUser(QStringLiteral("%1 could not be started.").arg(launch->program));
        return false;
    }
    return true;
}

void runProgram(const QString& commandLine)
{
    if (handler())
        handler()(commandLine);
    else
        startProgram(commandLine, ProgramSearch::fromEnvironment());
}

ProgramHandler setProgramHandler(ProgramHandler h)
{
    return std::exchange(handler(), std::move(h));
}

} // namespace rt
