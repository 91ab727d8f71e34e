#include "runtime/ui/testing/TestApplication.h"

#include <QApplication>

namespace rt::testing {

void ensureApplication()
{
    if (QApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "test";
    static char* argv[] = { name, nullptr };
    new QApplication(argc, argv);
}

} // namespace rt::testing

#if defined(__SANITIZE_ADDRESS__)
// fontconfig keeps its configuration until the process ends; that is not ours to free.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}
#endif
