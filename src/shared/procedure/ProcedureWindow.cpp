/*
 * Applies the common window rules to the events passed to handle, with flags that tell the first
 * opening from a later return of the focus.
 */
#include "shared/procedure/ProcedureWindow.h"

#include <QApplication>

namespace shared {

ProcedureWindow::ProcedureWindow(const rt::WindowDef& def)
    : window_(def)
{
}

void ProcedureWindow::realize()
{
    window_.open();
    realized_ = true;
}

void ProcedureWindow::handle(const rt::Event& event)
{
    switch (event.kind) {
    case rt::EventKind::OpenWindow:
        if (!firstOpeningDone_) {
            refresh();
            firstOpeningDone_ = true;
        }
        if (window_.exists(1))
            window_.select(1);
        break;
    case rt::EventKind::GainFocus:
        // Focus gained before the first opening is ignored, because OpenWindow does the first
        // refresh.
        if (firstOpeningDone_) {
            // Set before the call: a refresh stopped by an accept-all pass leaves the flag
            // standing, and one that runs clears it.
            refreshPending_ = true;
            refresh();
        }
        break;
    case rt::EventKind::Rejected:
        if (!window_.exists(event.control))
            break;
        QApplication::beep();
        window_.display(event.control);
        window_.select(event.control);
        break;
    default:
        break;
    }
}

void ProcedureWindow::refresh()
{
    if (acceptAllPass_)
        return;
    window_.display();
    refreshPending_ = false;
}

} // namespace shared
