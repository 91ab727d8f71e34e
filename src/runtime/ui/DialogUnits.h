#pragma once
// Dialog units: window positions and sizes measured in the window font's average
// character size, a quarter of its width across and an eighth of its height down, so
// that a window keeps its proportions whatever font it uses.

#include <QPoint>
#include <QRect>
#include <QSize>

class QFont;

namespace rt {

struct DluPoint {
    int x = 0;
    int y = 0;
    bool operator==(const DluPoint&) const = default;
};

struct DluSize {
    int width = 0;
    int height = 0;
    bool operator==(const DluSize&) const = default;
    bool isEmpty() const { return width <= 0 || height <= 0; }
};

struct DluRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const DluRect&) const = default;
    DluPoint topLeft() const { return { x, y }; }
    DluSize size() const { return { width, height }; }
    int right() const { return x + width; }
    int bottom() const { return y + height; }
    // Inside with the edges included, as a click on a panel is tested.
    bool contains(DluPoint p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
};

// The pixel size of one font's dialog units.
class DialogUnitScale {
public:
    // Average width of "A".."Z","a".."z" (rounded) and the font's height, in pixels.
    static DialogUnitScale forFont(const QFont& font);
    DialogUnitScale(int averageCharWidth, int charHeight);

    int averageCharWidth() const { return avgWidth_; }
    int charHeight() const { return height_; }

    int xToPixels(int dlu) const;
    int yToPixels(int dlu) const;
    int xFromPixels(int px) const;
    int yFromPixels(int px) const;
    QPoint toPixels(DluPoint p) const { return { xToPixels(p.x), yToPixels(p.y) }; }
    QSize toPixels(DluSize s) const { return { xToPixels(s.width), yToPixels(s.height) }; }
    QRect toPixels(const DluRect& r) const;
    DluPoint fromPixels(QPoint p) const { return { xFromPixels(p.x()), yFromPixels(p.y()) }; }
    DluSize fromPixels(QSize s) const { return { xFromPixels(s.width()), yFromPixels(s.height()) }; }
    DluRect fromPixels(const QRect& r) const;

private:
    int avgWidth_;
    int height_;
};

} // namespace rt
