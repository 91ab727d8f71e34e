#pragma once
// The one renderer of pages: draws a page's display list with QPainter, for the preview
// window, the printer and the PDF alike, and sends a whole page queue to a paged device
// (a QPrinter or a QPdfWriter) at exact physical positions.

#include "runtime/report/PageQueue.h"
#include "runtime/report/ReportFont.h"

#include <QHash>
#include <QImage>
#include <QPageSize>
#include <QPainter>

class QPagedPaintDevice;

namespace rt {

class PageRenderer {
public:
    explicit PageRenderer(const PageQueue& pages);

    // Draws page `index`; the painter's units must be thousandths of an inch from the
    // paper's top-left corner (see milsTransform).
    void draw(QPainter& painter, int index) { draw(painter, pages_.page(index)); }
    void draw(QPainter& painter, const Page& page);

    // What the renderer would otherwise make for itself on first use: a renderer that draws on
    // another thread is given fonts and pictures that are its own.
    void useFont(std::uint16_t index, const QFont& font) { fonts_.use(index, font); }
    void useImage(const QString& name, const QImage& image) { images_.insert(name, image); }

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

// A picture of a page as the renderer draws it, by the name the report gives it.
QImage pageImage(const QString& name);

// Prints pages one after another on a paged device whose painting starts at the paper's
// corner: the queue's paper, or `printerPaper` when the queue asks for none.
class PagePrinting {
public:
    PagePrinting(QPagedPaintDevice& device, const PageQueue& pages, const QPageSize& printerPaper);
    ~PagePrinting();

    // False when the device could not be painted on; nothing more prints then.
    bool print(const Page& page);
    // Completes the output; false when it failed.
    bool end();

    PageRenderer& renderer() { return renderer_; }

private:
    QPagedPaintDevice& device_;
    const PageQueue& pages_;
    QPageSize printerPaper_;
    QPainter painter_;
    PageRenderer renderer_;
    bool started_ = false;
    bool failed_ = false;
};

// Prints every page of the queue, the queue's copy count times over (collated), on a paged
// device whose painting starts at the paper's corner; `printerPaper` serves when the queue
// asks for no paper. False when the device could not be painted on.
bool renderPages(QPagedPaintDevice& device, const PageQueue& pages, const QPageSize& printerPaper);

} // namespace rt
