/*
 * Creates the rich-text control inside a form's window and passes the form's requests on to it for
 * as long as it lives. CreateControl comes first: without a created control, and again after
 * Destroy, the calls that need one do nothing or return false. The letter travels between the
 * control and a record's blob as the BlobHandle property, and the bars are switched through
 * setFlag. SaveAs notes the document's revision when the write succeeds, and hasUnsavedEdits
 * compares against that number later.
 */
#include "letters/RichX.h"

#include "data/DataFilePaths.h"
#include "runtime/storage/DataFile.h"
#include "runtime/ui/FileDialog.h"
#include "runtime/ui/MessageBox.h"
#include "runtime/ui/Window.h"
#include "shared/procedure/ProgramEnd.h"

#include <QDir>
#include <QTextDocument>
#include <QTextEdit>
#include <QWidget>

namespace letters {

namespace {

// A persistence name crosses as a NUL-terminated text of a 256-byte buffer.
constexpr int kNameCapacity = 255;

// Abort hands the same text to AbortProgram. With Ignore the form runs on without a control, which
// is why the other methods test Created and control_ first.
void refuseWithoutControl()
{
    rt::MessageRequest box;
    box.caption = QStringLiteral("Stop");
    box.text
        = QStringLiteral("RichX: The FEQ was not passed into constructor, the control will not be created!");
    box.icon = rt::MessageIcon::Stop;
    box.buttons = rt::ButtonAbort | rt::ButtonIgnore;
    box.defaultButton = rt::ButtonAbort;
    if (rt::showMessage(box) == rt::ButtonAbort)
        shared::AbortProgram(box.text);
}

const QString kSaveAsTitle = QStringLiteral("Save As");
const QString kLetterTypes = QStringLiteral("OpenDocument Text|*.odt|HTML Documents|*.htm;*.html");

void tellSaveFailed(const QString& path, const QString& why)
{
    // Both texts go into one arg() call, so a "%2" inside the path is not taken for the place of
    // the reason.
    rt::showMessage({ kSaveAsTitle,
        QStringLiteral("The letter was not saved to %1.\n%2").arg(QDir::toNativeSeparators(path), why),
        rt::MessageIcon::Exclamation, rt::ButtonOk, rt::ButtonOk });
}

} // namespace

void RichX::CreateControl(int controlNumber, rt::Window& window)
{
    FEQ = 0;
    if (controlNumber == 0) {
        refuseWithoutControl();
        return;
    }
    FEQ = std::int16_t(controlNumber);
    OwnerWindow = &window;
    control_ = rt::RichTextControl::createIn(window.widget(controlNumber));
    control_->setControlProperty(QStringLiteral("ObjectClass"), ControlClass);
    Created = true;
}

// control_ is a QPointer: once the window has deleted the control it reads as null, and the delete
// below does nothing. A repeated call returns at once.
void RichX::Destroy()
{
    if (!Created)
        return;
    // The window may already have taken the control with it.
    delete control_.data();
    control_.clear();
    OwnerWindow = nullptr;
    FEQ = 0;
    Created = false;
    // Documents count their revisions from 0, so -1 matches none and a control created later
    // starts with nothing saved.
    savedRevision_ = -1;
}

void RichX::LoadBlob(rt::DataFile& file, int blob)
{
    if (Created && control_)
        control_->setControlProperty(QStringLiteral("BlobHandle"), file.blob(blob));
}

void RichX::SaveBlob(rt::DataFile& file, int blob)
{
    // This sets the blob in the record buffer only; the caller still has to write the record. With
    // no control the blob keeps what it held.
    if (Created && control_)
        file.setBlob(blob, control_->controlProperty(QStringLiteral("BlobHandle")).toByteArray());
}

void RichX::BoolToOle(std::int16_t& flag)
{
    flag = flag != 0 ? std::int16_t(-1) : std::int16_t(0);
}

void RichX::setFlag(const char* property, std::int16_t flag)
{
    // BoolToOle changes its argument in place, so it works on a copy here. A flag of 1 reaches the
    // control as -1.
    std::int16_t value = flag;
    BoolToOle(value);
    if (Created && control_)
        control_->setControlProperty(QString::fromLatin1(property), value);
}

void RichX::SetCoolBars(std::int16_t flag)
{
    setFlag("CoolBars", flag);
}

void RichX::SetMenuPersistanceName(const QString& name)
{
    // Trailing blanks go before the cut to kNameCapacity, so padding does not use up the room; a
    // name of blanks alone becomes empty.
    QString text = name;
    while (text.endsWith(u' '))
        text.chop(1);
    text.truncate(kNameCapacity);
    if (Created && control_)
        control_->setControlProperty(QStringLiteral("MenuPersistanceName"), text);
}

void RichX::SetShowToolBar(std::int16_t flag)
{
    setFlag("ShowToolBar", flag);
}

void RichX::SetShowFormatBar(std::int16_t flag)
{
    setFlag("ShowFormatBar", flag);
}

void RichX::SetShowRuler(std::int16_t flag)
{
    setFlag("ShowRuler", flag);
}

void RichX::SetShowStatusBar(std::int16_t flag)
{
    setFlag("ShowStatusBar", flag);
}

void RichX::SetSpellChecker(std::int16_t flag)
{
    setFlag("SpellChecker", flag);
}

void RichX::SetLetterFormBars()
{
    SetCoolBars(false);
    SetShowToolBar(true);
    SetShowFormatBar(true);
    SetShowRuler(true);
    SetShowStatusBar(true);
    SetSpellChecker(false);
}

void RichX::FindReplace(std::int32_t findOnly)
{
    int FindOnly = findOnly;
    if (Created && control_)
        control_->FindReplaceDialog(FindOnly);
}

void RichX::FontDialog()
{
    if (Created && control_)
        control_->FontDialog();
}

void RichX::PageSetup()
{
    if (Created && control_)
        control_->PageSetup();
}

void RichX::ParagraphDialog()
{
    if (Created && control_)
        control_->ParagraphDialog();
}

void RichX::Print(std::int32_t showDialog)
{
    int ShowDialog = showDialog;
    if (Created && control_)
        control_->Print(ShowDialog);
}

bool RichX::SaveAs(QString& fileName)
{
    if (!Created || !control_)
        return false;
    // A name of blanks alone counts as empty and brings up the dialog.
    QString FileName = fileName.trimmed();
    if (FileName.isEmpty()) {
        const auto chosen
            = rt::askFileName({ kSaveAsTitle, kLetterTypes, data::dataFolderPath() + u'/', true, true });
        // Cancelling the dialog is the user's own choice, so no message follows.
        if (!chosen)
            return false;
        FileName = *chosen;
    }
    // A letter written over a data file would destroy the file.
    if (data::isDataFilePath(FileName)) {
        tellSaveFailed(FileName, QStringLiteral("That is a data file of the program."));
        return false;
    }
    if (!control_->SaveAs(FileName)) {
        tellSaveFailed(FileName, control_->saveError());
        return false;
    }
    savedRevision_ = control_->editor()->document()->revision();
    return true;
}

bool RichX::isModified() const
{
    return Created && control_ && control_->isModified();
}

bool RichX::hasUnsavedEdits() const
{
    // isModified comes first because it proves that control_ is there before editor() is called.
    // After a save at revision 12 the letter counts as saved until an edit raises the revision.
    return isModified() && control_->editor()->document()->revision() != savedRevision_;
}

} // namespace letters
