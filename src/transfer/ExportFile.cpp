// The export side of the line file. Lines go to a temporary file beside the chosen one,
// which replaces it only when the export is kept: a cancelled or failed export leaves the
// user's old file as it was.
#include "transfer/LineFile.h"

#include "data/DataFilePaths.h"
#include "data/Globals.h"
#include "runtime/storage/ErrorState.h"
#include "runtime/storage/FaultInjection.h"
#include "runtime/ui/FileDialog.h"
#include "runtime/ui/MessageBox.h"
#include "transfer/FieldValues.h"
#include "transfer/FileErrors.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <memory>

namespace transfer {

namespace {

struct ExportFile {
    std::unique_ptr<QSaveFile> file;
    QString path;
    QString line;
};

ExportFile& exportFile()
{
    static ExportFile f;
    return f;
}

void placePiece(const QString& piece)
{
    ExportFile& f = exportFile();
    const bool first = ImportExportLinePosition <= 1;
    QString cut = first ? piece : u',' + piece;
    if (!first && cut.size() > MaxFieldCharacters) {
        cut.truncate(MaxFieldCharacters - 1);
        if (quoteOpenAtEnd(cut.mid(1)))
            cut += u'"';
    }
    // The line never grows past its limit: a field that does not fit is left out.
    if (f.line.size() + cut.size() > MaxLineCharacters)
        return;
    if (first)
        f.line = cut;
    else
        f.line += cut;
    ImportExportLinePosition = std::int32_t(f.line.size()) + 1;
}

} // namespace

std::uint8_t CreateExportFile(const QString& name)
{
    ExportFile& f = exportFile();
    QString path = name.trimmed();
    if (path.isEmpty()) {
        const auto chosen = rt::askFileName({ QStringLiteral("Export File"),
            QStringLiteral("Export Files|*.CSV|All Files|*.*"), data::globals().ImportExportFileName, true });
        if (!chosen)
            return 0;
        path = *chosen;
    }
    data::globals().ImportExportFileName = path;
    if (data::isDataFilePath(path)) {
        showFileError(QStringLiteral("Cannot CREATE"), path, injectedError(rt::AccessDenied), rt::ButtonOk,
            rt::ButtonOk);
        return 0;
    }
    auto file = std::make_unique<QSaveFile>(path);
    file->setDirectWriteFallback(false);
    const int injected = rt::takeFault(QFileInfo(path).fileName(), rt::FaultPoint::Create);
    if (injected != 0 || !file->open(QIODevice::WriteOnly)) {
        const FileError error = injected ? injectedError(injected) : fileErrorOf(*file, path, true);
        showFileError(QStringLiteral("Cannot CREATE"), path, error, rt::ButtonOk, rt::ButtonOk);
        return 0;
    }
    f.file = std::move(file);
    f.path = path;
    ClearExportRecord();
    return 1;
}

void ClearExportRecord()
{
    exportFile().line.clear();
    ImportExportLinePosition = 1;
}

void AppendExportField(const FieldOrMemo& value, const QString& picture)
{
    placePiece(exportPiece(value, picture));
}

void AppendExportName(const QString& name)
{
    placePiece(quoted(headerName(QStringView(name).left(50)).trimmed()));
}

std::uint8_t WriteExportRecord()
{
    ExportFile& f = exportFile();
    if (!f.file)
        return 0;
    const QByteArray bytes = (f.line + QStringLiteral("\r\n")).toUtf8();
    for (;;) {
        const int injected = rt::takeFault(QFileInfo(f.path).fileName(), rt::FaultPoint::Write);
        if (injected == 0 && f.file->write(bytes) == bytes.size())
            return 1;
        const FileError error = injected ? injectedError(injected) : fileErrorOf(*f.file, f.path, true);
        const int answer = showFileError(QStringLiteral("Cannot ADD to"), f.path, error,
            rt::ButtonRetry | rt::ButtonAbort, rt::ButtonAbort);
        if (answer != rt::ButtonRetry)
            return 0;
    }
}

bool CloseExportFile(bool keep)
{
    ExportFile& f = exportFile();
    if (!f.file)
        return !keep;
    std::unique_ptr<QSaveFile> file = std::move(f.file);
    f.line.clear();
    if (!keep) {
        file->cancelWriting();
        return true;
    }
    const int injected = rt::takeFault(QFileInfo(f.path).fileName(), rt::FaultPoint::Commit);
    if (injected != 0)
        file->cancelWriting();
    if (injected != 0 || !file->commit()) {
        showFileError(QStringLiteral("Cannot CLOSE"), f.path,
            injected ? injectedError(injected) : fileErrorOf(*file, f.path, true), rt::ButtonOk,
            rt::ButtonOk);
        return false;
    }
    return true;
}

const QString& exportLine()
{
    return exportFile().line;
}

} // namespace transfer
