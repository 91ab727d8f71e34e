#pragma once
// The ruler above the rich-text control's page: inch marks from the text's left edge, and
// the current paragraph's indents as small marks.

#include <QWidget>

class QTextEdit;

namespace rt {

class RichTextRuler : public QWidget {
public:
    RichTextRuler(QTextEdit* editor, QWidget* parent);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QTextEdit* editor_;
};

} // namespace rt
