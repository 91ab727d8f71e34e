#pragma once
// The rich-text control's paragraph window: alignment, indents and spacing of the paragraphs
// the caret or the selection is in, applied when the user presses OK.

#include <QDialog>

class QComboBox;
class QDoubleSpinBox;
class QTextEdit;

namespace rt {

class RichTextParagraphDialog : public QDialog {
public:
    RichTextParagraphDialog(QTextEdit* editor, QWidget* parent);

    // Applies the window's settings to the paragraphs (OK does).
    void apply();

private:
    QTextEdit* editor_;
    QComboBox* alignment_;
    QDoubleSpinBox* left_;
    QDoubleSpinBox* right_;
    QDoubleSpinBox* firstLine_;
    QDoubleSpinBox* before_;
    QDoubleSpinBox* after_;
};

} // namespace rt
