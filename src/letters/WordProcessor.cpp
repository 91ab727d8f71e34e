// WORD: "Word Processing", the letter editor: the rich-text control under a row of tool
// buttons, and Exit, which saves the letter to disk. Its callers pass no request, so the
// letters file is only held while it runs; the record-form paths serve requests 1 to 3.
#include "letters/Letters.h"

#include "data/Catalogue.h"
#include "letters/RichX.h"
#include "runtime/ui/MessageBox.h"
#include "shared/procedure/RequestCodes.h"
#include "shared/records/RecordForm.h"

namespace letters {

namespace {

// Control numbers in the order wordWindow adds them: the six tools take 1 to 6, the hidden OK 7,
// the two panels 8 and 9, the two Exit buttons 10 and 11. The order of the tools array is
// therefore part of this numbering.
enum WordControl : int {
    SearchButton = 1,
    FontsButton,
    PageSetupButton,
    ParagraphButton,
    PrintButton,
    NewFolderButton,
    OkButton,
    EditorFrame,
    LetterControl,
    ExitButton,
    CancelButton,
};

constexpr int kLetterBlob = 1; // WOR:LETTER
constexpr int kWidth = 400;
constexpr int kHeight = 262;

rt::WindowDef wordWindow()
{
    using rt::ControlDef;
    rt::WindowDef w;
    w.name = QStringLiteral("WORD$FORMWINDOW");
    w.title = QStringLiteral("Word Processing");
    w.icon = QStringLiteral("WORDDOC.ICO");
    w.font = rt::FontDef { QStringLiteral("MS Sans Serif"), 8 };
    w.size = rt::DluSize { kWidth, kHeight };
    struct Tool {
        const char* tip;
        const char* icon;
    };
    const Tool tools[] = {
        { "Search", "FINDER.ICO" },
        { "Fonts", "FONTS.ICO" },
        { "Page Setup", "CONFIG.ICO" },
        { "Paragraph", "EDIT.ICO" },
        { "Printer", "ICON:Print" },
        { "Create A New Folder", "ICON:NewFolder" },
    };
    // Each button is 20 units wide with a gap of 2, so the six start at 4, 26, 48, 70, 92 and 114.
    int x = 4;
    for (const Tool& t : tools) {
        w.add(ControlDef::button(QString())
                  .tip(QString::fromLatin1(t.tip))
                  .icon(QString::fromLatin1(t.icon))
                  .at(x, 4, 20, 18));
        x += 22;
    }
    w.add(ControlDef::button(QStringLiteral("OK")).hidden().at(kWidth - 100, kHeight - 18, 45, 14));
    w.add(ControlDef::panel().at(4, 26, kWidth - 8, kHeight - 48));
    // The inner panel, whose number is LetterControl, hosts the rich-text control. It lies 2 units
    // inside the frame on every side: 6 to 394 across and 28 to 238 down, against 4 to 396 and 26
    // to 240.
    w.add(ControlDef::panel().at(6, 28, kWidth - 12, kHeight - 52));
    w.add(ControlDef::button(QStringLiteral("Exit"))
              .icon(QStringLiteral("EXIT.ICO"))
              .at(kWidth - 54, kHeight - 18, 50, 14));
    // This second Exit is the record form's cancel button and stays hidden; the visible one is
    // handled in accepted.
    w.add(ControlDef::button(QStringLiteral("Exit"))
              .icon(QStringLiteral("EXIT.ICO"))
              .hidden()
              .at(kWidth - 108, kHeight - 18, 50, 14));
    return w;
}

// True for the requests in which the letter goes into a record. For the others, handle asks about
// unsaved edits itself.
bool editsRecord(std::int32_t request)
{
    return request == shared::InsertRecord || request == shared::ChangeRecord;
}

class LetterEditor {
public:
    void run()
    {
        shared::RecordFormDef def;
        def.file = &data::WORD;
        def.okButton = OkButton;
        def.cancelButton = CancelButton;
        def.firstField = SearchButton;
        def.uniqueKey = shared::UniqueKey { data::WOR_KEYLETTER, QStringLiteral("WOR:KeyLetter") };
        // A new letter starts empty, whatever letter the buffer still holds.
        def.setDefaults = [] { data::WORD.setBlob(kLetterBlob, {}); };
        // The text lives in the control while it is edited, so it has to be fetched into the
        // buffer before the record is written.
        def.beforeSave = [this] { letter_.SaveBlob(data::WORD, kLetterBlob); };
        // The letter is no bound field of the window, so the form has to be told separately that
        // it was edited.
        def.editedElsewhere = [this] { return letter_.isModified(); };
        def.rewriteUnchanged = true; // the letter is not compared
        shared::RecordForm form(def);
        form.run(wordWindow(), [this](shared::RecordForm& f, const rt::Event& e) { handle(f, e); });
        // The letter goes only after form.run returns, because the form's callbacks use it up to
        // the end.
        letter_.Destroy();
    }

private:
    void handle(shared::RecordForm& f, const rt::Event& e)
    {
        switch (e.kind) {
        case rt::EventKind::OpenWindow:
            // A repeated OpenWindow must not create a second control or load the stored letter
            // over the user's edits.
            if (!opened_)
                open(f);
            return;
        case rt::EventKind::CloseWindow:
        case rt::EventKind::CloseDown:
            if (!editsRecord(f.keptRequest()) && !mayDropLetter())
                f.window().stayOpen();
            return;
        case rt::EventKind::Accepted:
            accepted(f, e.control);
            return;
        default:
            return;
        }
    }

    void open(shared::RecordForm& f)
    {
        opened_ = true;
        letter_.CreateControl(LetterControl, f.window());
        // control() is nullptr when CreateControl was refused and the user chose Ignore.
        if (rt::RichTextControl* control = letter_.control())
            control->setHandlers({ [](int) { return 1; }, {}, {} });
        // The letter is loaded once the control exists; before that LoadBlob would do nothing.
        letter_.LoadBlob(data::WORD, kLetterBlob);
        letter_.SetLetterFormBars();
        f.refresh();
    }

    void accepted(shared::RecordForm& f, int control)
    {
        switch (control) {
        case SearchButton:
            letter_.FindReplace(1);
            return;
        case FontsButton:
            letter_.FontDialog();
            return;
        case PageSetupButton:
            letter_.PageSetup();
            return;
        case ParagraphButton:
            letter_.ParagraphDialog();
            return;
        case PrintButton:
            letter_.Print(1);
            return;
        case NewFolderButton:
            f.call(CREATEFOLDER);
            return;
        case ExitButton:
            exit(f);
            return;
        default:
            return;
        }
    }

    // A letter the save-as did not write stays, so that no edit is lost on the way out.
    void exit(shared::RecordForm& f)
    {
        // The name is empty on each call, so Exit brings up the save dialog every time. Cancelling
        // it still closes the window when the letter has no unsaved edits. The posted CloseWindow
        // passes through handle, where a letter just saved raises no further question.
        QString FileName;
        if (letter_.SaveAs(FileName) || !letter_.hasUnsavedEdits())
            f.window().post(rt::EventKind::CloseWindow);
    }

    // Asked before an edited letter goes; true when the window may close.
    bool mayDropLetter()
    {
        if (!letter_.hasUnsavedEdits())
            return true;
        const int answer = rt::showMessage({ QStringLiteral("Word Processing"),
            QStringLiteral("This letter has changes that are not saved.  Do you want to save it?"),
            rt::MessageIcon::Question, rt::ButtonYes | rt::ButtonNo | rt::ButtonCancel, rt::ButtonYes });
        switch (answer) {
        case rt::ButtonYes: {
            QString FileName;
            // If the user answers Yes but then cancels the dialog, or the write fails, the result
            // is false and the window stays open.
            return letter_.SaveAs(FileName);
        }
        case rt::ButtonNo:
            return true;
        // Cancel, like any answer other than Yes or No, keeps the letter on screen.
        default:
            return false;
        }
    }

    RichX letter_;
    bool opened_ = false;
};

} // namespace

void WORD()
{
    LetterEditor().run();
}

} // namespace letters
