#include "shared/TagFile.h"

#include "data/Catalogue.h"
#include "data/Globals.h"
#include "runtime/storage/ErrorState.h"
#include "runtime/threads/RuntimeThread.h"
#include "shared/HeldFiles.h"
#include "shared/OpenFileWithRecovery.h"
#include "shared/ProgramEnd.h"

#include <limits>

namespace shared::tagfile {

namespace {

// This runtime thread's uses of the tag file; the file state is per thread, so each thread
// opens and closes its own connection.
struct ThreadUses {
    int uses = 0;
    bool walkHeld = false;
};

ThreadUses& uses()
{
    return rt::threadLocal<ThreadUses>();
}

} // namespace

void open()
{
    if (!data::TAGFILE.isOpen())
        OpenFileWithRecovery(data::TAGFILE, false, true, false, data::globals().TagFileOpenMode);
    ++data::fileUseCounter(data::TAGFILE);
    ++uses().uses;
}

void close()
{
    --data::fileUseCounter(data::TAGFILE);
    // A procedure of this thread may hold the file through its frame as well.
    if (--uses().uses == 0 && HeldFiles::heldOnThisThread(data::TAGFILE) == 0)
        data::TAGFILE.close();
}

void holdForWalk()
{
    if (uses().walkHeld)
        return;
    open();
    uses().walkHeld = true;
}

void releaseWalk()
{
    if (!uses().walkHeld)
        return;
    uses().walkHeld = false;
    close();
}

void fillKey(TagTableNumber table, RecordPointer pointer)
{
    data::TF__USR.set(std::int64_t(CurrentTagUser()));
    data::TF__TBL.set(std::int64_t(table));
    data::TF__PTR.set(std::int64_t(pointer));
}

void fillLowest(TagTableNumber table)
{
    data::TAGFILE.clear();
    data::TF__VAL.set(QString(tagValueWidth, QChar(0)));
    fillKey(table, std::numeric_limits<RecordPointer>::min());
}

bool scanEnded(bool readSucceeded, TagTableNumber table)
{
    return !readSucceeded || data::TF__USR.integer() != CurrentTagUser() || data::TF__TBL.integer() != table;
}

void checkWrite(const QString& operation)
{
    const rt::ErrorState& e = rt::errorState();
    if (e.code == rt::NoError)
        return;
    EndProgram(QStringLiteral("Error #") + QString::number(e.code) + QStringLiteral(" - ") + e.text
        + QStringLiteral(" (") + operation + u')');
}

} // namespace shared::tagfile
