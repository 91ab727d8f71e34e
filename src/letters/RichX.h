#pragma once
// RichX: the one way the letter forms drive the rich-text control that one control of their
// window hosts: create it there, move a letter between it and a blob of the record buffer,
// switch its bars, open its dialogs, print and save. A plain value, local to its form:
//
//     RichX letter;
//     letter.CreateControl(LetterControl, window);   // once the window is shown
//     letter.LoadBlob(data::MAIL, 7);
//     ...
//     letter.SaveBlob(data::MAIL, 7);                // then the form adds or rewrites
//     letter.Destroy();                              // on the way out

#include "runtime/devices/RichTextControl.h"

#include <QPointer>
#include <QString>
#include <cstdint>

namespace rt {
class DataFile;
class Window;
} // namespace rt

namespace letters {

class RichX {
public:
    static inline const QString ControlClass = QStringLiteral("XGENRE16.XGenRE16Ctrl");

    // A control number of 0 creates nothing: the "Stop" box says so, Abort ends the program.
    void CreateControl(int controlNumber, rt::Window& window);
    void Destroy();

    void LoadBlob(rt::DataFile& file, int blob);
    void SaveBlob(rt::DataFile& file, int blob);

    void SetCoolBars(std::int16_t flag);
    void SetMenuPersistanceName(const QString& name);
    void SetShowToolBar(std::int16_t flag);
    void SetShowFormatBar(std::int16_t flag);
    void SetShowRuler(std::int16_t flag);
    void SetShowStatusBar(std::int16_t flag);
    void SetSpellChecker(std::int16_t flag);

    void FindReplace(std::int32_t findOnly);
    void FontDialog();
    void PageSetup();
    void ParagraphDialog();
    void Print(std::int32_t showDialog);
    // An empty name asks for one in the save dialog, on the data folder; true when the
    // letter was written. A refused or failed save has been told to the user.
    bool SaveAs(QString& fileName);

    // What both letter forms set once the letter is loaded: every bar shown but the cool
    // bars, and no spell checker.
    void SetLetterFormBars();

    // Any nonzero flag becomes the OLE true (-1); zero stays false.
    static void BoolToOle(std::int16_t& flag);

    // The letter was edited since it was last loaded.
    bool isModified() const;
    // Edited, and not saved to disk since the last edit.
    bool hasUnsavedEdits() const;
    // The hosted control; nullptr until created.
    rt::RichTextControl* control() const { return Created ? control_.data() : nullptr; }

    std::int16_t FEQ = 0;
    rt::Window* OwnerWindow = nullptr;
    bool Created = false;

private:
    void setFlag(const char* property, std::int16_t flag);

    QPointer<rt::RichTextControl> control_;
    int savedRevision_ = -1; // the document's revision last saved to disk
};

} // namespace letters
