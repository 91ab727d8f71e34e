// Draws the program's own pictures: the main-menu JPEG and the icons of the toolbar and
// the picture buttons, each under the name the program asks for it by.
// Usage: draw_resources OUTPUT_FOLDER   (writes pictures/ and icons/ below it)
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <cstdio>
#include <functional>
#include <random>

namespace {

constexpr int kIconSize = 48;

const QColor kOutline(0x33, 0x3b, 0x45);
const QColor kPaper(0xfb, 0xfb, 0xf6);
const QColor kCheckGreen(0xc8, 0xe6, 0xc9);
const QColor kInk(0x2e, 0x5c, 0x8a);
const QColor kBlue(0x3d, 0x7e, 0xc9);
const QColor kRed(0xc9, 0x3d, 0x3d);
const QColor kYellow(0xf2, 0xc1, 0x4e);
const QColor kGreen(0x3f, 0x9b, 0x4f);
const QColor kGrey(0xb8, 0xbe, 0xc6);
const QColor kDarkGrey(0x6b, 0x73, 0x7d);

QPen outline(qreal width = 2.0)
{
    return QPen(kOutline, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void box(QPainter& p, const QRectF& r, const QColor& fill, qreal radius = 3)
{
    p.setPen(outline());
    p.setBrush(fill);
    p.drawRoundedRect(r, radius, radius);
}

void lines(QPainter& p, qreal x1, qreal x2, qreal y, int count, qreal step, const QColor& c = kDarkGrey)
{
    p.setPen(QPen(c, 2, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < count; ++i)
        p.drawLine(QPointF(x1, y + i * step), QPointF(x2, y + i * step));
}

void glyph(
    QPainter& p, const QRectF& r, const QString& text, const QColor& c, int pixelSize, bool bold = true)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    p.setFont(f);
    p.setPen(c);
    p.drawText(r, Qt::AlignCenter, text);
}

// A sheet of paper with a folded corner.
void page(QPainter& p, const QRectF& r, const QColor& fill = kPaper)
{
    const qreal fold = r.width() / 4;
    QPainterPath sheet;
    sheet.moveTo(r.topLeft());
    sheet.lineTo(r.right() - fold, r.top());
    sheet.lineTo(r.right(), r.top() + fold);
    sheet.lineTo(r.bottomRight());
    sheet.lineTo(r.bottomLeft());
    sheet.closeSubpath();
    p.setPen(outline());
    p.setBrush(fill);
    p.drawPath(sheet);
    QPainterPath corner;
    corner.moveTo(r.right() - fold, r.top());
    corner.lineTo(r.right() - fold, r.top() + fold);
    corner.lineTo(r.right(), r.top() + fold);
    p.setBrush(kGrey);
    p.drawPath(corner);
}

// A bank check: tinted slip, amount box, signature line.
void check(QPainter& p, const QRectF& r, const QColor& tint = kCheckGreen)
{
    box(p, r, tint, 2);
    const qreal h = r.height();
    lines(p, r.left() + 4, r.left() + r.width() * 0.55, r.top() + h * 0.35, 2, h * 0.28, kInk);
    p.setPen(outline(1.5));
    p.setBrush(kPaper);
    p.drawRect(QRectF(r.right() - r.width() * 0.34, r.top() + h * 0.2, r.width() * 0.28, h * 0.3));
    glyph(p, QRectF(r.right() - r.width() * 0.34, r.top() + h * 0.2, r.width() * 0.28, h * 0.3),
        QStringLiteral("$"), kGreen.darker(130), int(h * 0.3));
    p.setPen(QPen(kInk, 1.5));
    p.drawLine(QPointF(r.right() - r.width() * 0.45, r.bottom() - h * 0.2),
        QPointF(r.right() - 4, r.bottom() - h * 0.2));
}

// A card-index box with cards standing in it.
void cardFile(QPainter& p, const QColor& body)
{
    box(p, QRectF(13, 6, 26, 20), kPaper, 2);
    box(p, QRectF(9, 10, 26, 20), kPaper, 2);
    lines(p, 13, 30, 16, 2, 5);
    QPainterPath tray;
    tray.moveTo(4, 24);
    tray.lineTo(44, 24);
    tray.lineTo(40, 42);
    tray.lineTo(8, 42);
    tray.closeSubpath();
    p.setPen(outline());
    p.setBrush(body);
    p.drawPath(tray);
    p.setBrush(kGrey);
    p.drawRoundedRect(QRectF(19, 30, 10, 5), 2, 2);
}

void monitor(QPainter& p)
{
    box(p, QRectF(5, 6, 38, 27), kDarkGrey, 3);
    QLinearGradient screen(0, 9, 0, 30);
    screen.setColorAt(0, kBlue.lighter(140));
    screen.setColorAt(1, kBlue);
    p.setPen(Qt::NoPen);
    p.setBrush(screen);
    p.drawRect(QRectF(9, 10, 30, 19));
    p.setPen(outline());
    p.setBrush(kGrey);
    p.drawRect(QRectF(20, 33, 8, 5));
    p.drawRoundedRect(QRectF(11, 38, 26, 5), 2, 2);
}

void calculator(QPainter& p)
{
    box(p, QRectF(10, 4, 28, 40), kDarkGrey, 4);
    p.setPen(outline(1.5));
    p.setBrush(QColor(0xd4, 0xe8, 0xc8));
    p.drawRect(QRectF(14, 8, 20, 9));
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            p.setBrush(col == 2 && row == 2 ? kYellow : kPaper);
            p.drawRoundedRect(QRectF(14 + col * 7, 21 + row * 7.5, 5.5, 5.5), 1, 1);
        }
}

void folder(QPainter& p)
{
    QPainterPath back;
    back.moveTo(4, 12);
    back.lineTo(18, 12);
    back.lineTo(22, 16);
    back.lineTo(44, 16);
    back.lineTo(44, 40);
    back.lineTo(4, 40);
    back.closeSubpath();
    p.setPen(outline());
    p.setBrush(kYellow.darker(115));
    p.drawPath(back);
    page(p, QRectF(10, 10, 24, 22));
    QPainterPath front;
    front.moveTo(4, 22);
    front.lineTo(44, 22);
    front.lineTo(42, 40);
    front.lineTo(6, 40);
    front.closeSubpath();
    p.setBrush(kYellow);
    p.drawPath(front);
}

void clock(QPainter& p)
{
    p.setPen(outline());
    p.setBrush(kPaper);
    p.drawEllipse(QPointF(24, 24), 19, 19);
    p.setPen(QPen(kDarkGrey, 2, Qt::SolidLine, Qt::RoundCap));
    for (int h = 0; h < 12; ++h) {
        p.save();
        p.translate(24, 24);
        p.rotate(h * 30);
        p.drawLine(QPointF(0, -15), QPointF(0, -17));
        p.restore();
    }
    p.setPen(QPen(kOutline, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(24, 24), QPointF(24, 13));
    p.drawLine(QPointF(24, 24), QPointF(32, 28));
    p.setPen(QPen(kRed, 1.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(24, 24), QPointF(16, 34));
}

void calendar(QPainter& p, const QString& mark)
{
    box(p, QRectF(6, 8, 36, 34), kPaper, 3);
    p.setPen(outline());
    p.setBrush(kRed);
    p.drawRect(QRectF(6, 8, 36, 9));
    p.setBrush(kGrey);
    p.drawRoundedRect(QRectF(13, 4, 4, 8), 2, 2);
    p.drawRoundedRect(QRectF(31, 4, 4, 8), 2, 2);
    glyph(p, QRectF(6, 17, 36, 25), mark, kGreen.darker(130), 20);
}

void printer(QPainter& p)
{
    check(p, QRectF(12, 3, 24, 14));
    box(p, QRectF(4, 17, 40, 18), kGrey, 4);
    p.setPen(outline());
    p.setBrush(kDarkGrey);
    p.drawRect(QRectF(10, 22, 28, 3));
    p.setBrush(kPaper);
    p.drawRect(QRectF(11, 35, 26, 9));
    p.setBrush(kGreen);
    p.drawEllipse(QPointF(38, 29), 1.8, 1.8);
}

void ledger(QPainter& p)
{
    box(p, QRectF(8, 4, 32, 40), kInk, 3);
    box(p, QRectF(12, 6, 26, 36), kPaper, 1);
    p.setPen(QPen(kRed, 1.2));
    p.drawLine(QPointF(18, 6), QPointF(18, 42));
    p.drawLine(QPointF(30, 6), QPointF(30, 42));
    lines(p, 14, 36, 12, 6, 5, kDarkGrey);
}

void envelope(QPainter& p)
{
    box(p, QRectF(4, 11, 40, 27), kPaper, 2);
    p.setPen(outline());
    p.setBrush(Qt::NoBrush);
    QPainterPath flap;
    flap.moveTo(5, 12);
    flap.lineTo(24, 27);
    flap.lineTo(43, 12);
    p.drawPath(flap);
    p.setBrush(kRed);
    p.drawRect(QRectF(34, 14, 7, 7));
}

void phone(QPainter& p)
{
    QPainterPath handset;
    handset.moveTo(9, 16);
    handset.cubicTo(9, 6, 39, 6, 39, 16);
    handset.lineTo(33, 20);
    handset.lineTo(29, 14);
    handset.cubicTo(25, 12, 23, 12, 19, 14);
    handset.lineTo(15, 20);
    handset.closeSubpath();
    p.setPen(outline());
    p.setBrush(kRed);
    p.drawPath(handset);
    QPainterPath base;
    base.moveTo(16, 20);
    base.lineTo(32, 20);
    base.lineTo(41, 41);
    base.lineTo(7, 41);
    base.closeSubpath();
    p.drawPath(base);
    p.setBrush(kPaper);
    p.drawEllipse(QPointF(24, 31), 6, 6);
}

void paintBrush(QPainter& p)
{
    QPainterPath palette;
    palette.addEllipse(QRectF(3, 12, 36, 30));
    QPainterPath thumb;
    thumb.addEllipse(QRectF(22, 31, 8, 7));
    p.setPen(outline());
    p.setBrush(QColor(0xd9, 0xb3, 0x82));
    p.drawPath(palette.subtracted(thumb));
    const QColor dabs[] = { kRed, kYellow, kBlue, kGreen };
    for (int i = 0; i < 4; ++i) {
        p.setBrush(dabs[i]);
        p.drawEllipse(QPointF(11 + i * 5.5, 20 + (i % 2) * 5), 3.2, 3.2);
    }
    p.save();
    p.translate(34, 22);
    p.rotate(40);
    p.setBrush(QColor(0x8d, 0x5a, 0x2b));
    p.drawRoundedRect(QRectF(-2.5, -20, 5, 20), 2, 2);
    p.setBrush(kGrey);
    p.drawRect(QRectF(-3, 0, 6, 5));
    p.setBrush(kBlue);
    QPainterPath tip;
    tip.moveTo(-3, 5);
    tip.lineTo(3, 5);
    tip.lineTo(0, 13);
    tip.closeSubpath();
    p.drawPath(tip);
    p.restore();
}

void pencil(QPainter& p, qreal x, qreal y, qreal angle, qreal length)
{
    p.save();
    p.translate(x, y);
    p.rotate(angle);
    p.setPen(outline(1.5));
    p.setBrush(kYellow);
    p.drawRect(QRectF(-3, -length, 6, length - 6));
    p.setBrush(kRed);
    p.drawRect(QRectF(-3, -length - 3, 6, 3));
    QPainterPath tip;
    tip.moveTo(-3, -6);
    tip.lineTo(3, -6);
    tip.lineTo(0, 0);
    tip.closeSubpath();
    p.setBrush(QColor(0xe8, 0xc9, 0x9b));
    p.drawPath(tip);
    p.restore();
}

void document(QPainter& p, const QString& mark)
{
    page(p, QRectF(9, 4, 30, 40));
    lines(p, 14, 29, 14, 6, 5);
    if (!mark.isEmpty()) {
        p.setPen(outline(1.5));
        p.setBrush(kBlue);
        p.drawRoundedRect(QRectF(4, 26, 17, 15), 2, 2);
        glyph(p, QRectF(4, 26, 17, 15), mark, kPaper, 11);
    }
}

void businessCards(QPainter& p)
{
    box(p, QRectF(12, 6, 32, 20), kPaper, 2);
    lines(p, 16, 30, 13, 2, 5);
    box(p, QRectF(4, 20, 32, 20), QColor(0xe3, 0xee, 0xfa), 2);
    p.setPen(outline(1.5));
    p.setBrush(kBlue);
    p.drawEllipse(QPointF(12, 28), 4, 4);
    lines(p, 19, 32, 27, 3, 4.5, kInk);
}

void information(QPainter& p)
{
    QRadialGradient disc(QPointF(20, 18), 22);
    disc.setColorAt(0, kBlue.lighter(150));
    disc.setColorAt(1, kBlue);
    p.setPen(outline());
    p.setBrush(disc);
    p.drawEllipse(QPointF(24, 24), 20, 20);
    p.setPen(Qt::NoPen);
    p.setBrush(kPaper);
    p.drawEllipse(QPointF(24, 14), 3.2, 3.2);
    p.drawRoundedRect(QRectF(21, 20, 6, 17), 2, 2);
}

void exitDoor(QPainter& p)
{
    box(p, QRectF(6, 4, 22, 40), QColor(0x8d, 0x5a, 0x2b), 2);
    p.setPen(outline(1.5));
    p.setBrush(kYellow);
    p.drawEllipse(QPointF(23, 25), 2, 2);
    QPainterPath arrow;
    arrow.moveTo(24, 21);
    arrow.lineTo(34, 21);
    arrow.lineTo(34, 15);
    arrow.lineTo(45, 25);
    arrow.lineTo(34, 35);
    arrow.lineTo(34, 29);
    arrow.lineTo(24, 29);
    arrow.closeSubpath();
    p.setPen(outline());
    p.setBrush(kGreen);
    p.drawPath(arrow);
}

void checkStack(QPainter& p)
{
    check(p, QRectF(10, 4, 34, 17), kCheckGreen.darker(108));
    check(p, QRectF(7, 14, 34, 17), kCheckGreen.darker(104));
    check(p, QRectF(4, 24, 34, 17));
}

void draftPencil(QPainter& p)
{
    calendar(p, QStringLiteral("$"));
    pencil(p, 36, 40, 35, 30);
}

void noteWithPen(QPainter& p)
{
    document(p, {});
    pencil(p, 30, 42, 30, 30);
}

// A yellow memo note with a turned-down corner and three written lines.
void memoNote(QPainter& p)
{
    QPainterPath sheet;
    sheet.moveTo(6, 6);
    sheet.lineTo(42, 6);
    sheet.lineTo(42, 32);
    sheet.lineTo(32, 42);
    sheet.lineTo(6, 42);
    sheet.closeSubpath();
    p.setPen(outline());
    p.setBrush(kYellow.lighter(125));
    p.drawPath(sheet);
    p.setBrush(kYellow.darker(110));
    p.drawPolygon(QPolygonF({ QPointF(42, 32), QPointF(32, 32), QPointF(32, 42) }));
    p.setPen(QPen(kInk, 2.5, Qt::SolidLine, Qt::RoundCap));
    for (int y : { 15, 22, 29 })
        p.drawLine(QPointF(12, y), QPointF(y == 29 ? 27 : 36, y));
}

void checkWithTick(QPainter& p)
{
    cardFile(p, kBlue);
    p.setPen(QPen(kGreen, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({ QPointF(29, 12), QPointF(34, 18), QPointF(44, 4) }));
}

void magnifier(QPainter& p)
{
    page(p, QRectF(6, 4, 28, 36));
    lines(p, 11, 29, 12, 4, 6);
    p.setPen(QPen(kOutline, 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(33, 33), QPointF(43, 43));
    p.setPen(outline(3));
    p.setBrush(QColor(0xd8, 0xea, 0xf7, 200));
    p.drawEllipse(QPointF(27, 27), 10, 10);
}

void fonts(QPainter& p)
{
    page(p, QRectF(4, 4, 40, 40));
    glyph(p, QRectF(6, 4, 24, 38), QStringLiteral("A"), kInk, 34);
    glyph(p, QRectF(24, 14, 20, 28), QStringLiteral("a"), kRed, 22, false);
}

void gear(QPainter& p)
{
    QPainterPath wheel;
    const QPointF c(24, 24);
    for (int i = 0; i < 16; ++i) {
        const double a = i * M_PI / 8;
        const double r = i % 2 == 0 ? 20 : 15;
        const QPointF at = c + QPointF(r * std::cos(a), r * std::sin(a));
        if (i == 0)
            wheel.moveTo(at);
        else
            wheel.lineTo(at);
    }
    wheel.closeSubpath();
    p.setPen(outline());
    p.setBrush(kGrey);
    p.drawPath(wheel);
    p.setBrush(kPaper);
    p.drawEllipse(c, 6, 6);
}

// The frame toolbar's icons are shown at 16 pixels: bold shapes, strokes four pixels wide.
QPen boldOutline()
{
    return outline(3.0);
}

// A sheet for the record buttons, a little to the left so that a mark fits at its corner.
void recordSheet(QPainter& p)
{
    p.save();
    p.setPen(boldOutline());
    p.setBrush(kPaper);
    p.drawRoundedRect(QRectF(5, 3, 28, 38), 3, 3);
    p.setPen(QPen(kDarkGrey, 3, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 3; ++i)
        p.drawLine(QPointF(11, 12 + i * 8), QPointF(27, 12 + i * 8));
    p.restore();
}

// A round badge at the lower right with a mark drawn on it.
void badge(QPainter& p, const QColor& fill, const std::function<void(QPainter&)>& mark)
{
    p.setPen(boldOutline());
    p.setBrush(fill);
    p.drawEllipse(QRectF(22, 22, 24, 24));
    p.setPen(QPen(Qt::white, 4.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    mark(p);
}

void insertRecord(QPainter& p)
{
    recordSheet(p);
    badge(p, kGreen, [](QPainter& q) {
        q.drawLine(QPointF(34, 28), QPointF(34, 40));
        q.drawLine(QPointF(28, 34), QPointF(40, 34));
    });
}

void changeRecord(QPainter& p)
{
    recordSheet(p);
    // A thick pencil across the sheet's corner, its point down at the left.
    p.save();
    p.translate(25, 44);
    p.rotate(45);
    p.setPen(boldOutline());
    p.setBrush(kYellow);
    p.drawRect(QRectF(-5.5, -34, 11, 24));
    p.setBrush(kRed);
    p.drawRect(QRectF(-5.5, -40, 11, 6));
    QPainterPath tip;
    tip.moveTo(-5.5, -10);
    tip.lineTo(5.5, -10);
    tip.lineTo(0, 0);
    tip.closeSubpath();
    p.setBrush(QColor(0xe8, 0xc9, 0x9b));
    p.drawPath(tip);
    p.restore();
}

void deleteRecord(QPainter& p)
{
    recordSheet(p);
    badge(p, kRed, [](QPainter& q) {
        q.drawLine(QPointF(29.5, 29.5), QPointF(38.5, 38.5));
        q.drawLine(QPointF(38.5, 29.5), QPointF(29.5, 38.5));
    });
}

// The memo note struck out: deleting a record that is kept as a note of its own.
void crossedNote(QPainter& p)
{
    memoNote(p);
    badge(p, kRed, [](QPainter& q) {
        q.drawLine(QPointF(29.5, 29.5), QPointF(38.5, 38.5));
        q.drawLine(QPointF(38.5, 29.5), QPointF(29.5, 38.5));
    });
}

void selectRecord(QPainter& p)
{
    QPainterPath tick;
    tick.moveTo(7, 25);
    tick.lineTo(19, 38);
    tick.lineTo(42, 10);
    p.setPen(QPen(kOutline, 11, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tick);
    p.setPen(QPen(kGreen, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(tick);
}

// A triangle pointing up (or down), its base `width` wide, its tip at `tipY`.
void arrowhead(QPainter& p, qreal tipY, bool up, qreal width = 34, qreal height = 16)
{
    const qreal baseY = up ? tipY + height : tipY - height;
    QPainterPath t;
    t.moveTo(24, tipY);
    t.lineTo(24 + width / 2, baseY);
    t.lineTo(24 - width / 2, baseY);
    t.closeSubpath();
    p.setPen(boldOutline());
    p.setBrush(kBlue);
    p.drawPath(t);
}

void bar(QPainter& p, qreal y)
{
    p.setPen(boldOutline());
    p.setBrush(kBlue);
    p.drawRoundedRect(QRectF(7, y, 34, 7), 2, 2);
}

// The moves through a list: to its first or last page, a page, a record, up or down.
void firstPage(QPainter& p)
{
    bar(p, 5);
    arrowhead(p, 17, true);
    arrowhead(p, 29, true);
}

void lastPage(QPainter& p)
{
    arrowhead(p, 19, false);
    arrowhead(p, 31, false);
    bar(p, 36);
}

void priorPage(QPainter& p)
{
    arrowhead(p, 7, true);
    arrowhead(p, 23, true);
}

void nextPage(QPainter& p)
{
    arrowhead(p, 25, false);
    arrowhead(p, 41, false);
}

void priorRecord(QPainter& p)
{
    arrowhead(p, 13, true, 38, 22);
}

void nextRecord(QPainter& p)
{
    arrowhead(p, 35, false, 38, 22);
}

void locateRecord(QPainter& p)
{
    p.setPen(QPen(kOutline, 8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(30, 30), QPointF(42, 42));
    p.setPen(boldOutline());
    p.setBrush(kBlue.lighter(160));
    p.drawEllipse(QRectF(5, 5, 28, 28));
}

// Help: a question mark on a blue disc.
void help(QPainter& p)
{
    QRadialGradient disc(QPointF(19, 17), 26);
    disc.setColorAt(0, kBlue.lighter(135));
    disc.setColorAt(1, kBlue.darker(110));
    p.setPen(boldOutline());
    p.setBrush(disc);
    p.drawEllipse(QRectF(3, 3, 42, 42));
    glyph(p, QRectF(3, 2, 42, 42), QStringLiteral("?"), Qt::white, 34);
}

struct Icon {
    const char* name;
    std::function<void(QPainter&)> draw;
};

const Icon kIcons[] = {
    // toolbar
    { "PC04.ICO", printer },
    { "CLOCK01.ICO", clock },
    { "CRDFLE10.ICO", checkWithTick },
    { "PC02.ICO", [](QPainter& p) { calendar(p, QStringLiteral("$")); } },
    { "NOTE14.ICO", ledger },
    { "CHECK.ICO", [](QPainter& p) { check(p, QRectF(3, 12, 42, 24)); } },
    { "WINCALC.ICO", calculator },
    { "FILES04.ICO", folder },
    { "PAGE.ICO", [](QPainter& p) { document(p, QStringLiteral("$")); } },
    { "PBRUSH4.ICO", paintBrush },
    { "NOTE17.ICO", noteWithPen },
    { "NOTE13.ICO", memoNote },
    { "NOTE15.ICO", crossedNote },
    { "PHONE10.ICO", phone },
    { "MAIL16B.ICO", envelope },
    { "CRDFLE04.ICO", [](QPainter& p) { cardFile(p, kRed); } },
    // picture buttons
    { "COMPUER.ICO", monitor },
    { "CHECK1.ICO", [](QPainter& p) { check(p, QRectF(2, 10, 44, 28)); } },
    { "PROGRESS.ICO", checkStack },
    { "EDIT.ICO", draftPencil },
    { "RENDER~1.ICO", businessCards },
    { "INFO.ICO", information },
    { "EXIT.ICO", exitDoor },
    { "WORDDOC.ICO", [](QPainter& p) { document(p, QStringLiteral("W")); } },
    // the contact form
    { "FINDER.ICO", magnifier },
    { "FONTS.ICO", fonts },
    { "CONFIG.ICO", gear },
    { "PHONE11.ICO", phone },
    // the help button of the main menu and of the frame toolbar
    { "HELP.ICO", help },
    // the frame toolbar of the lists
    { "TBINSERT.ICO", insertRecord },
    { "TBCHANGE.ICO", changeRecord },
    { "TBDELETE.ICO", deleteRecord },
    { "TBSELECT.ICO", selectRecord },
    { "TBLAST.ICO", lastPage },
    { "TBFIRST.ICO", firstPage },
    { "TBPGDOWN.ICO", nextPage },
    { "TBPGUP.ICO", priorPage },
    { "TBDOWN.ICO", nextRecord },
    { "TBUP.ICO", priorRecord },
    { "TBLOCATE.ICO", locateRecord },
};

bool writeIcon(const QString& folder, const Icon& icon)
{
    QImage image(kIconSize, kIconSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    icon.draw(p);
    p.end();
    QImageWriter writer(folder + QLatin1Char('/') + QLatin1String(icon.name), "ico");
    return writer.write(image.convertToFormat(QImage::Format_ARGB32));
}

// The main-menu picture: fern fronds (an iterated function system, seeded so the
// picture is the same on every run) over a soft evening gradient.
QImage menuPicture()
{
    const int w = 640, h = 400;
    QImage image(w, h, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0, QColor(0xf6, 0xf1, 0xe4));
    sky.setColorAt(0.65, QColor(0xdc, 0xea, 0xd8));
    sky.setColorAt(1, QColor(0x9f, 0xc4, 0x9a));
    p.fillRect(image.rect(), sky);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x7e, 0xaa, 0x78, 120));
    p.drawEllipse(QRectF(-120, h - 90, 520, 200));
    p.drawEllipse(QRectF(260, h - 70, 560, 180));

    std::mt19937 random(125021);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    struct Frond {
        double x, y, scale, angle;
        QColor colour;
    };
    const Frond fronds[] = {
        { 120, h + 10, 36, -12, QColor(0x2f, 0x6b, 0x35) },
        { 215, h + 20, 30, 10, QColor(0x3d, 0x85, 0x42) },
        { 470, h + 15, 34, -6, QColor(0x35, 0x77, 0x3a) },
        { 560, h + 20, 27, 16, QColor(0x4a, 0x92, 0x4d) },
    };
    for (const Frond& f : fronds) {
        p.save();
        p.translate(f.x, f.y);
        p.rotate(f.angle);
        QColor c = f.colour;
        c.setAlpha(150);
        double x = 0, y = 0;
        for (int i = 0; i < 60000; ++i) {
            const double r = unit(random);
            double nx, ny;
            if (r < 0.01) {
                nx = 0;
                ny = 0.16 * y;
            } else if (r < 0.86) {
                nx = 0.85 * x + 0.04 * y;
                ny = -0.04 * x + 0.85 * y + 1.6;
            } else if (r < 0.93) {
                nx = 0.2 * x - 0.26 * y;
                ny = 0.23 * x + 0.22 * y + 1.6;
            } else {
                nx = -0.15 * x + 0.28 * y;
                ny = 0.26 * x + 0.24 * y + 0.44;
            }
            x = nx;
            y = ny;
            if (i > 20)
                p.fillRect(QRectF(x * f.scale, -y * f.scale, 1.3, 1.3), c);
        }
        p.restore();
    }
    p.end();
    return image;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw_resources OUTPUT_FOLDER\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    out.mkpath(QStringLiteral("icons"));
    out.mkpath(QStringLiteral("pictures"));
    bool ok = true;
    for (const Icon& icon : kIcons)
        ok = writeIcon(out.filePath(QStringLiteral("icons")), icon) && ok;
    QImageWriter jpeg(out.filePath(QStringLiteral("pictures/125021.JPG")), "jpeg");
    jpeg.setQuality(88);
    ok = jpeg.write(menuPicture()) && ok;
    if (!ok)
        std::fprintf(stderr, "draw_resources: could not write every file\n");
    return ok ? 0 : 1;
}
