#include "runtime/devices/RichTextFindDialog.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>

namespace rt {

RichTextFindDialog::RichTextFindDialog(QTextEdit* editor, QWidget* parent)
    : QDialog(parent)
    , editor_(editor)
    , findText_(new QLineEdit(this))
    , replaceText_(new QLineEdit(this))
    , matchCase_(new QCheckBox(QStringLiteral("Match &case"), this))
    , replacePart_(new QWidget(this))
{
    setObjectName(QStringLiteral("findReplace"));
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Fi&nd what:"), findText_);
    auto* replaceRow = new QFormLayout(replacePart_);
    replaceRow->setContentsMargins(0, 0, 0, 0);
    replaceRow->addRow(QStringLiteral("Re&place with:"), replaceText_);

    auto* findNextButton = new QPushButton(QStringLiteral("&Find Next"), this);
    findNextButton->setDefault(true);
    auto* replaceButton = new QPushButton(QStringLiteral("&Replace"), replacePart_);
    auto* replaceAllButton = new QPushButton(QStringLiteral("Replace &All"), replacePart_);
    auto* closeButton = new QPushButton(QStringLiteral("Close"), this);
    auto* replaceButtons = new QHBoxLayout;
    replaceButtons->addWidget(replaceButton);
    replaceButtons->addWidget(replaceAllButton);
    replaceRow->addRow(replaceButtons);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(replacePart_);
    layout->addWidget(matchCase_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(findNextButton);
    buttons->addStretch();
    buttons->addWidget(closeButton);
    layout->addLayout(buttons);

    connect(findNextButton, &QPushButton::clicked, this, [this] { findNext(); });
    connect(replaceButton, &QPushButton::clicked, this, [this] { replace(); });
    connect(replaceAllButton, &QPushButton::clicked, this, [this] { replaceAll(); });
    connect(closeButton, &QPushButton::clicked, this, &QDialog::close);
}

void RichTextFindDialog::start(bool findOnly)
{
    setWindowTitle(findOnly ? QStringLiteral("Find") : QStringLiteral("Find and Replace"));
    replacePart_->setVisible(!findOnly);
    const QString selected = editor_->textCursor().selectedText();
    if (!selected.isEmpty())
        findText_->setText(selected);
    show();
    raise();
    findText_->setFocus();
}

bool RichTextFindDialog::findNext()
{
    if (findText_->text().isEmpty())
        return false;
    const QTextDocument::FindFlags flags
        = matchCase_->isChecked() ? QTextDocument::FindCaseSensitively : QTextDocument::FindFlags();
    if (editor_->find(findText_->text(), flags))
        return true;
    // Once past the last one, on from the top.
    QTextCursor top(editor_->document());
    editor_->setTextCursor(top);
    return editor_->find(findText_->text(), flags);
}

bool RichTextFindDialog::replace()
{
    QTextCursor c = editor_->textCursor();
    const Qt::CaseSensitivity cs = matchCase_->isChecked() ? Qt::CaseSensitive : Qt::CaseInsensitive;
    if (c.hasSelection() && c.selectedText().compare(findText_->text(), cs) == 0)
        c.insertText(replaceText_->text());
    return findNext();
}

int RichTextFindDialog::replaceAll()
{
    if (findText_->text().isEmpty())
        return 0;
    const QTextDocument::FindFlags flags
        = matchCase_->isChecked() ? QTextDocument::FindCaseSensitively : QTextDocument::FindFlags();
    int count = 0;
    QTextCursor edit(editor_->document());
    edit.beginEditBlock();
    QTextCursor found = editor_->document()->find(findText_->text(), 0, flags);
    while (!found.isNull()) {
        found.insertText(replaceText_->text());
        ++count;
        found = editor_->document()->find(findText_->text(), found, flags);
    }
    edit.endEditBlock();
    return count;
}

} // namespace rt
