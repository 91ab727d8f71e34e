// UPDATEINVENTOR: the item form "Update the INVENTOR File".
#include "orders/Orders.h"

#include "data/Catalogue.h"
#include "shared/procedure/FieldBinding.h"
#include "shared/records/RecordForm.h"

namespace orders {

namespace {

// The numbers stand for the order in which inventoryFormWindow adds its controls, since the add
// calls name no number: the sheet comes first and is 1, the description entry fifth and is 5. A
// control added between two others needs its name at the same place here.
enum InventoryFormControl : int {
    FormSheet = 1,
    ItemPrompt,
    ItemEntry,
    DiscPrompt,
    DiscEntry,
    PricePrompt,
    PriceEntry,
    OkButton,
    CancelButton,
};

rt::WindowDef inventoryFormWindow()
{
    using rt::ControlDef;
    using shared::bindField;
    rt::WindowDef w;
    w.name = QStringLiteral("UPDATEINVENTOR$FORMWINDOW");
    w.title = QStringLiteral("Update the INVENTOR File");
    w.font = rt::FontDef { QStringLiteral("MS Sans Serif"), 8 };
    w.size = rt::DluSize { 153, 84 };
    w.add(ControlDef::sheet({ QStringLiteral("General") }).at(4, 4, 145, 58));
    w.add(ControlDef::prompt(QStringLiteral("ITEM:")).onTab(FormSheet, 1).at(10, 22, 36, 10));
    w.add(ControlDef::entry(bindField(data::INV_ITEM, QStringLiteral("@s8")))
              .onTab(FormSheet, 1)
              .at(50, 21, 40, 12));
    w.add(ControlDef::prompt(QStringLiteral("DESC:")).onTab(FormSheet, 1).at(10, 35, 36, 10));
    w.add(ControlDef::entry(bindField(data::INV_DISC, QStringLiteral("@s20")))
              .onTab(FormSheet, 1)
              .at(50, 34, 92, 12));
    w.add(ControlDef::prompt(QStringLiteral("PRICE:")).onTab(FormSheet, 1).at(10, 48, 36, 10));
    // Ten characters hold the sign, the thousands comma and two decimals, so the widest negative
    // price that fits is -99,999.99.
    w.add(ControlDef::entry(bindField(data::INV_PRICE, QStringLiteral("@n-10.2")))
              .onTab(FormSheet, 1)
              .at(50, 47, 52, 12));
    w.add(ControlDef::button(QStringLiteral("OK")).at(55, 66, 45, 14).isDefault());
    w.add(ControlDef::button(QStringLiteral("Cancel")).at(104, 66, 45, 14));
    return w;
}

} // namespace

// Describes to the record form what is particular to this file; the button and field numbers in
// the description hold just for the window given to run.
void UPDATEINVENTOR()
{
    shared::RecordFormDef def;
    def.file = &data::INVENTOR;
    def.addText = QStringLiteral("Adding a INVENTOR Record");
    def.changeText = QStringLiteral("Changing a INVENTOR Record");
    def.modeTextPlace = shared::ModeTextPlace::Title;
    def.okButton = OkButton;
    def.cancelButton = CancelButton;
    def.firstField = ItemEntry;
    // Item codes are declared unique through this key; descriptions get no such rule here.
    def.uniqueKey = shared::UniqueKey { data::INV_KEYITEM, QStringLiteral("INV:KEYITEM") };
    shared::RecordForm form(def);
    form.run(inventoryFormWindow());
}

} // namespace orders
