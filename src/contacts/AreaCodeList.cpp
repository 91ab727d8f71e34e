// AREACODES: the telephone area-code look-up list.
#include "contacts/Contacts.h"

#include "contacts/ReferenceTables.h"
#include "data/Catalogue.h"
#include "shared/procedure/FieldBinding.h"
#include "shared/lists/ListFormat.h"
#include "shared/lists/ListProcedure.h"
#include "shared/lists/ResizableWindow.h"

namespace contacts {

namespace {

// The numbers follow the order in which areaCodeWindow adds its controls: the list is 1, the sheet
// 2, the button 9. A control inserted there needs its name at the same position here, or the later
// names point at the wrong controls.
enum AreaCodeControl : int {
    AreaList = 1,
    AreaSheet,
    AreaCodePrompt,
    AreaCodeLocator,
    StatePrompt,
    StateLocator,
    CityPrompt,
    CityLocator,
    CloseButton,
};

// Used for the window's list control and again for the list definition, so the two agree. Its four
// columns stand in the order of def.columns, and their widths add up to 188 of the control's 201
// units.
const QString kFormat
    = QStringLiteral("40R(2)|M~Area Code~C(0)@n3@24L(2)|M~State~L(2)@S2@80L(2)|M~City~L(2)@s30@"
                     "44L(2)|M~Time Zone~L(2)@s10@");

rt::WindowDef areaCodeWindow()
{
    using rt::ControlDef;
    rt::WindowDef w;
    w.name = QStringLiteral("AREACODES$QUICKWINDOW");
    w.title = QStringLiteral("Browse the Area Code File");
    w.font = rt::FontDef { QStringLiteral("MS Sans Serif"), 8 };
    w.size = rt::DluSize { 217, 139 };
    w.resizable = true;
    w.icon = QStringLiteral("PHONE10.ICO");
    // The list is tied to no tab, so it stays in view whichever tab is chosen, while the locators
    // below change with the tab.
    w.add(shared::listControlFor(kFormat).at(8, 38, 201, 76));
    w.add(ControlDef::sheet({ QStringLiteral("Area Code"), QStringLiteral("State"), QStringLiteral("City") })
              .at(4, 4, 209, 114));
    // Tabs count from 1. The three prompts share one place, as do the left edges of their entries,
    // because a single tab shows at a time.
    w.add(ControlDef::prompt(QStringLiteral("&Area Code:")).onTab(AreaSheet, 1).at(8, 22, 44, 10));
    w.add(ControlDef::entry(shared::bindField(data::ARE_AREACODE, QStringLiteral("@n3")))
              .onTab(AreaSheet, 1)
              .at(54, 21, 24, 12));
    w.add(ControlDef::prompt(QStringLiteral(" &State:")).onTab(AreaSheet, 2).at(8, 22, 44, 10));
    w.add(ControlDef::entry(shared::bindField(data::ARE_STATE, QStringLiteral("@S2")))
              .onTab(AreaSheet, 2)
              .at(54, 21, 20, 12));
    w.add(ControlDef::prompt(QStringLiteral("&City:")).onTab(AreaSheet, 3).at(8, 22, 44, 10));
    w.add(ControlDef::entry(shared::bindField(data::ARE_CITY, QStringLiteral("@s30")))
              .onTab(AreaSheet, 3)
              .at(54, 21, 120, 12));
    w.add(ControlDef::button(QStringLiteral("Close")).at(165, 122, 45, 12));
    return w;
}

} // namespace

void AREACODES()
{
    using shared::StopKind;
    // Declared before the list because both event handlers hold a reference to it, and it has to
    // outlive their last call.
    shared::ResizableWindow resizing;
    shared::ListDef def;
    def.procedure = QStringLiteral("AREACODES");
    def.window = areaCodeWindow();
    def.format = kFormat;
    def.file = &data::AREACODE;
    def.fileLabel = data::AREACODE.label();
    def.list = AreaList;
    def.sheet = AreaSheet;
    def.columns = { data::ARE_AREACODE, data::ARE_STATE, data::ARE_CITY, data::ARE_TIMEZONE };
    // Each row binds a tab to its key, the field searched and the entry typed into; the second,
    // for example, pairs the State tab with ARE_KEYSTATE and StateLocator.
    def.orders = {
        { 1, 1, data::ARE_KEYAREACODE, data::ARE_AREACODE, AreaCodeLocator, {}, StopKind::Number },
        { 2, 2, data::ARE_KEYSTATE, data::ARE_STATE, StateLocator, {}, StopKind::Text },
        { 3, 3, data::ARE_KEYCITY, data::ARE_CITY, CityLocator, {}, StopKind::Text },
    };
    def.buttons.close = CloseButton;
    def.quickScan = false; // this list reads the file plainly
    // Runs ahead of the list's own handling, so an empty file is filled before the list first
    // reads it for display. The result is false for every event, including the two acted on here.
    def.beforeEvent = [&resizing](shared::ListProcedure& list, const rt::Event& e) {
        if (e.kind == rt::EventKind::OpenWindow)
            loadAreaCodesWhenEmpty();
        else if (e.kind == rt::EventKind::Sized)
            resizing.sized(list.window());
        return false;
    };
    // The resizer is told of the opening after the list has dealt with it, unlike the loading
    // above, which has to come first.
    def.afterEvent = [&resizing](shared::ListProcedure& list, const rt::Event& e) {
        if (e.kind == rt::EventKind::OpenWindow)
            resizing.opened(list.window());
    };
    // The definition is moved into the list, so def must not be read after this line.
    shared::ListProcedure list(std::move(def));
    list.run();
    resizing.ended();
}

} // namespace contacts
