#pragma once
// What the inventory list and the item pickers share: the row's fields and the two sort
// orders over INVENTOR, by item code and by description.

#include "shared/lists/ListDef.h"

#include <vector>

namespace shared {
class ListProcedure;
}

namespace orders {

std::vector<rt::FieldRef> inventoryColumns();
// The orders with their locator entries (0 for none).
std::vector<shared::ListOrderDef> inventoryOrders(int itemLocator, int discLocator);
// "&Select" is there only to answer a select request.
void showSelectOnlyToSelect(shared::ListProcedure& list, int selectButton);

} // namespace orders
