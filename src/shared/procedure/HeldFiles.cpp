/*
 * Counts every use of a data file twice, in the shared use counter and in a map kept per runtime
 * thread; the thread's own count decides when its connection opens and closes. acquire and
 * releaseAll go through the same pair of static functions as uses taken outside a HeldFiles, so
 * the two kinds of use balance in one count.
 */
#include "shared/procedure/HeldFiles.h"

#include "data/Globals.h"
#include "runtime/threads/RuntimeThread.h"
#include "shared/procedure/OpenFileWithRecovery.h"

#include <unordered_map>

namespace shared {

namespace {

// Per runtime thread: how many of its procedures hold each file.
struct ThreadHolds {
    std::unordered_map<const rt::DataFile*, int> count;
};

int& threadHolds(const rt::DataFile& file)
{
    // A file not met before on this thread gets an entry of 0, so merely asking for the count adds
    // one.
    return rt::threadLocal<ThreadHolds>().count[&file];
}

} // namespace

HeldFiles::~HeldFiles()
{
    releaseAll();
}

void HeldFiles::acquire(rt::DataFile& file)
{
    // Listed only after the use is counted: if opening throws, releaseAll does not count down a
    // use that was never taken.
    useOnThisThread(file, rt::ReadWriteDenyNone);
    files_.push_back(&file);
}

void HeldFiles::releaseAll()
{
    for (rt::DataFile* file : files_)
        endUseOnThisThread(*file);
    files_.clear();
}

void HeldFiles::useOnThisThread(rt::DataFile& file, int access)
{
    if (threadHolds(file) == 0 || !file.isOpen())
        OpenFileWithRecovery(file, false, true, false, access);
    ++data::fileUseCounter(file);
    ++threadHolds(file);
}

void HeldFiles::endUseOnThisThread(rt::DataFile& file)
{
    --data::fileUseCounter(file);
    if (--threadHolds(file) == 0)
        file.close();
}

int HeldFiles::heldOnThisThread(const rt::DataFile& file)
{
    return threadHolds(file);
}

} // namespace shared
