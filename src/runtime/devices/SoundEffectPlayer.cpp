#include "runtime/devices/SoundEffectPlayer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QUrl>

namespace rt {

namespace {
const QString kSoundFolder = QStringLiteral(":/sounds");
}

SoundEffectPlayer* SoundEffectPlayer::instance()
{
    // Owned by the application, so the effects go before the audio back end does.
    static QPointer<SoundEffectPlayer> player;
    if (!player && QCoreApplication::instance()) {
        player = new SoundEffectPlayer;
        player->setParent(QCoreApplication::instance());
    }
    return player;
}

QString SoundEffectPlayer::resourcePath(const QString& name)
{
    const QString plain = name.trimmed();
    // A name is a plain file name; anything that walks folders is not a sound of ours.
    if (plain.isEmpty() || plain.contains(QLatin1Char('/')) || plain.contains(QLatin1Char('\\')))
        return {};
    const QString exact = kSoundFolder + QLatin1Char('/') + plain;
    if (QFileInfo(exact).isFile())
        return exact;
    const QStringList entries = QDir(kSoundFolder).entryList(QDir::Files);
    for (const QString& entry : entries)
        if (entry.compare(plain, Qt::CaseInsensitive) == 0)
            return kSoundFolder + QLatin1Char('/') + entry;
    return {};
}

QSoundEffect::Status SoundEffectPlayer::status(const QString& name) const
{
    const QSoundEffect* effect = effects_.value(resourcePath(name));
    return effect ? effect->status() : QSoundEffect::Null;
}

void SoundEffectPlayer::play(const QString& name)
{
    const QString path = resourcePath(name);
    if (path.isEmpty())
        return;
    QSoundEffect*& effect = effects_[path];
    if (!effect) {
        effect = new QSoundEffect(this);
        effect->setSource(QUrl(QStringLiteral("qrc") + path));
    }
    // An effect still loading starts as soon as it is ready.
    effect->play();
}

} // namespace rt
