/*
 * Supplies the row fields and sort orders for a list definition, and sets the select button on a
 * running list's window.
 */
#include "orders/InventoryOrders.h"

#include "data/Catalogue.h"
#include "shared/lists/ListProcedure.h"

namespace orders {

std::vector<rt::FieldRef> inventoryColumns()
{
    return { data::INV_ITEM, data::INV_DISC, data::INV_PRICE };
}

std::vector<shared::ListOrderDef> inventoryOrders(int itemLocator, int discLocator)
{
    using shared::StopKind;
    return {
        { 1, 1, data::INV_KEYITEM, data::INV_ITEM, itemLocator, {}, StopKind::Text },
        { 2, 2, data::INV_KEYDISC, data::INV_DISC, discLocator, {}, StopKind::Text },
    };
}

void showSelectOnlyToSelect(shared::ListProcedure& list, int selectButton)
{
    rt::Window& w = list.window();
    // Both states come from the same test: a select request gives shown and enabled, otherwise
    // hidden and disabled.
    w.setHidden(selectButton, !list.isSelectMode());
    w.setEnabled(selectButton, list.isSelectMode());
}

} // namespace orders
