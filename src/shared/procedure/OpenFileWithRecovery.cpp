#include "shared/procedure/OpenFileWithRecovery.h"

#include "runtime/storage/ErrorState.h"
#include "shared/procedure/ProgramEnd.h"
#include "shared/procedure/StandardMessage.h"

namespace shared {

namespace {

// Messages 1, 3, 4 and 5 end the program themselves; this is the last resort should one
// ever come back.
[[noreturn]] void endAfter(int message, const QString& name)
{
    ShowStandardMessage(message, name);
    EndProgram(QStringLiteral("Disk Error"));
}

void createAndOpen(rt::DataFile& file, int mode, const QString& name)
{
    if (!file.create())
        endAfter(4, name);
    if (!file.open(mode))
        endAfter(5, name);
}

void rebuildKeysAndOpen(rt::DataFile& file, int mode, const QString& name)
{
    ShowStandardMessage(2, name); // No ends the program
    if (!file.rebuildKeys())
        endAfter(3, name);
    file.open(mode);
}

} // namespace

QString fileMessageName(const rt::DataFile& file)
{
    return file.decl().diskNameSource ? file.diskName() : file.label();
}

void OpenFileWithRecovery(
    rt::DataFile& file, bool creationRefused, bool createWhenMissing, bool useDefaultAccess, int access)
{
    const int mode = useDefaultAccess ? rt::ReadWriteDenyNone : access;
    const QString name = fileMessageName(file);

    file.open(mode);
    if (rt::errorCode() == rt::FileIsAlreadyLocked) {
        // A lock another copy of the program left behind: let the storage layer wait it out.
        file.send(QStringLiteral("Recover=10"));
        file.open(mode);
    }

    switch (rt::errorCode()) {
    case rt::NoError:
    case rt::FileAlreadyOpen:
        return;
    case rt::FileNotFound:
        if (creationRefused)
            break;
        if (!createWhenMissing)
            endAfter(4, name);
        createAndOpen(file, mode, name);
        return;
    case rt::KeyFileMustBeRebuilt:
        rebuildKeysAndOpen(file, mode, name);
        break;
    case rt::InvalidRecordDeclaration:
        endAfter(1, name);
    default:
        break;
    }

    if (rt::errorCode() != rt::NoError) {
        ShowStandardMessage(30, name);
        EndProgram(QStringLiteral("Disk Error"));
    }
}

} // namespace shared
