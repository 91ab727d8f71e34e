#include "shared/procedure/FrameToolbar.h"

#include "runtime/ui/Window.h"

#include <Qt>
#include <array>

namespace shared {

namespace {

// The tips of ids 2000 and 2004 to 2009 are the lists' own; the others name what the
// button does, so that every button says so in its tip and to assistive technology.
struct ToolDef {
    int id;
    const char* icon;
    const char16_t* tip;
};

const std::array<ToolDef, 13> kTools { {
    { ToolInsert, "TBINSERT.ICO", u"Insert a new Record" },
    { ToolChange, "TBCHANGE.ICO", u"Change the Record" },
    { ToolDelete, "TBDELETE.ICO", u"Delete the Record" },
    { ToolSelect, "TBSELECT.ICO", u"Select the Record" },
    { ToolLastPage, "TBLAST.ICO", u"Go to the Last Page" },
    { ToolFirstPage, "TBFIRST.ICO", u"Go to the First Page" },
    { ToolNextPage, "TBPGDOWN.ICO", u"Go to the Next Page" },
    { ToolPriorPage, "TBPGUP.ICO", u"Go to the Prior Page" },
    { ToolNextRecord, "TBDOWN.ICO", u"Go to the Next Record" },
    { ToolPriorRecord, "TBUP.ICO", u"Go to the Prior Record" },
    { ToolListEvent, "TBLOCATE.ICO", u"Locate a Record" },
    { ToolUnused, "", u"" }, // always disabled, so not shown
    { ToolHelp, "HELP.ICO", u"Help" },
} };

// The button a toolbar id presses; 0 for the ids that move or do nothing.
int pressedButton(int id, const ToolbarTargets& t)
{
    switch (id) {
    case ToolInsert:
        return t.insert;
    case ToolChange:
        return t.change;
    case ToolDelete:
        return t.remove;
    case ToolSelect:
        return t.select;
    default:
        return 0;
    }
}

} // namespace

void FrameToolbar::connect(rt::Window& window, const ToolbarTargets& targets)
{
    targets_ = targets;
    if (!window.exists(ToolInsert))
        for (const ToolDef& t : kTools)
            window.create(t.id,
                rt::ControlDef::button(QString())
                    .onToolbar()
                    .icon(QLatin1String(t.icon))
                    .tip(QString::fromUtf16(t.tip))
                    .hidden(t.id == ToolUnused));
    connected_ = true;
    sync(window);
}

void FrameToolbar::sync(rt::Window& window) const
{
    if (!connected_)
        return;
    for (const ToolDef& t : kTools) {
        bool enabled = true;
        if (t.id <= ToolSelect) {
            const int button = pressedButton(t.id, targets_);
            enabled = button != 0 && window.exists(button) && window.isEnabled(button);
        } else if (t.id == ToolUnused) {
            enabled = false;
        } else if (t.id != ToolHelp) {
            enabled = targets_.list != 0;
        }
        window.setEnabled(t.id, enabled);
        window.setTip(t.id, QString::fromUtf16(t.tip));
    }
}

bool FrameToolbar::act(rt::Window& window, const rt::Event& event) const
{
    if (!connected_ || event.kind != rt::EventKind::Accepted || event.control < ToolInsert
        || event.control > ToolHelp)
        return false;
    const int id = event.control;
    if (const int button = pressedButton(id, targets_)) {
        window.post(rt::EventKind::Accepted, button);
        return true;
    }
    const rt::EventKind moves[] = { rt::EventKind::ScrollBottom, rt::EventKind::ScrollTop,
        rt::EventKind::PageDown, rt::EventKind::PageUp, rt::EventKind::ScrollDown, rt::EventKind::ScrollUp };
    if (id >= ToolLastPage && id <= ToolPriorRecord && targets_.list)
        window.post(moves[id - ToolLastPage], targets_.list);
    // The list event (2010) is one no list handles, so it is left unposted.
    if (id == ToolHelp)
        window.pressKey(Qt::Key_F1);
    return true;
}

} // namespace shared
