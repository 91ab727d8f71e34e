#include "runtime/devices/RichTextParagraphDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextEdit>

namespace rt {

namespace {

// Indents and spacing are entered in inches; the document measures in pixels.
QDoubleSpinBox* inchesBox(QWidget* parent)
{
    auto* box = new QDoubleSpinBox(parent);
    box->setRange(-10.0, 10.0);
    box->setDecimals(2);
    box->setSingleStep(0.25);
    box->setSuffix(QStringLiteral(" in"));
    return box;
}

const Qt::Alignment kAlignments[] = { Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight, Qt::AlignJustify };

} // namespace

RichTextParagraphDialog::RichTextParagraphDialog(QTextEdit* editor, QWidget* parent)
    : QDialog(parent)
    , editor_(editor)
    , alignment_(new QComboBox(this))
    , left_(inchesBox(this))
    , right_(inchesBox(this))
    , firstLine_(inchesBox(this))
    , before_(inchesBox(this))
    , after_(inchesBox(this))
{
    setObjectName(QStringLiteral("paragraph"));
    setWindowTitle(QStringLiteral("Paragraph"));
    alignment_->addItems({ QStringLiteral("Left"), QStringLiteral("Centered"), QStringLiteral("Right"),
        QStringLiteral("Justified") });
    auto* form = new QFormLayout(this);
    form->addRow(QStringLiteral("&Alignment:"), alignment_);
    form->addRow(QStringLiteral("&Left indent:"), left_);
    form->addRow(QStringLiteral("&Right indent:"), right_);
    form->addRow(QStringLiteral("&First line:"), firstLine_);
    form->addRow(QStringLiteral("Space &before:"), before_);
    form->addRow(QStringLiteral("Space &after:"), after_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        apply();
        accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    const QTextBlockFormat f = editor_->textCursor().blockFormat();
    const double perInch = editor_->logicalDpiX();
    for (int i = 0; i < 4; ++i)
        if ((f.alignment() & Qt::AlignHorizontal_Mask) == kAlignments[i])
            alignment_->setCurrentIndex(i);
    left_->setValue(f.leftMargin() / perInch);
    right_->setValue(f.rightMargin() / perInch);
    firstLine_->setValue(f.textIndent() / perInch);
    before_->setValue(f.topMargin() / perInch);
    after_->setValue(f.bottomMargin() / perInch);
}

void RichTextParagraphDialog::apply()
{
    const double perInch = editor_->logicalDpiX();
    QTextBlockFormat f;
    f.setAlignment(kAlignments[alignment_->currentIndex()]);
    f.setLeftMargin(left_->value() * perInch);
    f.setRightMargin(right_->value() * perInch);
    f.setTextIndent(firstLine_->value() * perInch);
    f.setTopMargin(before_->value() * perInch);
    f.setBottomMargin(after_->value() * perInch);
    QTextCursor c = editor_->textCursor();
    c.mergeBlockFormat(f);
    editor_->setTextCursor(c);
}

} // namespace rt
