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
        it = images_.insert(name, loadPicture(name).toImage());
    return *it;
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

void PageRenderer::draw(QPainter& painter, int index)
{
    for (const PageItem& item : pages_.page(index).items) {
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

bool renderPages(QPagedPaintDevice& device, const PageQueue& pages, const QPageSize& printerPaper)
{
    if (pages.empty())
        return true;
    const std::optional<QPageSize> own = pageSizeOf(pages.paper());
    device.setPageSize(own ? *own : printerPaper);
    device.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    PageRenderer renderer(pages);
    bool first = true;
    for (int copy = 0; copy < pages.copies(); ++copy) {
        for (int i = 0; i < pages.size(); ++i) {
            if (!first && !device.newPage()) {
                painter.end();
                return false;
            }
            first = false;
            painter.save();
            useMils(painter, device.logicalDpiX(), device.logicalDpiY());
            renderer.draw(painter, i);
            painter.restore();
        }
    }
    return painter.end();
}

} // namespace rt
