#include "runtime/report/PageView.h"

#include <QPainter>

namespace rt {

PageView::PageView(const PageQueue& pages, QWidget* parent)
    : QWidget(parent)
    , pages_(pages)
    , renderer_(pages)
{
    setObjectName(QStringLiteral("PAGEVIEW"));
    setAccessibleName(QStringLiteral("Page"));
    resize(sizeHint());
}

MilsSize PageView::paper() const
{
    return pages_.empty() ? MilsSize { Mils(8500), Mils(11000) } : pages_.page(page_).paper;
}

void PageView::setPage(int index)
{
    if (pages_.empty())
        return;
    page_ = std::clamp(index, 0, pages_.size() - 1);
    resize(sizeHint());
    update();
}

void PageView::setZoom(int percent)
{
    zoom_ = std::clamp(percent, 10, 800);
    resize(sizeHint());
    update();
}

QSize PageView::sizeHint() const
{
    const MilsSize p = paper();
    const double zoom = zoom_ / 100.0;
    return QSize(int(std::ceil(toDevicePixels(p.width, logicalDpiX()) * zoom)),
        int(std::ceil(toDevicePixels(p.height, logicalDpiY()) * zoom)));
}

void PageView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (pages_.empty())
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    useMils(painter, logicalDpiX(), logicalDpiY(), zoom_ / 100.0);
    renderer_.draw(painter, page_);
}

} // namespace rt
