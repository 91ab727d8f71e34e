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
    QString diskName; // the file's name, as faults are injected by
    QString line;
};

ExportFile& exportFile()
{
    static ExportFile f;
    return f;
}

// Places the piece that `append` adds to a text: the first of the line, or after a comma cut
// to the field limit. The piece is built in the line itself, which keeps its room from one
// record to the next.
template <class Append> void placePiece(Append append)
{
    QString& line = exportFile().line;
    const bool first = ImportExportLinePosition <= 1;
    if (first && !line.isEmpty()) {
        // A line left from before: the first piece replaces it.
        QString piece;
        append(piece);
        if (piece.size() <= MaxLineCharacters) {
            line = piece;
            ImportExportLinePosition = std::int32_t(line.size()) + 1;
        }
        return;
    }
    const qsizetype start = line.size();
    if (!first) {
        line += u',';
        append(line);
        if (line.size() - start > MaxFieldCharacters) {
            line.truncate(start + MaxFieldCharacters - 1);
            if (quoteOpenAtEnd(QStringView(line).sliced(start + 1)))
                line += u'"';
        }
    } else {
        append(line);
    }
    // The line never grows past its limit: a field that does not fit is left out.
    if (line.size() > MaxLineCharacters) {
        line.truncate(start);
        return;
    }
    ImportExportLinePosition = std::int32_t(line.size()) + 1;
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
    f.diskName = QFileInfo(path).fileName();
    ClearExportRecord();
    return 1;
}

void ClearExportRecord()
{
    exportFile().line.truncate(0); // keeps its room for the next record
    ImportExportLinePosition = 1;
}

void AppendExportField(const FieldOrMemo& value, const QString& picture)
{
    placePiece([&](QString& line) { appendExportPiece(line, value, picture); });
}

void AppendExportName(const QString& name)
{
    placePiece([&](QString& line) { appendQuoted(line, headerName(QStringView(name).left(50)).trimmed()); });
}

std::uint8_t WriteExportRecord()
{
    ExportFile& f = exportFile();
    if (!f.file)
        return 0;
    const QByteArray bytes = (f.line + QStringLiteral("\r\n")).toUtf8();
    for (;;) {
        const int injected = rt::takeFault(f.diskName, rt::FaultPoint::Write);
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
