// SEARCHCHECKS1: the monthly drafts' search window "Enter Draft Day or Range", which is also
// the drafts' record form for the draft day.
#include "checks/Checks.h"

#include "checks/DraftWindowPlacement.h"
#include "data/Catalogue.h"
#include "data/Globals.h"
#include "runtime/ui/Window.h"
#include "shared/procedure/FrameToolbar.h"
#include "shared/records/RecordForm.h"
#include "shared/procedure/RequestCodes.h"
#include "shared/search/SearchForm.h"
#include "shared/search/SearchWindowBuilder.h"

namespace checks {

namespace {

enum DraftSearchControl : int {
    Panel = 1,
    DayPrompt,
    DayEntry,
    SearchTypeButton,
    BeginSearchButton,
    OkButton,
    CancelButton,
};

void buildWindow(rt::WindowDef& w, shared::SearchFormDef& def)
{
    w.name = QStringLiteral("SEARCHCHECKS1$FORMWINDOW");
    w.title = QStringLiteral("Enter Search Criteria");
    w.font = rt::FontDef { QStringLiteral("MS Sans Serif"), 8 };
    w.size = rt::DluSize { 180, 70 };
    shared::SearchWindowBuilder b(w, def);
    b.hideWhileSearching(b.panel({ 4, 4, 172, 40 }));
    b.prompt(QStringLiteral("Enter Draft Day or Range"), { 12, 10, 100, 10 });
    // The draft day is text in the record; the search reads it as a number.
    b.entry(shared::NumberField, data::CHE_X1, QStringLiteral("@n2"), { 24, 24, 20, 12 });
    b.last().tip(QStringLiteral("Press Search Type, then enter day ."));
    def.searchTypeButton = b.button(QStringLiteral("&Search Type"), { 14, 50, 50, 14 });
    def.beginSearchButton = b.button(QStringLiteral("&Begin Search"), { 68, 50, 50, 14 });
    // "OK" shares the place of "&Begin Search": the record form shows it instead.
    def.okButton = b.button(QStringLiteral("OK"), { 68, 50, 50, 14 });
    b.hideWhileSearching(def.okButton);
    def.cancelButton = b.button(QStringLiteral("Cancel"), { 122, 50, 50, 14 });
    def.controlCount = w.count();
}

// The same window as the record form shows it: the search buttons hidden, "OK" the default.
rt::WindowDef recordFormWindow()
{
    rt::WindowDef w;
    shared::SearchFormDef unused;
    buildWindow(w, unused);
    w.controls[SearchTypeButton - 1].hidden();
    w.controls[BeginSearchButton - 1].hidden();
    w.controls[OkButton - 1].isDefault();
    return w;
}

// The toolbar buttons that ask the drafts list to move on once the draft is saved.
bool isNavigation(int control)
{
    return control == shared::ToolInsert
        || (control >= shared::ToolLastPage && control <= shared::ToolPriorRecord);
}

// The drafts' record form: edits the draft day of the draft in the buffer.
void editDraft()
{
    const bool edit = data::globals().SharedRequest == shared::ChangeRecord;
    shared::RecordFormDef def;
    def.file = &data::CHECKS;
    def.addText = QStringLiteral("Record will be Added");
    def.changeText = QStringLiteral("Record will be Changed");
    def.okButton = OkButton;
    def.cancelButton = CancelButton;
    def.firstField = DayEntry;
    shared::RecordForm form(def);
    shared::FrameToolbar toolbar;
    form.run(recordFormWindow(), [&](shared::RecordForm& f, const rt::Event& e) {
        if (e.kind == rt::EventKind::OpenWindow && !toolbar.isConnected()) {
            // Aimed at the draft day and "OK" only so that it enables the buttons; their
            // presses are handled here.
            toolbar.connect(f.window(), { DayEntry, OkButton, 0, 0, 0 });
            DraftWindowPlacement::instance().place(f.window(), edit);
            return;
        }
        if (e.kind != rt::EventKind::Accepted)
            return;
        if (isNavigation(e.control)) {
            data::globals().NavigationRequest = e.control;
            // Saved as by "OK", so that a value typed but not yet left is saved too.
            f.window().post(rt::EventKind::Accepted, OkButton);
        } else {
            toolbar.act(f.window(), e); // help
        }
    });
}

} // namespace

void SEARCHCHECKS1()
{
    rt::WindowDef window;
    shared::SearchFormDef def;
    def.file = &data::CHECKS;
    def.tagTable = 8;
    def.tagValue = [] { return data::CHE_CHECKID.text(); };
    def.tagValueFields = { data::CHE_CHECKID };
    def.defaults = shared::DefaultMatchTypes::Drafts;
    def.editEndsSearch = true;
    def.recordForm = editDraft;
    def.placeWindow = [](rt::Window& w) { DraftWindowPlacement::instance().place(w, false); };
    def.beforeEditEnds = [](rt::Window& w) { DraftWindowPlacement::instance().remember(w); };
    buildWindow(window, def);
    shared::runSearchForm(def, window);
}

} // namespace checks
