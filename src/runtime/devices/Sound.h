#pragma once
// Sounds played by name ("Click.WAV"): each request starts playing and returns at once.
// Every request goes through one replaceable handler, so that tests can record them
// instead of playing.

#include <QString>
#include <functional>

namespace rt {

using SoundHandler = std::function<void(const QString& name)>;

// Starts playing the named sound without waiting for it. A name the program has no
// sound for plays nothing and reports nothing.
void playSound(const QString& name);

// Installs a handler and returns the previous one; an empty handler restores the
// real player.
SoundHandler setSoundHandler(SoundHandler handler);

} // namespace rt
