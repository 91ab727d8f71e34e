#include "runtime/report/PdfPrinter.h"

#include "runtime/report/PageRenderer.h"

#include <QFile>
#include <QPdfWriter>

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

bool PdfPrinter::print(const PageQueue& pages)
{
    QFile file(path_);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    bool ok = false;
    {
        QPdfWriter writer(&file);
        writer.setResolution(Resolution);
        writer.setCreator(QStringLiteral("directsales"));
        ok = renderPages(writer, pages, paper_);
    }
    file.close();
    return ok && file.error() == QFileDevice::NoError;
}

} // namespace rt
