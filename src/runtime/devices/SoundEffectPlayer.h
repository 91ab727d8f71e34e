#pragma once
// The real sound player: WAV files from the program's resources (":/sounds/"), played
// through QtMultimedia. Sounds are looked up the way the original file system found
// them, without regard to case; nothing is ever read from the data folder.

#include <QHash>
#include <QObject>
#include <QSoundEffect>
#include <QString>

namespace rt {

class SoundEffectPlayer : public QObject {
public:
    // The player of the running application, created on first use and gone with the
    // application; nullptr while no application runs.
    static SoundEffectPlayer* instance();

    // Starts the sound and returns; plays nothing when there is no such sound.
    void play(const QString& name);

    // How far the named sound got: Null when never played or missing, then Loading,
    // Ready or Error.
    QSoundEffect::Status status(const QString& name) const;

    // The resource path of the named sound, or "" when the program has none.
    static QString resourcePath(const QString& name);

private:
    SoundEffectPlayer() = default;
    QHash<QString, QSoundEffect*> effects_; // by resource path, children of this
};

} // namespace rt
