// The import side of the line file: the whole file is read and decoded once (the encoding is
// decided over all its bytes), then handed out a record at a time.
#include "transfer/LineFile.h"

#include "data/Globals.h"
#include "runtime/ui/FileDialog.h"
#include "runtime/ui/MessageBox.h"
#include "transfer/FileErrors.h"
#include "transfer/TextEncoding.h"

#include <QFile>
#include <QFileInfo>

namespace transfer {

std::int32_t ImportExportLinePosition = 0;
QString ImportFieldText;

namespace {

struct ImportFile {
    bool open = false;
    QString text; // the decoded file
    qsizetype next = 0; // where the next line starts
    QString record; // the line buffer
    FieldCutter cutter;
    std::int64_t linesRead = 0;
    ImportRecordInfo info;
};

ImportFile& importFile()
{
    static ImportFile f;
    return f;
}

// One line of the text from `from`, without its LF or CR LF; `after` is where the next starts.
QStringView lineAt(const QString& text, qsizetype from, qsizetype* after)
{
    qsizetype lf = text.indexOf(u'\n', from);
    qsizetype end = lf < 0 ? text.size() : lf;
    *after = lf < 0 ? text.size() : lf + 1;
    if (end > from && text[end - 1] == u'\r')
        --end;
    return QStringView(text).mid(from, end - from);
}

// The line end just before `at`, as the file has it.
QStringView lineEndBefore(const QString& text, qsizetype at)
{
    const qsizetype length = at >= 2 && text[at - 2] == u'\r' ? 2 : 1;
    return QStringView(text).mid(at - length, length);
}

bool isBlankLine(QStringView line)
{
    for (QChar c : line)
        if (c != u' ' && c != u'\t')
            return false;
    return true;
}

// A quoted value still open at the end of the record takes the following lines, line ends
// and all, when its closing quote comes within the line limit; otherwise the quote ends with
// its own line and the following lines stay records of their own.
void joinQuotedLineEnds(ImportFile& f)
{
    if (!quoteOpenAtEnd(f.record) || f.next > f.text.size() || f.next == 0 || f.text[f.next - 1] != u'\n')
        return;
    QString joined = f.record;
    qsizetype scan = f.next;
    std::int64_t lines = 0;
    while (scan < f.text.size()) {
        qsizetype after = 0;
        const QStringView more = lineAt(f.text, scan, &after);
        joined += lineEndBefore(f.text, scan);
        joined += more;
        ++lines;
        if (joined.size() > MaxLineCharacters)
            return;
        if (!quoteOpenAtEnd(joined)) {
            f.record = std::move(joined);
            f.next = after;
            f.linesRead += lines;
            return;
        }
        scan = after;
    }
}

// 0 and the file closed when it cannot be read or is empty.
std::int64_t openImportFile(const QString& path, bool reportEmpty)
{
    ImportFile& f = importFile();
    CloseImportFile();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        showFileError(
            QStringLiteral("Cannot OPEN"), path, fileErrorOf(file, path, false), rt::ButtonOk, rt::ButtonOk);
        return 0;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        showFileError(
            QStringLiteral("Cannot OPEN"), path, fileErrorOf(file, path, false), rt::ButtonOk, rt::ButtonOk);
        return 0;
    }
    if (bytes.isEmpty()) {
        if (reportEmpty)
            rt::showMessage({ QStringLiteral("Attention!"),
                QStringLiteral("That file is empty!  Please pick another file."),
                rt::MessageIcon::Information, rt::ButtonOk, rt::ButtonOk });
        return 0;
    }
    f.text = decodeDelimitedText(bytes);
    f.open = true;
    RewindImportFile(0);
    return bytes.size();
}

} // namespace

std::int64_t PickImportFile(const QString& name)
{
    if (!name.trimmed().isEmpty()) {
        data::globals().ImportExportFileName = name.trimmed();
        return openImportFile(name.trimmed(), false);
    }
    for (;;) {
        const auto chosen = rt::askFileName(
            { QStringLiteral("Import File"), QStringLiteral("Import Files|*.CSV|All Files|*.*"),
                data::globals().ImportExportFileName, false });
        if (!chosen)
            return 0;
        data::globals().ImportExportFileName = *chosen;
        if (!QFileInfo(*chosen).isFile() || QFileInfo(*chosen).size() > 0)
            return openImportFile(*chosen, true);
        openImportFile(*chosen, true); // says it is empty; then the dialog again
    }
}

void RewindImportFile(std::uint8_t)
{
    ImportFile& f = importFile();
    f.next = 0;
    f.record.clear();
    f.cutter = FieldCutter();
    f.linesRead = 0;
    f.info = ImportRecordInfo {};
    f.info.totalCharacters = f.text.size();
    ImportExportLinePosition = 0;
}

std::int32_t ReadImportRecord()
{
    ImportFile& f = importFile();
    ImportExportLinePosition = 0;
    f.cutter = FieldCutter();
    if (!f.open)
        return 0;
    qsizetype after = 0;
    for (;;) {
        if (f.next >= f.text.size()) {
            f.record.clear();
            f.info.charactersRead = f.text.size();
            return 0;
        }
        const QStringView line = lineAt(f.text, f.next, &after);
        ++f.linesRead;
        f.next = after;
        if (!isBlankLine(line)) {
            f.info.line = f.linesRead;
            f.record = line.left(MaxLineCharacters).toString();
            break;
        }
        ++f.info.blankLinesSkipped;
    }
    joinQuotedLineEnds(f);
    ImportExportLinePosition = 1;
    f.cutter = FieldCutter(f.record);
    f.info.charactersRead = f.next;
    return std::int32_t(f.record.size());
}

std::uint8_t NextImportField()
{
    ImportFile& f = importFile();
    if (ImportExportLinePosition == 0) {
        ImportFieldText.clear();
        return 0;
    }
    CutField field = f.cutter.next();
    f.info.badQuoting = field.badQuoting;
    if (field.shape == FieldShape::None) {
        ImportExportLinePosition = 0;
        ImportFieldText.clear();
        return 0;
    }
    ImportFieldText = std::move(field.text);
    ImportExportLinePosition = f.cutter.atEnd() ? 0 : ImportExportLinePosition + 1;
    return std::uint8_t(field.shape);
}

void CloseImportFile()
{
    ImportFile& f = importFile();
    f.open = false;
    f.text.clear();
    f.record.clear();
    f.cutter = FieldCutter();
    f.next = 0;
    ImportExportLinePosition = 0;
}

const ImportRecordInfo& importRecordInfo()
{
    return importFile().info;
}

} // namespace transfer
