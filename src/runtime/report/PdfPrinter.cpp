#include "runtime/report/PdfPrinter.h"

#include "runtime/report/PageRenderer.h"
#include "runtime/report/PdfDrawingAhead.h"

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

std::unique_ptr<DrawingAhead> PdfPrinter::drawAhead(const PageQueue& pages)
{
    return std::make_unique<PdfDrawingAhead>(*this, pages, paper_);
}

void PdfPrinter::setUp(QPdfWriter& writer)
{
    writer.setResolution(Resolution);
    writer.setCreator(QStringLiteral("directsales"));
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
    // What was drawn ahead for another printer, or could not be, is drawn here as ever.
    auto* ahead = dynamic_cast<PdfDrawingAhead*>(pages.drawingAhead());
    if (QIODevice* pdf = ahead && ahead->isFor(*this, paper_) ? ahead->finish(pages.copies()) : nullptr) {
        drawn = true;
        while (drawn && !pdf->atEnd()) {
            const QByteArray chunk = pdf->read(1 << 20);
            drawn = !chunk.isEmpty() && file.write(chunk) == chunk.size();
        }
    } else {
        QPdfWriter writer(&file);
        setUp(writer);
        drawn = renderPages(writer, pages, paper_);
    }
    if (!drawn) {
        file.cancelWriting();
        return PrintResult::Failed;
    }
    return file.commit() ? PrintResult::Printed : PrintResult::Failed;
}

} // namespace rt
