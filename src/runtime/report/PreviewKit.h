#pragma once
// The report previewer kit: the four operations the report frame calls around its output.

#include "runtime/report/PageQueue.h"
#include "runtime/report/PrinterDevice.h"
#include "runtime/report/Report.h"

#include <QString>

namespace rt {

// Whether the current printer's driver lists the paper of that Windows paper code.
bool PrinterHasPaper(int code);
// The same for the printer a job goes to.
bool PrinterHasPaper(const PrinterDevice& printer, int code);

struct PreviewOptions {
    int zoomPercent = 100;
    // Where the text copy goes when the user asks for it; nothing is written otherwise.
    QString textCopyPath;
};

// The answers of ShowPreview.
enum PreviewAnswer : int { PreviewPrint = 1, PreviewClosed = 2 };

// Shows the pages in the previewer window until the user prints or closes it: 1 when the
// pages are to be printed, 2 when not. The copies chosen in it become the report's.
int ShowPreview(PageQueue& pages, Report& report, const PreviewOptions& options);

// A print of the queue makes that many copies of the whole set; asking again replaces the
// count, it never multiplies it.
void ApplyCopies(PageQueue& pages, int copies);

// Starts (1) and stops (0) the print helper that some printers need; no printer here needs one.
void RunPrintHelper(int start);

} // namespace rt
