#include "shared/tags/TagFile.h"

#include "data/Catalogue.h"
#include "data/Globals.h"
#include "runtime/storage/ErrorState.h"
#include "runtime/threads/RuntimeThread.h"
#include "shared/procedure/HeldFiles.h"
#include "shared/procedure/ProgramEnd.h"

#include <limits>

namespace shared::tagfile {

namespace {

// Whether this runtime thread's walk holds a use of the tag file.
struct ThreadWalk {
    bool held = false;
};

bool& walkHeld()
{
    return rt::threadLocal<ThreadWalk>().held;
}

} // namespace

// Counted with the procedures that hold the file, so that neither closes it under the other.
void open()
{
    HeldFiles::useOnThisThread(data::TAGFILE, data::globals().TagFileOpenMode);
}

void close()
{
    HeldFiles::endUseOnThisThread(data::TAGFILE);
}

void holdForWalk()
{
    if (walkHeld())
        return;
    open();
    walkHeld() = true;
}

void releaseWalk()
{
    if (!walkHeld())
        return;
    walkHeld() = false;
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

void countChanged(TagTableNumber table, int by)
{
    TagCountCache& cache = tagCountCache();
    if (cache.CachedTagTable == table) {
        cache.CachedTagCount += by;
    } else {
        cache.CachedTagTable = 0;
        cache.CachedTagCount = 0;
    }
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
    const QString reason = QStringLiteral("Error #") + QString::number(e.code) + QStringLiteral(" - ")
        + e.text + QStringLiteral(" (") + operation + u')';
    // The tags gathered in bulk mode go with the failure: the program's end would otherwise
    // write out a batch cut off half-way.
    data::TAGFILE.abandonBulk();
    EndProgram(reason);
}

} // namespace shared::tagfile
