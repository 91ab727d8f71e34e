/*
 * Runs a dialog's event loop between entering and leaving its frame; the closing methods only post
 * CloseWindow, which the loop takes up later.
 */
#include "shared/procedure/DialogProcedure.h"

#include "shared/procedure/RequestCodes.h"

namespace shared {

DialogProcedure::DialogProcedure(const rt::WindowDef& def)
    : window_(def)
{
}

void DialogProcedure::run(const EventHandler& onEvent)
{
    frame_.enter(TakesRequest::No);
    frame_.acquire({});
    window_.realize();
    while (rt::Event event = window().nextEvent()) {
        window_.handle(event);
        // The window has handled the event before the handler sees it. The test allows an empty
        // handler, which would throw if called.
        if (onEvent)
            onEvent(*this, event);
    }
    frame_.leave();
    window().close();
}

void DialogProcedure::runThenClose(const NextProcedure& next)
{
    next();
    refresh();
    window().post(rt::EventKind::CloseWindow);
}

void DialogProcedure::closeThenRun(const NextProcedure& next)
{
    window().post(rt::EventKind::CloseWindow);
    next();
}

void DialogProcedure::cancel()
{
    frame_.OutcomeCode = Cancelled;
    window().post(rt::EventKind::CloseWindow);
}

} // namespace shared
