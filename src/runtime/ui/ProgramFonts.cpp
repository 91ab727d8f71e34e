#include "runtime/ui/ProgramFonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QString>

namespace rt {

namespace {
bool loadMicrFont()
{
    int id = QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/QuillfernE13B.ttf"));
    if (id < 0)
        return false;
    // The font lacks letters on purpose: whatever else a MICR field holds comes from an
    // ordinary family instead of whatever the platform happens to pick.
    QFont::insertSubstitution(QLatin1String(kMicrFamily), QLatin1String(kMicrFallbackFamily));
    return QFontDatabase::applicationFontFamilies(id).contains(QLatin1String(kMicrFamily));
}
} // namespace

bool registerProgramFonts()
{
    static bool tried = false;
    static bool registered = false;
    if (!tried && QGuiApplication::instance()) {
        tried = true;
        registered = loadMicrFont();
    }
    return registered;
}

bool micrFontLoaded()
{
    return registerProgramFonts() && QFontDatabase::hasFamily(QLatin1String(kMicrFamily));
}

} // namespace rt
