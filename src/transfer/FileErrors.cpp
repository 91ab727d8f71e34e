/*
 * Works out from the path's state why a file operation failed, pairs the code with its text, and
 * shows both in a message whose pressed button goes back to the caller.
 */
#include "transfer/FileErrors.h"

#include "runtime/storage/ErrorState.h"
#include "runtime/ui/MessageBox.h"

#include <QDir>
#include <QFileInfo>

namespace transfer {

FileError fileErrorOf(const QFileDevice& file, const QString& path, bool writing)
{
    const QFileInfo info(path);
    // A file to be written need not exist yet, so for writing it is the missing folder that counts
    // as not found.
    if (writing ? !info.absoluteDir().exists() : !info.exists())
        return { rt::FileNotFound, rt::errorTextFor(rt::FileNotFound) };
    // Writing needs a writable folder as well, since QSaveFile creates its temporary file there.
    const bool denied = file.error() == QFileDevice::PermissionsError
        || (writing ? (info.exists() && !info.isWritable()) || !QFileInfo(info.absolutePath()).isWritable()
                    : !info.isReadable());
    if (denied)
        return { rt::AccessDenied, rt::errorTextFor(rt::AccessDenied) };
    return { rt::FileSystemError,
        rt::errorTextFor(rt::FileSystemError) + QStringLiteral(": ") + file.errorString() };
}

FileError injectedError(int code)
{
    return { code, rt::errorTextFor(code) };
}

int showFileError(
    const QString& operation, const QString& path, const FileError& error, int buttons, int defaultButton)
{
    rt::MessageRequest r;
    r.caption = operation + u' ' + path.trimmed();
    r.text = QStringLiteral("Error #%1 - %2").arg(error.code).arg(error.text.trimmed());
    r.icon = rt::MessageIcon::Stop;
    r.buttons = buttons;
    r.defaultButton = defaultButton;
    return rt::showMessage(r);
}

} // namespace transfer
