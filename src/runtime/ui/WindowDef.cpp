#include "runtime/ui/WindowDef.h"

namespace rt {

bool isDataKind(ControlKind kind)
{
    switch (kind) {
    case ControlKind::Entry:
    case ControlKind::Spin:
    case ControlKind::DropList:
    case ControlKind::Combo:
    case ControlKind::Text:
    case ControlKind::List:
        return true;
    default:
        return false;
    }
}

int WindowDef::buddyOf(int prompt) const
{
    if (prompt < 1 || prompt > count() || control(prompt).kind() != ControlKind::Prompt)
        return 0;
    const ControlDef& p = control(prompt);
    if (p.buddy())
        return p.buddy();
    auto sibling = [&](int n) {
        return n >= 1 && n <= count() && isDataKind(control(n).kind()) && control(n).parent() == p.parent()
            && control(n).inlineTab() == p.inlineTab();
    };
    // A prompt labels the data control after it, or else the one before it.
    if (sibling(prompt + 1))
        return prompt + 1;
    if (sibling(prompt - 1)
        && !(prompt - 2 >= 1 && control(prompt - 2).kind() == ControlKind::Prompt
            && buddyOf(prompt - 2) == prompt - 1))
        return prompt - 1;
    return 0;
}

int WindowDef::promptOf(int control) const
{
    for (int p = 1; p <= count(); ++p)
        if (this->control(p).kind() == ControlKind::Prompt && buddyOf(p) == control)
            return p;
    return 0;
}

} // namespace rt
