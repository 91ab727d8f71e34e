#include "shared/tags/TagUserSetting.h"

#include <QRandomGenerator>
#include <QSettings>
#include <limits>

namespace shared {

namespace {
const QString kTagUserKey = QStringLiteral("Tags/CurrentTagUser");
constexpr TagUser kHighestUser = std::numeric_limits<TagUser>::max();
} // namespace

TagUser tagUserFromSettings(QSettings& settings)
{
    bool ok = false;
    const qlonglong kept = settings.value(kTagUserKey).toLongLong(&ok);
    if (ok && kept > 0 && kept <= kHighestUser)
        return TagUser(kept);
    // Drawn at random, so that accounts on different machines sharing one data folder do not
    // meet (one chance in two thousand million).
    const TagUser made = TagUser(QRandomGenerator::system()->bounded(1, kHighestUser));
    settings.setValue(kTagUserKey, made);
    settings.sync();
    return made;
}

void takeTagUserFromSettings()
{
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("directsales"),
        QStringLiteral("directsales"));
    setCurrentTagUser(tagUserFromSettings(settings));
}

} // namespace shared
