#include "shared/procedure/ProgramEnd.h"

#include "runtime/storage/Transaction.h"
#include "runtime/ui/MessageBox.h"
#include "runtime/ui/Scheduler.h"

#include <utility>

namespace shared {

namespace {

ProgramEndHandler& handler()
{
    static ProgramEndHandler h;
    return h;
}

} // namespace

void EndProgram(const QString& reason)
{
    rt::MessageRequest box;
    box.caption = QStringLiteral("Halt");
    box.text = QString(reason).replace(u'|', u'\n');
    box.icon = rt::MessageIcon::Stop;
    box.buttons = rt::ButtonOk;
    box.defaultButton = rt::ButtonOk;
    rt::showMessage(box);
    AbortProgram(reason);
}

void AbortProgram(const QString& reason)
{
    if (handler())
        handler()(reason);
    // Also when a handler returns: no procedure may get control back. What this thread
    // has half written is undone now; the files close on the way out of the program.
    if (rt::transactionActive())
        rt::rollbackTransaction();
    rt::Scheduler::instance().endProgram(failureExitCode);
}

ProgramEndHandler setProgramEndHandler(ProgramEndHandler h)
{
    return std::exchange(handler(), std::move(h));
}

} // namespace shared
