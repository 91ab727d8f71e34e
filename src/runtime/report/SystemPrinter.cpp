#include "runtime/report/SystemPrinter.h"

#include "runtime/report/PageRenderer.h"

#include <QPrinter>

namespace rt {

SystemPrinter::SystemPrinter(const QPrinterInfo& info)
    : info_(info)
{
}

QString SystemPrinter::name() const
{
    return info_.printerName();
}

bool SystemPrinter::hasPaper(int code) const
{
    if (code == Paper::Custom)
        return info_.supportsCustomPageSizes();
    const std::optional<QPageSize> wanted = pageSizeOf(Paper { code });
    if (!wanted)
        return false;
    for (const QPageSize& size : info_.supportedPageSizes())
        if (size.id() == wanted->id())
            return true;
    return false;
}

QPageSize SystemPrinter::defaultPaper() const
{
    const QPageSize size = info_.defaultPageSize();
    return size.isValid() ? size : QPageSize(QPageSize::Letter);
}

PrintResult SystemPrinter::print(const PageQueue& pages)
{
    QPrinter printer(info_, QPrinter::HighResolution);
    // Painting starts at the paper's corner, so every position is physical.
    printer.setFullPage(true);
    printer.setCopyCount(1); // the queue's copies are drawn out in full
    if (!renderPages(printer, pages, defaultPaper()))
        return PrintResult::Failed;
    const bool ok = printer.printerState() != QPrinter::Error && printer.printerState() != QPrinter::Aborted;
    return ok ? PrintResult::Printed : PrintResult::Failed;
}

} // namespace rt
