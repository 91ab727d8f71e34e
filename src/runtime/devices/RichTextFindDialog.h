#pragma once
// The rich-text control's find and replace window: "Find what", and unless it finds only,
// "Replace with" with its buttons. It stays open beside the document and is not modal.

#include <QDialog>

class QLineEdit;
class QCheckBox;
class QPushButton;
class QTextEdit;

namespace rt {

class RichTextFindDialog : public QDialog {
public:
    RichTextFindDialog(QTextEdit* editor, QWidget* parent);

    // Shows it, with or without the replace part.
    void start(bool findOnly);

    bool findNext(); // false when the text is not found (searching on from the start)
    bool replace(); // replaces the found text, then finds the next
    int replaceAll();

private:
    QTextEdit* editor_;
    QLineEdit* findText_;
    QLineEdit* replaceText_;
    QCheckBox* matchCase_;
    QWidget* replacePart_;
};

} // namespace rt
