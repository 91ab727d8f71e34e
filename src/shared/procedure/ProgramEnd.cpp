#include "shared/procedure/ProgramEnd.h"

#include "data/Catalogue.h"
#include "runtime/storage/DataFile.h"
#include "runtime/storage/Transaction.h"
#include "runtime/ui/MessageBox.h"

#include <cstdlib>
#include <utility>

namespace shared {

namespace {

// Undoes a half-done transaction and closes this thread's files, so that nothing is left
// half written; the other threads' connections close with the process.
[[noreturn]] void closeAndExit()
{
    if (rt::transactionActive())
        rt::rollbackTransaction();
    for (rt::DataFile* file : data::allFiles())
        if (file->isOpen())
            file->close();
    std::exit(failureExitCode);
}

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
    // Also when a handler returns: no procedure may get control back.
    closeAndExit();
}

ProgramEndHandler setProgramEndHandler(ProgramEndHandler h)
{
    return std::exchange(handler(), std::move(h));
}

} // namespace shared
