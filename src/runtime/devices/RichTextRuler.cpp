#include "runtime/devices/RichTextRuler.h"

#include <QPainter>
#include <QTextBlock>
#include <QTextEdit>

namespace rt {

RichTextRuler::RichTextRuler(QTextEdit* editor, QWidget* parent)
    : QWidget(parent)
    , editor_(editor)
{
    setObjectName(QStringLiteral("ruler"));
    // The indent marks follow the caret.
    connect(editor_, &QTextEdit::cursorPositionChanged, this, qOverload<>(&QWidget::update));
}

QSize RichTextRuler::sizeHint() const
{
    return { 200, fontMetrics().height() + 6 };
}

void RichTextRuler::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().base());
    p.setPen(palette().text().color());
    const qreal dpi = logicalDpiX();
    const int left = editor_->viewport()->x() + int(editor_->document()->documentMargin());
    const int bottom = height() - 1;
    for (int eighth = 0;; ++eighth) {
        const int x = left + int(eighth * dpi / 8);
        if (x > width())
            break;
        const int tick = eighth % 8 == 0 ? height() / 2 : eighth % 4 == 0 ? height() / 3 : height() / 5;
        p.drawLine(x, bottom, x, bottom - tick);
        if (eighth % 8 == 0 && eighth > 0)
            p.drawText(x + 2, bottom - height() / 3, QString::number(eighth / 8));
    }
    const QTextBlockFormat block = editor_->textCursor().blockFormat();
    const int first = left + int(block.leftMargin() + block.textIndent());
    const int rest = left + int(block.leftMargin());
    p.setBrush(palette().highlight());
    p.drawPolygon(QPolygon({ { first - 3, 0 }, { first + 3, 0 }, { first, 4 } }));
    p.drawPolygon(QPolygon({ { rest - 3, bottom }, { rest + 3, bottom }, { rest, bottom - 4 } }));
}

} // namespace rt
