#include "shared/HeldFiles.h"

#include "data/Globals.h"
#include "runtime/threads/RuntimeThread.h"
#include "shared/OpenFileWithRecovery.h"

#include <unordered_map>

namespace shared {

namespace {

// Per runtime thread: how many of its procedures hold each file.
struct ThreadHolds {
    std::unordered_map<const rt::DataFile*, int> count;
};

int& threadHolds(const rt::DataFile& file)
{
    return rt::threadLocal<ThreadHolds>().count[&file];
}

} // namespace

HeldFiles::~HeldFiles()
{
    releaseAll();
}

void HeldFiles::acquire(rt::DataFile& file)
{
    if (threadHolds(file) == 0 || !file.isOpen())
        OpenFileWithRecovery(file, false, true, true, rt::ReadWriteDenyNone);
    ++data::fileUseCounter(file);
    ++threadHolds(file);
    files_.push_back(&file);
}

void HeldFiles::releaseAll()
{
    for (rt::DataFile* file : files_) {
        --data::fileUseCounter(*file);
        if (--threadHolds(*file) == 0)
            file->close();
    }
    files_.clear();
}

int HeldFiles::heldOnThisThread(const rt::DataFile& file)
{
    return threadHolds(file);
}

} // namespace shared
