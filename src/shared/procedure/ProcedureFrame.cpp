/*
 * Carries a procedure from entry to exit: enter moves the request out of the shared globals, and
 * leave puts the outcome back there once the files are released.
 */
#include "shared/procedure/ProcedureFrame.h"

#include "data/Globals.h"
#include "runtime/ui/Event.h"
#include "shared/procedure/RequestCodes.h"

namespace shared {

ProcedureFrame::~ProcedureFrame()
{
    leave();
}

void ProcedureFrame::enter(TakesRequest takes)
{
    data::Globals& g = data::globals();
    // Read before SharedRequest is cleared below, or the request would be lost.
    EntryRequest = takes == TakesRequest::Yes ? g.SharedRequest : NoRequest;
    OutcomeCode = Cancelled;
    g.SharedRequest = NoRequest;
    g.SharedResponse = NoResponse;
    if (rt::lastKeyCode() == rt::KeyMouseRight)
        rt::setLastKeyCode(0);
}

void ProcedureFrame::acquire(std::initializer_list<rt::DataFile*> files)
{
    for (rt::DataFile* file : files)
        files_.acquire(*file);
    FilesHeldFlag = 1;
}

void ProcedureFrame::bind(const QString& name, rt::Bindings::Getter getter)
{
    names_.bind(name, std::move(getter));
}

void ProcedureFrame::leave()
{
    if (left_)
        return;
    // Set before the work, so that the destructor's call after an explicit leave does nothing.
    left_ = true;
    // Files acquired before a failed open are released too, so the counters stay true.
    files_.releaseAll();
    // Only 0 is turned into Cancelled; a search form's -5 reaches the caller unchanged.
    data::globals().SharedResponse = OutcomeCode == NoResponse ? Cancelled : OutcomeCode;
    names_.close();
}

} // namespace shared
