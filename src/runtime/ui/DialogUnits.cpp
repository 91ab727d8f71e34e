#include "runtime/ui/DialogUnits.h"

#include <QFont>
#include <QFontMetrics>
#include <algorithm>

namespace rt {

namespace {
// a * b / c rounded half away from zero, as the window system scales dialog units.
int mulDiv(int a, int b, int c)
{
    long long n = static_cast<long long>(a) * b;
    long long half = c / 2;
    return static_cast<int>(n >= 0 ? (n + half) / c : -((-n + half) / c));
}
} // namespace

DialogUnitScale DialogUnitScale::forFont(const QFont& font)
{
    QFontMetrics m(font);
    int letters = m.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    return DialogUnitScale((letters / 26 + 1) / 2, m.height());
}

DialogUnitScale::DialogUnitScale(int averageCharWidth, int charHeight)
    : avgWidth_(std::max(1, averageCharWidth))
    , height_(std::max(1, charHeight))
{
}

int DialogUnitScale::xToPixels(int dlu) const
{
    return mulDiv(dlu, avgWidth_, 4);
}

int DialogUnitScale::yToPixels(int dlu) const
{
    return mulDiv(dlu, height_, 8);
}

int DialogUnitScale::xFromPixels(int px) const
{
    return mulDiv(px, 4, avgWidth_);
}

int DialogUnitScale::yFromPixels(int px) const
{
    return mulDiv(px, 8, height_);
}

QRect DialogUnitScale::toPixels(const DluRect& r) const
{
    // Edges are converted, not the size, so that neighbouring controls meet exactly.
    int left = xToPixels(r.x);
    int top = yToPixels(r.y);
    return QRect(left, top, xToPixels(r.x + r.width) - left, yToPixels(r.y + r.height) - top);
}

DluRect DialogUnitScale::fromPixels(const QRect& r) const
{
    int left = xFromPixels(r.x());
    int top = yFromPixels(r.y());
    return { left, top, xFromPixels(r.x() + r.width()) - left, yFromPixels(r.y() + r.height()) - top };
}

} // namespace rt
