// UPDATEHELP: one help page, its topic and its text, read and changed in place.
#include "letters/Letters.h"

#include "data/Catalogue.h"
#include "letters/LastHelpRecord.h"
#include "shared/lists/ResizableWindow.h"
#include "shared/procedure/FieldBinding.h"
#include "shared/records/RecordForm.h"

namespace letters {

namespace {

// The numbers follow the order in which helpFormWindow adds its controls, from 1 up. A control
// added or moved there needs the same change here, or the events and buttons refer to the wrong
// one.
enum HelpFormControl : int {
    PageSheet = 1,
    GeneralTab,
    TopicEntry,
    PageText,
    CloseButton,
    CancelButton,
};

// Ctrl+' (the key of the apostrophe) brings back the page last saved.
constexpr int kBringBackKey = int(Qt::ControlModifier) | int(Qt::Key_Apostrophe);

rt::WindowDef helpFormWindow()
{
    using rt::ControlDef;
    rt::WindowDef w;
    w.name = QStringLiteral("UPDATEHELP$FORMWINDOW");
    w.title = QStringLiteral("UpdateInformation");
    w.font = rt::FontDef { QStringLiteral("MS Sans Serif"), 8 };
    w.size = rt::DluSize { 300, 220 };
    w.resizable = true;
    w.add(ControlDef::sheet().at(4, 4, 292, 192));
    // The sheet holds the tab and the tab holds the two fields, so each is added after the control
    // it lies in.
    w.add(ControlDef::tab(QStringLiteral("General")).in(PageSheet));
    w.add(ControlDef::entry(shared::bindField(data::HEL_HELP, QStringLiteral("@S40")))
              .in(GeneralTab)
              .font(rt::FontDef { QStringLiteral("Arial"), 8, true })
              .at(10, 22, 200, 12));
    w.add(ControlDef::text(shared::bindMemo(data::HEL_HELPINFO)).in(GeneralTab).at(10, 38, 280, 152));
    w.add(ControlDef::button(QStringLiteral(" Close")).at(200, 201, 45, 14).isDefault());
    w.add(ControlDef::button(QStringLiteral("Cancel")).at(251, 201, 45, 14));
    return w;
}

} // namespace

void UPDATEHELP()
{
    // Declared before the form because the event handler holds it by reference while form.run is
    // under way.
    shared::ResizableWindow resizing;
    shared::RecordFormDef def;
    def.file = &data::HELP;
    def.question = shared::UnsavedChangesQuestion::None;
    def.offerDitto = 1;
    def.okButton = CloseButton;
    def.cancelButton = CancelButton;
    def.firstField = TopicEntry;
    def.uniqueKey = shared::UniqueKey { data::HEL_KEYHELP, QStringLiteral("HEL:KeyHelp") };
    // Topic and text both, so that a page refused for its topic can be had back whole.
    def.beforeSave = [] { LastHelpRecord() = data::HELP.buffer(); };
    shared::RecordForm form(def);
    form.run(helpFormWindow(), [&resizing](shared::RecordForm& f, const rt::Event& e) {
        rt::Window& w = f.window();
        switch (e.kind) {
        case rt::EventKind::OpenWindow:
            w.setTitle(QString());
            resizing.opened(w);
            // The key has to be set on both fields, since the topic and the page text each report
            // their own AlertKey event.
            w.setAlertKeys(TopicEntry, { kBringBackKey });
            w.setAlertKeys(PageText, { kBringBackKey });
            return;
        case rt::EventKind::Sized:
            resizing.sized(w);
            return;
        case rt::EventKind::AlertKey:
            if (e.key == kBringBackKey && (e.control == TopicEntry || e.control == PageText)) {
                // Only the topic and the text are brought back; the record's other fields keep
                // their values. The topic is addressed by its field index, the text by its memo
                // number.
                data::HELP.buffer().copyField(data::HEL_HELP.index, LastHelpRecord());
                data::HELP.buffer().copyMemo(data::HEL_HELPINFO.number, LastHelpRecord());
                // The copies change the record buffer alone, so the window has to be refreshed to
                // show them.
                f.refresh();
            }
            return;
        default:
            return;
        }
    });
    // Reached once form.run has returned, whichever button ended the form.
    resizing.ended();
}

} // namespace letters
