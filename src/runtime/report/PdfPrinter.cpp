#include "runtime/report/PdfPrinter.h"

#include "runtime/report/PageRenderer.h"

#include <QPdfWriter>
#include <QSaveFile>

namespace rt {

PdfPrinter::PdfPrinter(QString name, QString path, QPageSize paper)
    : name_(std::move(name))
    , path_(std::move(path))
    , paper_(std::move(paper))
{
}

bool PdfPrinter::hasPaper(int code) const
{
    return code == Paper::Custom || pageSizeOf(Paper { code }).has_value();
}

PrintResult PdfPrinter::print(const PageQueue& pages)
{
    return writeTo(path_, pages);
}

PrintResult PdfPrinter::writeTo(const QString& path, const PageQueue& pages) const
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return PrintResult::Failed;
    // Set on the file being written, so the finished one is never readable by others, even
    // where it replaces a file that was.
    if (pages.isPrivate() && !file.setPermissions(PrivatePagePermissions)) {
        file.cancelWriting();
        return PrintResult::Failed;
    }
    bool drawn = false;
    {
        QPdfWriter writer(&file);
        writer.setResolution(Resolution);
        writer.setCreator(QStringLiteral("directsales"));
        drawn = renderPages(writer, pages, paper_);
    }
    if (!drawn) {
        file.cancelWriting();
        return PrintResult::Failed;
    }
    return file.commit() ? PrintResult::Printed : PrintResult::Failed;
}

} // namespace rt
