#pragma once
// The data files one procedure holds. Acquiring a file counts the procedure in the file's
// shared use counter and opens the file when nobody on this runtime thread holds it yet;
// releasing, in the order acquired, counts it out again and closes the thread's connection
// once no procedure of the thread holds the file any more. A file held by another runtime
// thread is opened again here, since each thread reads through a connection of its own.

#include "runtime/storage/DataFile.h"

#include <vector>

namespace shared {

class HeldFiles {
public:
    HeldFiles() = default;
    ~HeldFiles(); // releases what is still held
    HeldFiles(const HeldFiles&) = delete;
    HeldFiles& operator=(const HeldFiles&) = delete;

    // Opens through OpenFileWithRecovery when needed (read/write shared, created when
    // missing); returns only with the file open, as that does.
    void acquire(rt::DataFile& file);
    void releaseAll();

    bool empty() const { return files_.empty(); }
    const std::vector<rt::DataFile*>& files() const { return files_; }

    // How many uses the running runtime thread has of the file (procedures holding it, and
    // the tag services' own uses).
    static int heldOnThisThread(const rt::DataFile& file);

    // One use of the file on this runtime thread, counted with the procedures' holds so
    // that the thread's connection closes only with its last use of any kind; the file is
    // opened through OpenFileWithRecovery with `access` when this thread has it closed.
    static void useOnThisThread(rt::DataFile& file, int access);
    static void endUseOnThisThread(rt::DataFile& file);

private:
    std::vector<rt::DataFile*> files_;
};

} // namespace shared
