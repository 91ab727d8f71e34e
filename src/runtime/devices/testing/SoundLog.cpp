#include "runtime/devices/testing/SoundLog.h"

namespace rt::testing {

SoundLog::SoundLog()
    : previous_(setSoundHandler([this](const QString& name) { played_ << name; }))
{
}

SoundLog::~SoundLog()
{
    setSoundHandler(std::move(previous_));
}

} // namespace rt::testing
