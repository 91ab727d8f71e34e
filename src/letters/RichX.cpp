#include "letters/RichX.h"

#include "runtime/storage/DataFile.h"
#include "runtime/ui/MessageBox.h"
#include "runtime/ui/Window.h"
#include "shared/procedure/ProgramEnd.h"

#include <QWidget>

namespace letters {

namespace {

// A persistence name crosses as a NUL-terminated text of a 256-byte buffer.
constexpr int kNameCapacity = 255;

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
}

void RichX::LoadBlob(rt::DataFile& file, int blob)
{
    if (Created && control_)
        control_->setControlProperty(QStringLiteral("BlobHandle"), file.blob(blob));
}

void RichX::SaveBlob(rt::DataFile& file, int blob)
{
    if (Created && control_)
        file.setBlob(blob, control_->controlProperty(QStringLiteral("BlobHandle")).toByteArray());
}

void RichX::BoolToOle(std::int16_t& flag)
{
    flag = flag != 0 ? std::int16_t(-1) : std::int16_t(0);
}

void RichX::setFlag(const char* property, std::int16_t flag)
{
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

void RichX::SaveAs(QString& fileName)
{
    if (Created && control_)
        control_->SaveAs(fileName);
}

bool RichX::isModified() const
{
    return Created && control_ && control_->isModified();
}

} // namespace letters
