// MEMOWINDOW: "Invoice Memo This Will Print On Invoice", the memo of the order in the ORDERS
// buffer, edited in place; the order form writes it with the order.
#include "orders/Orders.h"

#include "data/Catalogue.h"
#include "shared/procedure/DialogProcedure.h"
#include "shared/procedure/FieldBinding.h"

namespace orders {

namespace {

enum MemoControl : int { MemoText = 1, MemoBox, OkButton };

rt::WindowDef memoWindow()
{
    using rt::ControlDef;
    rt::WindowDef w;
    w.name = QStringLiteral("MEMOWINDOW$WINDOW");
    w.title = QStringLiteral("Invoice Memo This Will Print On Invoice");
    w.font = rt::FontDef { QStringLiteral("Arial"), 10, true };
    w.size = rt::DluSize { 205, 92 };
    w.add(ControlDef::text(shared::bindMemo(data::ORD_MEMO)).at(4, 4, 198, 64));
    w.add(ControlDef::box().at(2, 70, 201, 20));
    w.add(ControlDef::button(QStringLiteral("Ok")).at(80, 73, 45, 14).isDefault());
    return w;
}

} // namespace

void MEMOWINDOW()
{
    shared::DialogProcedure dialog(memoWindow());
    dialog.run([](shared::DialogProcedure& d, const rt::Event& e) {
        if (e.is(rt::EventKind::Accepted, OkButton))
            d.cancel();
    });
}

} // namespace orders
