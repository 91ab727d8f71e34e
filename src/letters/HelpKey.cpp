// F1: the help list from any window that has a Help button's worth of purpose, opened on
// that window's runtime thread.
#include "letters/Letters.h"

#include "data/Globals.h"
#include "runtime/ui/HelpKey.h"
#include "runtime/ui/MessageWindow.h"
#include "runtime/ui/Window.h"
#include "shared/procedure/RequestCodes.h"

namespace letters {

namespace {

// The help windows themselves, message boxes and progress windows take no help key.
bool takesHelpKey(const QString& windowName)
{
    const QString procedure = windowName.section(u'$', 0, 0);
    return procedure != QLatin1String("HELPBROWSE") && procedure != QLatin1String("UPDATEHELP")
        && windowName != QLatin1String(rt::kMessageBoxName)
        && !windowName.endsWith(QLatin1String("$PROGRESSWINDOW"));
}

} // namespace

void installHelpKey()
{
    rt::setHelpKeyHandler([](rt::Window& window) {
        if (!takesHelpKey(window.name()))
            return;
        data::globals().SharedRequest = shared::NoRequest;
        HELPBROWSE();
    });
}

} // namespace letters
