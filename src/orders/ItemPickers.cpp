// LOOKUP1 .. LOOKUP8: the pick list of each item line of the order form. One list under
// eight names: each call is a list of its own, with its own view, page and state.
#include "orders/Orders.h"

#include "data/Catalogue.h"
#include "orders/InventoryOrders.h"
#include "shared/lists/ListFormat.h"
#include "shared/lists/ListProcedure.h"
#include "shared/procedure/FieldBinding.h"

namespace orders {

namespace {

// These numbers are the places of the controls in the order pickerWindow adds them: the list is 1,
// the sheet 4, the Close button 13. Adding, removing or moving a control there means changing this
// list too, or the tabs, prompts and buttons point at the wrong one.
enum PickerControl : int {
    ItemRows = 1,
    SelectButton,
    ButtonPanel,
    OrderSheet,
    ItemPanel,
    ItemEntry,
    ItemPrompt,
    ItemPanelBehind,
    DiscPanel,
    DiscEntry,
    DiscPrompt,
    DiscPanelBehind,
    CloseButton,
};

const QString kFormat = QStringLiteral("36L|M~ITEM~@s8@?80L|M~DESC~@s20@48D(12)|M~PRICE~C(0)@n-10.2@");

rt::WindowDef pickerWindow(int line)
{
    using rt::ControlDef;
    rt::WindowDef w;
    w.name = QStringLiteral("LOOKUP%1$QUICKWINDOW").arg(line);
    w.title = QStringLiteral("Browse the INVENTOR File");
    if (line == 8)
        w.icon = QStringLiteral("NOTE13.ICO");
    w.font = rt::FontDef { QStringLiteral("Arial"), 8 };
    w.size = rt::DluSize { 172, 188 };
    w.statusFields = 1;
    w.add(shared::listControlFor(kFormat).at(8, 38, 156, 110));
    w.add(ControlDef::button(QStringLiteral("&Select")).at(8, 154, 156, 14).isDefault());
    w.add(ControlDef::panel().at(4, 150, 164, 22));
    w.add(ControlDef::sheet({ QStringLiteral("Item"), QStringLiteral("Description") }).at(4, 4, 164, 146));
    w.add(ControlDef::panel().onTab(OrderSheet, 1).at(8, 19, 156, 16));
    // The entry is bound straight to the field in the INVENTOR buffer, so it shows whichever item
    // the buffer holds.
    w.add(ControlDef::entry(shared::bindField(data::INV_ITEM, QStringLiteral("@s8")))
              .onTab(OrderSheet, 1)
              .at(44, 21, 40, 12));
    w.add(ControlDef::prompt(QStringLiteral("ITEM:"))
              .labelFor(ItemEntry)
              .onTab(OrderSheet, 1)
              .at(12, 22, 30, 10));
    w.add(ControlDef::panel().onTab(OrderSheet, 1).at(8, 36, 156, 112));
    w.add(ControlDef::panel().onTab(OrderSheet, 2).at(8, 19, 156, 16));
    w.add(ControlDef::entry(shared::bindField(data::INV_DISC, QStringLiteral("@s20")))
              .onTab(OrderSheet, 2)
              .at(44, 21, 92, 12));
    w.add(ControlDef::prompt(QStringLiteral("DISC:"))
              .labelFor(DiscEntry)
              .onTab(OrderSheet, 2)
              .at(12, 22, 30, 10));
    w.add(ControlDef::panel().onTab(OrderSheet, 2).at(8, 36, 156, 112));
    w.add(ControlDef::button(QStringLiteral("Close")).at(8, 172, 156, 12));
    return w;
}

// Holds all that the eight procedures share. The definition and the list are locals, so one call
// leaves nothing behind here for the next; the result reaches the caller through the INVENTOR
// buffer and the response.
void runPicker(int line)
{
    shared::ListDef def;
    def.procedure = QStringLiteral("LOOKUP%1").arg(line);
    def.window = pickerWindow(line);
    def.format = kFormat;
    def.file = &data::INVENTOR;
    def.fileLabel = data::INVENTOR.label();
    def.list = ItemRows;
    def.sheet = OrderSheet;
    def.columns = inventoryColumns();
    // The entries show the highlighted item; they position nothing.
    def.orders = inventoryOrders(0, 0);
    def.stepsByFirstLetter = true;
    def.selectStartsAtBuffer = true;
    def.buttons.select = SelectButton;
    def.buttons.close = CloseButton;
    def.connectsToolbar = false;
    // Runs after every event but acts only on the opening of the window, once the Select button
    // exists to be shown or hidden.
    def.afterEvent = [](shared::ListProcedure& list, const rt::Event& e) {
        if (e.kind == rt::EventKind::OpenWindow)
            showSelectOnlyToSelect(list, SelectButton);
    };
    shared::ListProcedure list(std::move(def));
    list.run();
}

} // namespace

// The eight procedures take no argument because the order form keeps them as plain function
// pointers, one per item line; the line number is fixed here instead.
void LOOKUP1()
{
    runPicker(1);
}
void LOOKUP2()
{
    runPicker(2);
}
void LOOKUP3()
{
    runPicker(3);
}
void LOOKUP4()
{
    runPicker(4);
}
void LOOKUP5()
{
    runPicker(5);
}
void LOOKUP6()
{
    runPicker(6);
}
void LOOKUP7()
{
    runPicker(7);
}
void LOOKUP8()
{
    runPicker(8);
}

} // namespace orders
