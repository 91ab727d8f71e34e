#include "runtime/report/PdfFilePrinter.h"

#include "runtime/storage/DataFile.h"
#include "runtime/ui/MessageBox.h"
#include "runtime/ui/SaveFileDialog.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace rt {

namespace {

bool replaceConfirmed(const QString& path)
{
    MessageRequest r;
    r.caption = QStringLiteral("Confirm Save As");
    r.text = QStringLiteral("%1 already exists.\nDo you want to replace it?")
                 .arg(QDir::toNativeSeparators(path));
    r.icon = MessageIcon::Exclamation;
    r.buttons = ButtonYes | ButtonNo;
    r.defaultButton = ButtonNo;
    return showMessage(r) == ButtonYes;
}

void refuseDataFile(const QString& path)
{
    MessageRequest r;
    r.caption = QLatin1String(PdfFilePrinter::Name);
    r.text = QStringLiteral("%1\n\nThis is a data file of the program: a report cannot be printed over it. "
                            "Choose another file.")
                 .arg(QDir::toNativeSeparators(path));
    r.icon = MessageIcon::Stop;
    r.buttons = ButtonOk;
    showMessage(r);
}

} // namespace

PdfFilePrinter::PdfFilePrinter()
    : PdfPrinter(QLatin1String(Name), QString())
{
}

QString PdfFilePrinter::suggestedPath(const PageQueue& pages)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    const QString name = pages.name().isEmpty() ? QStringLiteral("Report") : pages.name();
    return QDir(folder).filePath(name + QStringLiteral(".pdf"));
}

PrintResult PdfFilePrinter::print(const PageQueue& pages)
{
    SaveFileRequest request { QStringLiteral("Print to PDF File"), suggestedPath(pages),
        QStringLiteral("PDF files (*.pdf)"), QStringLiteral("pdf") };
    for (;;) {
        const QString path = askSaveFileName(request);
        if (path.isEmpty())
            return PrintResult::Cancelled;
        request.suggestedPath = path;
        if (isDataFilePath(path)) {
            refuseDataFile(path);
            continue;
        }
        if (QFileInfo::exists(path) && !replaceConfirmed(path))
            continue;
        return writeTo(path, pages);
    }
}

} // namespace rt
