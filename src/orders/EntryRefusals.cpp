/*
 * Copies the noted refusal into the message request, then empties the note before the box shows,
 * so it tells once.
 */
#include "orders/EntryRefusals.h"

#include "runtime/ui/MessageBox.h"

namespace orders {

void EntryRefusals::tell(const rt::Event& e)
{
    if (e.kind != rt::EventKind::Rejected || text_.isEmpty())
        return;
    rt::MessageRequest box;
    box.caption = caption_;
    box.text = text_;
    box.icon = rt::MessageIcon::Exclamation;
    caption_.clear();
    text_.clear();
    rt::showMessage(box);
}

} // namespace orders
