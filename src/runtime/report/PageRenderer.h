#pragma once
// The one renderer of pages: draws a page's display list with QPainter, for the preview
// window, the printer and the PDF alike, and sends a whole page queue to a paged device
// (a QPrinter or a QPdfWriter) at exact physical positions.

#include "runtime/report/PageQueue.h"
#include "runtime/report/ReportFont.h"

#include <QHash>
#include <QImage>

class QPainter;
class QPagedPaintDevice;
class QPageSize;

namespace rt {

class PageRenderer {
public:
    explicit PageRenderer(const PageQueue& pages);

    // Draws page `index`; the painter's units must be thousandths of an inch from the
    // paper's top-left corner (see milsTransform).
    void draw(QPainter& painter, int index);

private:
    void drawText(QPainter& painter, const PageItem& item);
    QPen penFor(QPainter& painter, Mils width, const QColor& colour) const;
    const QImage& image(const QString& name);

    const PageQueue& pages_;
    ReportFontMetrics fonts_;
    QHash<QString, QImage> images_;
};

// Scales a painter on a device of that resolution to thousandths of an inch, times zoom.
void useMils(QPainter& painter, double dotsPerInchX, double dotsPerInchY, double zoom = 1.0);

// Prints every page of the queue, the queue's copy count times over (collated), on a paged
// device whose painting starts at the paper's corner; `printerPaper` serves when the queue
// asks for no paper. False when the device could not be painted on.
bool renderPages(QPagedPaintDevice& device, const PageQueue& pages, const QPageSize& printerPaper);

} // namespace rt
