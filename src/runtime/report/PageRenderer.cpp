#include "runtime/report/PageRenderer.h"

#include "runtime/ui/Pictures.h"

#include <QPagedPaintDevice>
#include <QPainter>

namespace rt {

namespace {

QRectF rectOf(const MilsRect& r)
{
    return QRectF(r.x.value(), r.y.value(), r.width.value(), r.height.value());
}

Qt::Alignment horizontal(Align a)
{
    switch (a) {
    case Align::Right:
        return Qt::AlignRight;
    case Align::Centre:
        return Qt::AlignHCenter;
    default:
        return Qt::AlignLeft;
    }
}

} // namespace

PageRenderer::PageRenderer(const PageQueue& pages)
    : pages_(pages)
{
}

void useMils(QPainter& painter, double dotsPerInchX, double dotsPerInchY, double zoom)
{
    painter.scale(dotsPerInchX * zoom / 1000.0, dotsPerInchY * zoom / 1000.0);
}

QPen PageRenderer::penFor(QPainter& painter, Mils width, const QColor& colour) const
{
    // Thinner than one dot of the device: a hairline, one dot wide.
    const double dots = width.value() * painter.transform().m11();
    QPen pen(colour.isValid() ? colour : QColor(Qt::black));
    pen.setWidthF(dots < 1.0 ? 0.0 : width.value());
    return pen;
}

const QImage& PageRenderer::image(const QString& name)
{
    auto it = images_.find(name);
    // By the name the report gives it, as the program finds its pictures ("WORLD.BMP").
    if (it == images_.end())
        it = images_.insert(name, pageImage(name));
    return *it;
}

QImage pageImage(const QString& name)
{
    return loadPicture(name).toImage();
}

void PageRenderer::drawText(QPainter& painter, const PageItem& item)
{
    const FontDef& def = pages_.font(item.font);
    const QFont& font = fonts_.font(item.font, def);
    if (painter.font() != font)
        painter.setFont(font);
    const QColor colour = def.color.isValid() ? def.color : QColor(Qt::black);
    if (painter.pen().color() != colour || painter.pen().style() != Qt::SolidLine)
        painter.setPen(colour);
    if (item.wrap) {
        const QRectF r = rectOf(item.rect).adjusted(item.indent.value(), 0, -item.indent.value(), 0);
        painter.drawText(r, int(horizontal(item.align) | Qt::AlignTop | Qt::TextWordWrap), item.text);
        return;
    }
    const QFontMetricsF& m = fonts_.metrics(item.font, def);
    double x = item.rect.x.value();
    if (item.align == Align::Left) {
        x += item.indent.value();
    } else {
        const double advance = fonts_.advance(item.font, def, item.text);
        x = item.align == Align::Right ? item.rect.right().value() - item.indent.value() - advance
                                       : x + (item.rect.width.value() - advance) / 2;
    }
    // A string's box starts at the top of its text.
    painter.drawText(QPointF(x, item.rect.y.value() + m.ascent()), item.text);
}

void PageRenderer::draw(QPainter& painter, const Page& page)
{
    for (const PageItem& item : page.items) {
        switch (item.kind) {
        case PageItemKind::Text:
            if (!item.text.isEmpty())
                drawText(painter, item);
            break;
        case PageItemKind::Line:
            painter.setPen(penFor(painter, item.pen, item.border));
            painter.drawLine(QPointF(item.rect.x.value(), item.rect.y.value()),
                QPointF(item.rect.right().value(), item.rect.bottom().value()));
            break;
        case PageItemKind::Box:
            painter.setPen(penFor(painter, item.pen, item.border));
            painter.setBrush(item.fill.isValid() ? QBrush(item.fill) : QBrush(Qt::NoBrush));
            painter.drawRect(rectOf(item.rect));
            painter.setBrush(Qt::NoBrush);
            break;
        case PageItemKind::Image:
            if (const QImage& img = image(item.text); !img.isNull())
                painter.drawImage(rectOf(item.rect), img);
            break;
        }
    }
}

PagePrinting::PagePrinting(QPagedPaintDevice& device, const PageQueue& pages, const QPageSize& printerPaper)
    : device_(device)
    , pages_(pages)
    , printerPaper_(printerPaper)
    , renderer_(pages)
{
}

PagePrinting::~PagePrinting()
{
    if (painter_.isActive())
        painter_.end();
}

bool PagePrinting::print(const Page& page)
{
    if (failed_)
        return false;
    if (!started_) {
        const std::optional<QPageSize> own = pageSizeOf(pages_.paper());
        device_.setPageSize(own ? *own : printerPaper_);
        device_.setPageMargins(QMarginsF(0, 0, 0, 0));
        started_ = true;
        if (!painter_.begin(&device_)) {
            failed_ = true;
            return false;
        }
    } else if (!device_.newPage()) {
        painter_.end();
        failed_ = true;
        return false;
    }
    painter_.save();
    useMils(painter_, device_.logicalDpiX(), device_.logicalDpiY());
    renderer_.draw(painter_, page);
    painter_.restore();
    return true;
}

bool PagePrinting::end()
{
    if (failed_)
        return false;
    return !started_ || painter_.end();
}

bool renderPages(QPagedPaintDevice& device, const PageQueue& pages, const QPageSize& printerPaper)
{
    if (pages.empty())
        return true;
    PagePrinting printing(device, pages, printerPaper);
    for (int copy = 0; copy < pages.copies(); ++copy)
        for (const Page& page : pages.pages())
            if (!printing.print(page))
                return false;
    return printing.end();
}

} // namespace rt
