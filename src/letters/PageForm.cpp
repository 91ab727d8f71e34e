// UPDATEHELP and UPDATEINFORMATION: one page of a book, its title and its text, read and
// changed in place.
#include "letters/Letters.h"

#include "letters/PageBook.h"
#include "shared/lists/ResizableWindow.h"
#include "shared/procedure/FieldBinding.h"
#include "shared/records/RecordForm.h"

#include <map>

namespace letters {

namespace {

// These two numbers are the same for both books, so a book's own form controls have to start at 3.
constexpr int kSheet = 1;
constexpr int kGeneralTab = 2;

// Ctrl+' (the key of the apostrophe) brings back the title or the text last saved.
constexpr int kBringBackKey = int(Qt::ControlModifier) | int(Qt::Key_Apostrophe);

rt::WindowDef pageFormWindow(const PageBook& book)
{
    using rt::ControlDef;
    const PageFormControls& c = book.form;
    rt::WindowDef w;
    w.name = book.formProcedure + QStringLiteral("$FORMWINDOW");
    w.title = QStringLiteral("UpdateInformation");
    w.font = rt::FontDef { QStringLiteral("MS Sans Serif"), 8 };
    w.size = rt::DluSize { 300, 220 };
    w.resizable = true;
    // A control's number comes from its place in the order of adding. The map sorts the controls
    // by number, so they can be written here in any order. Nothing fills a gap: the help form runs
    // from 1 to 6 and the information form from 1 to 7.
    std::map<int, ControlDef> controls;
    controls.emplace(kSheet, ControlDef::sheet().at(4, 4, 292, 192));
    controls.emplace(kGeneralTab, ControlDef::tab(QStringLiteral("General")).in(kSheet));
    controls.emplace(c.title,
        ControlDef::entry(shared::bindField(book.title, book.titlePicture))
            .in(kGeneralTab)
            .font(rt::FontDef { QStringLiteral("Arial"), 8, true })
            .at(10, 22, 200, 12));
    // The panel is left out when its number is 0. Otherwise its number is below the text's, so it
    // is added before the text it surrounds.
    if (c.textFrame)
        controls.emplace(c.textFrame, ControlDef::panel().in(kGeneralTab).at(8, 36, 284, 156));
    controls.emplace(c.text,
        ControlDef::text(shared::bindMemo(book.text))
            .in(kGeneralTab)
            .tip(QStringLiteral("Help"))
            .at(10, 38, 280, 152));
    controls.emplace(c.close, ControlDef::button(QStringLiteral(" Close")).at(200, 201, 45, 14).isDefault());
    controls.emplace(c.cancel, ControlDef::button(QStringLiteral("Cancel")).at(251, 201, 45, 14));
    for (auto& [number, control] : controls)
        w.add(std::move(control));
    return w;
}

} // namespace

void runPageForm(const PageBook& book)
{
    const PageFormControls& c = book.form;
    // The event handler holds this by reference, so it is declared ahead of the form and told of
    // the end after the run.
    shared::ResizableWindow resizing;
    shared::RecordFormDef def;
    def.file = book.file;
    def.question = shared::UnsavedChangesQuestion::None;
    def.offerDitto = 1;
    def.okButton = c.close;
    def.cancelButton = c.cancel;
    def.firstField = c.title;
    // The key's text goes with it, as the name to show when another page already has this title.
    def.uniqueKey = shared::UniqueKey { book.key, book.keyText };
    // Title and text both, so that a page refused for its title can be had back whole.
    def.beforeSave = [&book] { book.lastSaved() = book.file->buffer(); };
    shared::RecordForm form(def);
    form.run(pageFormWindow(book), [&book, &c, &resizing](shared::RecordForm& f, const rt::Event& e) {
        rt::Window& w = f.window();
        switch (e.kind) {
        case rt::EventKind::OpenWindow:
            // The title from the window definition is blanked as soon as the window opens.
            w.setTitle(QString());
            resizing.opened(w);
            // Both boxes must ask for the key, or no AlertKey event for it would reach the case
            // below.
            w.setAlertKeys(c.title, { kBringBackKey });
            w.setAlertKeys(c.text, { kBringBackKey });
            return;
        case rt::EventKind::Sized:
            resizing.sized(w);
            return;
        case rt::EventKind::AlertKey:
            // Each box brings back its own part: what was typed in the other stays.
            if (e.key == kBringBackKey && e.control == c.title) {
                // The title is copied from the last save attempt into the file's buffer. Before
                // any attempt in this run that record is blank, so the key then empties the title.
                book.file->buffer().copyField(book.title.index, book.lastSaved());
                // The copy changes just the buffer, and the refresh brings it to the screen.
                f.refresh();
            } else if (e.key == kBringBackKey && e.control == c.text) {
                // The text is a memo, found by its memo number and not by a field index, so it
                // needs a copy call of its own.
                book.file->buffer().copyMemo(book.text.number, book.lastSaved());
                f.refresh();
            }
            return;
        default:
            return;
        }
    });
    resizing.ended();
}

void UPDATEHELP()
{
    // Both entry procedures run the same form, and the book alone makes the difference.
    runPageForm(helpBook());
}

void UPDATEINFORMATION()
{
    runPageForm(informationBook());
}

} // namespace letters
