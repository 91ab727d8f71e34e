#include "runtime/devices/RichTextControl.h"

#include "runtime/devices/RichTextFindDialog.h"
#include "runtime/devices/RichTextParagraphDialog.h"
#include "runtime/devices/RichTextRuler.h"

#include <QAction>
#include <QActionGroup>
#include <QBuffer>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontComboBox>
#include <QFontDialog>
#include <QLabel>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <QTextEdit>
#include <QToolBar>
#include <QVBoxLayout>

namespace rt {

namespace {

const QString kBlobHandle = QStringLiteral("BlobHandle");

bool isTrue(const QVariant& flag)
{
    return flag.toInt() != 0;
}

// The dialogs are modal to the control's window only and report back through signals, so
// no procedure waits inside a nested event loop for them.
template <class Dialog> Dialog* openOnce(Dialog* dialog)
{
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
    return dialog;
}

} // namespace

RichTextControl* RichTextControl::createIn(QWidget* host)
{
    // A panel lets the mouse through to the window; the control inside it needs it.
    host->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    auto* control = new RichTextControl(host);
    if (!host->layout()) // made again after it was destroyed, the host keeps its layout
        (new QVBoxLayout(host))->setContentsMargins(0, 0, 0, 0);
    host->layout()->addWidget(control);
    control->show();
    return control;
}

RichTextControl::RichTextControl(QWidget* parent)
    : QWidget(parent)
    , editor_(new QTextEdit(this))
    , toolBar_(new QToolBar(this))
    , formatBar_(new QToolBar(this))
    , status_(new QLabel(this))
{
    setObjectName(QStringLiteral("richText"));
    editor_->setObjectName(QStringLiteral("document"));
    editor_->setAcceptRichText(true);
    editor_->setAccessibleName(QStringLiteral("Letter"));
    toolBar_->setObjectName(QStringLiteral("toolBar"));
    formatBar_->setObjectName(QStringLiteral("formatBar"));
    status_->setObjectName(QStringLiteral("statusBar"));
    ruler_ = new RichTextRuler(editor_, this);
    find_ = new RichTextFindDialog(editor_, this);
    pageLayout_ = QPageLayout(
        QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(1, 1, 1, 1), QPageLayout::Inch);

    buildToolBar();
    buildFormatBar();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(toolBar_);
    layout->addWidget(formatBar_);
    layout->addWidget(ruler_);
    layout->addWidget(editor_, 1);
    layout->addWidget(status_);

    connect(editor_, &QTextEdit::cursorPositionChanged, this, [this] { showCaretPlace(); });
    connect(editor_->document(), &QTextDocument::contentsChanged, this, [this] {
        showCaretPlace();
        if (handlers_.event && !loading_)
            handlers_.event(DocumentChanged);
    });
    showCaretPlace();
}

void RichTextControl::buildToolBar()
{
    toolBar_->addAction(QStringLiteral("Open"), this, [this] { openFile(); });
    toolBar_->addSeparator();
    toolBar_->addAction(QStringLiteral("Cut"), editor_, &QTextEdit::cut);
    toolBar_->addAction(QStringLiteral("Copy"), editor_, &QTextEdit::copy);
    toolBar_->addAction(QStringLiteral("Paste"), editor_, &QTextEdit::paste);
    toolBar_->addSeparator();
    toolBar_->addAction(QStringLiteral("Undo"), editor_, &QTextEdit::undo);
    toolBar_->addAction(QStringLiteral("Redo"), editor_, &QTextEdit::redo);
    toolBar_->addSeparator();
    toolBar_->addAction(QStringLiteral("Find"), this, [this] {
        int findOnly = 0;
        FindReplaceDialog(findOnly);
    });
    toolBar_->addAction(QStringLiteral("Print"), this, [this] {
        int ask = 1;
        Print(ask);
    });
}

void RichTextControl::buildFormatBar()
{
    auto* family = new QFontComboBox(formatBar_);
    family->setAccessibleName(QStringLiteral("Font"));
    formatBar_->addWidget(family);
    auto* size = new QComboBox(formatBar_);
    size->setAccessibleName(QStringLiteral("Font size"));
    size->setEditable(true);
    for (int points : { 8, 9, 10, 11, 12, 14, 16, 18, 20, 24, 28, 36, 48, 72 })
        size->addItem(QString::number(points));
    formatBar_->addWidget(size);
    connect(family, &QFontComboBox::currentFontChanged, this, [this](const QFont& f) {
        QTextCharFormat c;
        c.setFontFamilies({ f.family() });
        editor_->mergeCurrentCharFormat(c);
    });
    connect(size, &QComboBox::textActivated, this, [this](const QString& text) {
        const double points = text.toDouble();
        if (points <= 0)
            return;
        QTextCharFormat c;
        c.setFontPointSize(points);
        editor_->mergeCurrentCharFormat(c);
    });

    auto toggle = [this](const QString& text, auto apply) {
        QAction* a = formatBar_->addAction(text);
        a->setCheckable(true);
        connect(a, &QAction::toggled, this, [this, apply](bool on) {
            QTextCharFormat c;
            apply(c, on);
            editor_->mergeCurrentCharFormat(c);
        });
        return a;
    };
    QAction* bold = toggle(QStringLiteral("Bold"),
        [](QTextCharFormat& c, bool on) { c.setFontWeight(on ? QFont::Bold : QFont::Normal); });
    QAction* italic
        = toggle(QStringLiteral("Italic"), [](QTextCharFormat& c, bool on) { c.setFontItalic(on); });
    QAction* underline
        = toggle(QStringLiteral("Underline"), [](QTextCharFormat& c, bool on) { c.setFontUnderline(on); });
    formatBar_->addSeparator();
    auto* alignments = new QActionGroup(formatBar_);
    const std::pair<const char*, Qt::Alignment> kinds[] = { { "Align Left", Qt::AlignLeft },
        { "Center", Qt::AlignHCenter }, { "Align Right", Qt::AlignRight }, { "Justify", Qt::AlignJustify } };
    for (const auto& [text, alignment] : kinds) {
        QAction* a = formatBar_->addAction(QString::fromLatin1(text));
        a->setCheckable(true);
        alignments->addAction(a);
        connect(a, &QAction::triggered, this,
            [this, alignment = alignment] { editor_->setAlignment(alignment); });
    }

    // The bar shows the format at the caret.
    connect(editor_, &QTextEdit::currentCharFormatChanged, this,
        [family, size, bold, italic, underline](const QTextCharFormat& c) {
            const QSignalBlocker b1(family), b2(size), b3(bold), b4(italic), b5(underline);
            family->setCurrentFont(c.font());
            size->setCurrentText(QString::number(c.font().pointSize()));
            bold->setChecked(c.fontWeight() >= QFont::Bold);
            italic->setChecked(c.fontItalic());
            underline->setChecked(c.fontUnderline());
        });
}

void RichTextControl::setControlProperty(const QString& name, const QVariant& value)
{
    if (name == kBlobHandle) {
        loadDocument(value.toByteArray());
    } else {
        properties_[name] = value;
        applyShown();
    }
    if (handlers_.propertyChanged)
        handlers_.propertyChanged(name);
}

QVariant RichTextControl::controlProperty(const QString& name) const
{
    if (name == kBlobHandle)
        return document();
    const auto it = properties_.find(name);
    return it == properties_.end() ? QVariant() : it->second;
}

void RichTextControl::applyShown()
{
    // A bar shows until it is switched off, as a freshly created control shows them all.
    auto shown = [this](const char* name) {
        const auto it = properties_.find(QString::fromLatin1(name));
        return it == properties_.end() || isTrue(it->second);
    };
    toolBar_->setVisible(shown("ShowToolBar"));
    formatBar_->setVisible(shown("ShowFormatBar"));
    ruler_->setVisible(shown("ShowRuler"));
    status_->setVisible(shown("ShowStatusBar"));
}

void RichTextControl::loadDocument(const QByteArray& bytes)
{
    loaded_ = bytes;
    loading_ = true;
    if (bytes.isEmpty()) {
        editor_->clear();
    } else {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString text = utf8.decode(bytes);
        if (!utf8.hasError() && Qt::mightBeRichText(text))
            editor_->setHtml(text);
        else if (!utf8.hasError())
            editor_->setPlainText(text);
        else
            editor_->setPlainText(QString::fromLatin1(bytes)); // bytes of some other program
    }
    editor_->document()->setModified(false);
    loading_ = false;
    editor_->moveCursor(QTextCursor::Start);
    showCaretPlace();
}

QByteArray RichTextControl::document() const
{
    if (!isModified())
        return loaded_;
    if (editor_->document()->isEmpty())
        return {};
    return editor_->toHtml().toUtf8();
}

bool RichTextControl::isModified() const
{
    return editor_->document()->isModified();
}

void RichTextControl::showCaretPlace()
{
    const QTextCursor c = editor_->textCursor();
    status_->setText(QStringLiteral("Line %1   Col %2%3")
                         .arg(c.blockNumber() + 1)
                         .arg(c.positionInBlock() + 1)
                         .arg(isModified() ? QStringLiteral("   Modified") : QString()));
}

void RichTextControl::FindReplaceDialog(int& findOnly)
{
    find_->start(findOnly != 0);
}

void RichTextControl::FontDialog()
{
    auto* dialog = openOnce(new QFontDialog(editor_->currentCharFormat().font(), this));
    connect(dialog, &QFontDialog::fontSelected, this, [this](const QFont& f) {
        QTextCharFormat c;
        c.setFont(f);
        editor_->mergeCurrentCharFormat(c);
    });
}

void RichTextControl::PageSetup()
{
    auto printer = std::make_shared<QPrinter>();
    printer->setPageLayout(pageLayout_);
    auto* dialog = openOnce(new QPageSetupDialog(printer.get(), this));
    connect(dialog, &QDialog::accepted, this, [this, printer] { pageLayout_ = printer->pageLayout(); });
}

void RichTextControl::ParagraphDialog()
{
    openOnce(new RichTextParagraphDialog(editor_, this));
}

void RichTextControl::Print(int& showDialog)
{
    printOn(showDialog != 0);
}

void RichTextControl::printOn(bool askFirst)
{
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    printer->setPageLayout(pageLayout_);
    if (!askFirst) {
        editor_->document()->print(printer.get());
        return;
    }
    auto* dialog = openOnce(new QPrintDialog(printer.get(), this));
    connect(dialog, &QDialog::accepted, this, [this, printer] { editor_->document()->print(printer.get()); });
}

bool RichTextControl::SaveAs(QString& fileName)
{
    if (!fileName.trimmed().isEmpty())
        return writeFile(fileName.trimmed());
    auto* dialog = openOnce(new QFileDialog(this, QStringLiteral("Save As")));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setNameFilters({ QStringLiteral("Documents (*.htm *.html)"), QStringLiteral("All Files (*)") });
    connect(dialog, &QFileDialog::fileSelected, this, [this](const QString& chosen) { writeFile(chosen); });
    return false;
}

QByteArray RichTextControl::fileBytes(const QString& suffix) const
{
    if (suffix.compare(QLatin1String("odt"), Qt::CaseInsensitive) != 0)
        return editor_->toHtml().toUtf8();
    // The package is made in memory: its writer closes the device it writes to.
    QBuffer package;
    QTextDocumentWriter writer(&package, "odf");
    return writer.write(editor_->document()) ? package.data() : QByteArray();
}

bool RichTextControl::writeFile(const QString& fileName)
{
    QSaveFile file(fileName);
    file.setDirectWriteFallback(false);
    bool written = file.open(QIODevice::WriteOnly);
    if (written) {
        const QByteArray bytes = fileBytes(QFileInfo(fileName).suffix());
        written = !bytes.isEmpty() && file.write(bytes) == bytes.size();
    }
    written = written && file.commit();
    saveError_ = written ? QString() : file.errorString();
    if (!written)
        status_->setText(QStringLiteral("Could not save %1: %2").arg(fileName, saveError_));
    return written;
}

void RichTextControl::openFile()
{
    auto* dialog = openOnce(new QFileDialog(this, QStringLiteral("Open")));
    dialog->setObjectName(QStringLiteral("openLetter"));
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setNameFilters(
        { QStringLiteral("Documents (*.htm *.html *.txt)"), QStringLiteral("All Files (*)") });
    connect(dialog, &QFileDialog::fileSelected, this, [this](const QString& chosen) { readFile(chosen); });
}

// The file's words replace the letter, which counts as edited: the letter is not the file. The
// replacing is one step of the undo history, so Undo brings back a letter opened over by mistake.
void RichTextControl::readFile(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        status_->setText(QStringLiteral("Could not open %1: %2").arg(fileName, file.errorString()));
        return;
    }
    const QByteArray bytes = file.readAll();
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        text = QString::fromLatin1(bytes);
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    QTextCursor all(editor_->document());
    all.beginEditBlock();
    all.select(QTextCursor::Document);
    all.removeSelectedText();
    all.setCharFormat(QTextCharFormat());
    if (suffix == QLatin1String("htm") || suffix == QLatin1String("html")
        || (suffix != QLatin1String("txt") && Qt::mightBeRichText(text)))
        all.insertHtml(text);
    else
        all.insertText(text);
    all.endEditBlock();
    editor_->document()->setModified(true);
    editor_->moveCursor(QTextCursor::Start);
    showCaretPlace();
}

} // namespace rt
