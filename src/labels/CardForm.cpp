// UPDATEPRINTCARDS: one business card, added, changed or deleted. A new card starts as the
// list left the buffer (blank, or the card being copied); closing without OK drops the edits
// without asking.
#include "labels/BusinessCards.h"

#include "data/Catalogue.h"
#include "letters/Letters.h"
#include "shared/lists/ResizableWindow.h"
#include "shared/procedure/FieldBinding.h"
#include "shared/records/RecordForm.h"

namespace labels {

namespace {

// Control numbers come from the order in which cardFormWindow adds the controls, counting from 1;
// nothing else ties the two together. A control added, removed or moved there needs the same
// change here, or OkButton, CancelButton, HelpButton and BlankEntry name the wrong control.
enum CardFormControl : int {
    FormSheet = 1,
    FormTab,
    BlankEntry,
    BusinessNamePrompt,
    BusinessNameEntry,
    NamePrompt,
    NameEntry,
    TitleEntry,
    TitlePrompt,
    AddressPrompt,
    AddressEntry,
    CityStateZipPrompt,
    CityStateZipEntry,
    PhonePrompt,
    PhoneEntry,
    FaxPrompt,
    FaxEntry,
    EmailPrompt,
    EmailEntry,
    WebSitePrompt,
    WebSiteEntry,
    OkButton,
    CancelButton,
    HelpButton,
};

// One prompt with its entry. A row makes two controls, so inserting one shifts the number of every
// control after it by two.
struct Line {
    const char* prompt;
    rt::FieldRef field;
    const char* picture;
    rt::DluPoint promptAt;
    rt::DluRect entryAt;
};

// The prompted entries below the business name, prompt before entry; the title comes apart.
const Line kLines[] = {
    { "&Business Name:", data::CAR_BUSINESSNAME, "@S40", { 8, 20 }, { 76, 20, 164, 10 } },
    { "&Name:", data::CAR_NAME, "@S40", { 8, 34 }, { 76, 34, 164, 10 } },
    { "&Address:", data::CAR_ADDRESS, "@S40", { 7, 65 }, { 75, 65, 164, 10 } },
    { "&City State Zip:", data::CAR_CITYSTATEZIP, "@S40", { 7, 79 }, { 75, 79, 164, 10 } },
    { "&Phone:", data::CAR_PHONE, "@s15", { 7, 94 }, { 75, 94, 64, 10 } },
    { "&Fax:", data::CAR_FAX, "@S15", { 7, 107 }, { 75, 107, 64, 10 } },
    { "&Email:", data::CAR_EMAIL, "@s30", { 7, 121 }, { 75, 121, 124, 10 } },
    { "&Web Site:", data::CAR_WEBSITE, "@s30", { 7, 135 }, { 75, 135, 124, 10 } },
};

// Adds the prompt first and the entry second, the order the enum counts on: kLines[2] becomes
// AddressPrompt (10) and AddressEntry (11).
void addLine(rt::WindowDef& w, const Line& line)
{
    using rt::ControlDef;
    w.add(ControlDef::prompt(QString::fromLatin1(line.prompt))
              .in(FormTab)
              .at(line.promptAt.x, line.promptAt.y));
    w.add(ControlDef::entry(shared::bindField(line.field, QString::fromLatin1(line.picture)))
              .in(FormTab)
              .at(line.entryAt.x, line.entryAt.y, line.entryAt.width, line.entryAt.height));
}

rt::WindowDef cardFormWindow()
{
    using rt::ControlDef;
    rt::WindowDef w;
    w.name = QStringLiteral("UPDATEPRINTCARDS$QUICKWINDOW");
    w.title = QStringLiteral("Update File");
    w.font = rt::FontDef { QStringLiteral("MS Sans Serif"), 8 };
    w.size = rt::DluSize { 263, 173 };
    // Goes with the ResizableWindow in UPDATEPRINTCARDS, which is told when this window opens and
    // when its size changes.
    w.resizable = true;
    w.add(ControlDef::sheet().at(4, 4, 240, 148));
    w.add(ControlDef::tab(QString()).in(FormSheet));
    w.add(ControlDef::entry(shared::bindField(data::CAR_BLANK, QStringLiteral("@s1")))
              .in(FormTab)
              .at(225, 134, 13, 12));
    addLine(w, kLines[0]);
    addLine(w, kLines[1]);
    // The title cannot go through addLine, because its entry is numbered before its prompt (8,
    // then 9). The prompt therefore names its entry with labelFor.
    w.add(ControlDef::entry(shared::bindField(data::CAR_TITLE, QStringLiteral("@s20")))
              .in(FormTab)
              .at(75, 49, 87, 12));
    w.add(ControlDef::prompt(QStringLiteral("Title:")).labelFor(TitleEntry).in(FormTab).at(7, 49));
    // Starts at 2 because the first two rows went in above, ahead of the title.
    for (std::size_t i = 2; i < std::size(kLines); ++i)
        addLine(w, kLines[i]);
    w.add(ControlDef::button(QStringLiteral("OK")).at(7, 156, 130, 14));
    w.add(ControlDef::button(QStringLiteral("Cancel")).at(150, 156, 45, 14));
    w.add(ControlDef::button(QStringLiteral("Help")).at(199, 156, 45, 14));
    return w;
}

} // namespace

void UPDATEPRINTCARDS()
{
    // Declared outside the handler, which holds a reference to it: the same object has to see the
    // opening, each change of size and the end.
    shared::ResizableWindow resizing;
    shared::RecordFormDef def;
    def.file = &data::CARDS;
    def.addText = QStringLiteral("Adding a Cards Record");
    def.changeText = QStringLiteral("Changing a Cards Record");
    def.modeTextPlace = shared::ModeTextPlace::Title;
    def.question = shared::UnsavedChangesQuestion::None;
    def.okButton = OkButton;
    def.cancelButton = CancelButton;
    def.firstField = BlankEntry;
    shared::RecordForm form(def);
    // The handler adds only sizing and help. OK and Cancel reach the form through def.okButton and
    // def.cancelButton, so they have no case here.
    form.run(cardFormWindow(), [&resizing](shared::RecordForm& f, const rt::Event& e) {
        switch (e.kind) {
        case rt::EventKind::OpenWindow:
            resizing.opened(f.window());
            return;
        case rt::EventKind::Sized:
            resizing.sized(f.window());
            return;
        case rt::EventKind::Accepted:
            if (e.control == HelpButton)
                f.call(letters::HELPBROWSE);
            return;
        default:
            return;
        }
    });
    // Comes after run has returned, so no further Sized event can reach the object.
    resizing.ended();
}

} // namespace labels
