#include "runtime/report/PreviewKit.h"

#include "runtime/report/PreviewWindow.h"
#include "runtime/report/Printers.h"

namespace rt {

bool PrinterHasPaper(int code)
{
    PrinterDevice* printer = Printers::instance().current();
    return printer && PrinterHasPaper(*printer, code);
}

bool PrinterHasPaper(const PrinterDevice& printer, int code)
{
    return code != 0 && printer.hasPaper(code);
}

int ShowPreview(PageQueue& pages, Report& report, const PreviewOptions& options)
{
    PreviewWindow window(pages, report.copies(), options);
    const int answer = window.run();
    report.setCopies(window.copies());
    return answer;
}

void ApplyCopies(PageQueue& pages, int copies)
{
    pages.setCopies(copies);
}

void RunPrintHelper(int)
{
}

} // namespace rt
