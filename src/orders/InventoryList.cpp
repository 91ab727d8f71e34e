// INVENTORYFILEBROWSE: the inventory, by item code or description, with locators, and the
// item form to add, change and delete items.
#include "orders/Orders.h"

#include "data/Catalogue.h"
#include "orders/InventoryOrders.h"
#include "shared/lists/ListFormat.h"
#include "shared/lists/ListProcedure.h"
#include "shared/procedure/FieldBinding.h"

namespace orders {

namespace {

// The numbers follow the order of the add calls in inventoryWindow, not the layout on screen: the
// sheet stands at the top of the window but is added seventh, so OrderSheet is 7. An add call
// moved without its name here would tie buttons and locators to the wrong controls.
enum InventoryControl : int {
    ItemRows = 1,
    SelectButton,
    AddButton,
    OpenButton,
    DeleteButton,
    ButtonPanel,
    OrderSheet,
    ItemLocator,
    ItemPrompt,
    ItemPanel,
    ItemPanelBehind,
    DiscLocator,
    DiscPrompt,
    DiscPanel,
    CloseButton,
};

// One string serves both the list control and the list definition, so the two agree on the
// columns. These stand in the order of inventoryColumns: item, description, price. A change to one
// order needs the same change in the other.
const QString kFormat = QStringLiteral("36L|M~Item~@s8@?80L|M~Description~@s20@48D(12)|M~Price~C(0)@n-10.2@");

rt::WindowDef inventoryWindow()
{
    using rt::ControlDef;
    rt::WindowDef w;
    w.name = QStringLiteral("INVENTORYFILEBROWSE$QUICKWINDOW");
    w.title = QStringLiteral("Browse the INVENTORY File");
    w.font = rt::FontDef { QStringLiteral("MS Sans Serif"), 8 };
    w.size = rt::DluSize { 208, 200 };
    w.statusFields = 1;
    w.add(shared::listControlFor(kFormat).at(8, 38, 192, 112));
    w.add(ControlDef::button(QStringLiteral("&Select")).at(8, 156, 45, 14).isDefault());
    w.add(ControlDef::button(QStringLiteral("&Add")).at(57, 156, 45, 14));
    w.add(ControlDef::button(QStringLiteral("&Open")).at(106, 156, 45, 14));
    w.add(ControlDef::button(QStringLiteral("&Delete"))
              .icon(QStringLiteral("NOTE13.ICO"))
              .at(155, 156, 45, 14));
    w.add(ControlDef::panel().at(4, 152, 200, 22));
    w.add(ControlDef::sheet({ QStringLiteral("Item"), QStringLiteral("Description") }).at(4, 4, 200, 148));
    // The locator is bound to the record's own item field, not to a variable of its own; the one
    // on tab 2 is bound to the description in the same way.
    w.add(ControlDef::entry(shared::bindField(data::INV_ITEM, QStringLiteral("@s8")))
              .onTab(OrderSheet, 1)
              .at(60, 21, 40, 12));
    w.add(ControlDef::prompt(QStringLiteral("Item:"))
              .labelFor(ItemLocator)
              .onTab(OrderSheet, 1)
              .at(12, 22, 44, 10));
    w.add(ControlDef::panel().onTab(OrderSheet, 1).at(8, 19, 192, 16));
    w.add(ControlDef::panel().onTab(OrderSheet, 1).at(8, 36, 192, 114));
    w.add(ControlDef::entry(shared::bindField(data::INV_DISC, QStringLiteral("@s20")))
              .onTab(OrderSheet, 2)
              .at(60, 21, 92, 12));
    w.add(ControlDef::prompt(QStringLiteral("Description"))
              .labelFor(DiscLocator)
              .onTab(OrderSheet, 2)
              .at(12, 22, 44, 10));
    w.add(ControlDef::panel().onTab(OrderSheet, 2).at(8, 19, 192, 16));
    w.add(ControlDef::button(QStringLiteral("Close")).at(8, 180, 192, 14));
    return w;
}

} // namespace

void INVENTORYFILEBROWSE()
{
    shared::ListDef def;
    def.procedure = QStringLiteral("INVENTORYFILEBROWSE");
    def.window = inventoryWindow();
    def.format = kFormat;
    def.file = &data::INVENTOR;
    def.fileLabel = data::INVENTOR.label();
    def.list = ItemRows;
    def.sheet = OrderSheet;
    def.columns = inventoryColumns();
    // Ties each order to the entry on its tab: item code to ItemLocator, description to
    // DiscLocator.
    def.orders = inventoryOrders(ItemLocator, DiscLocator);
    def.buttons.select = SelectButton;
    def.buttons.insert = AddButton;
    def.buttons.change = OpenButton;
    def.buttons.remove = DeleteButton;
    def.buttons.close = CloseButton;
    def.popupEndsWithSelect = true;
    def.recordForm = UPDATEINVENTOR;
    // Waits for OpenWindow because the button must exist before it can be hidden or shown. A list
    // opened just to browse hides Select; one opened to answer a select request shows it.
    def.afterEvent = [](shared::ListProcedure& list, const rt::Event& e) {
        if (e.kind == rt::EventKind::OpenWindow)
            showSelectOnlyToSelect(list, SelectButton);
    };
    // The definition is moved into the list, so nothing may read def after this.
    shared::ListProcedure list(std::move(def));
    list.run();
}

} // namespace orders
