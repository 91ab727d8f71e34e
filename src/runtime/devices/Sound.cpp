#include "runtime/devices/Sound.h"

#include "runtime/devices/SoundEffectPlayer.h"

#include <utility>

namespace rt {

namespace {
SoundHandler& handler()
{
    static SoundHandler h;
    return h;
}
} // namespace

void playSound(const QString& name)
{
    if (handler())
        handler()(name);
    else if (SoundEffectPlayer* player = SoundEffectPlayer::instance())
        player->play(name);
}

SoundHandler setSoundHandler(SoundHandler h)
{
    return std::exchange(handler(), std::move(h));
}

} // namespace rt
