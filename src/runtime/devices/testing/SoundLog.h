#pragma once
// Test stand-in for the sound player: while it lives, sounds are recorded by name, in
// the order asked for, instead of played.

#include "runtime/devices/Sound.h"

#include <QStringList>

namespace rt::testing {

class SoundLog {
public:
    SoundLog();
    ~SoundLog();
    SoundLog(const SoundLog&) = delete;
    SoundLog& operator=(const SoundLog&) = delete;

    const QStringList& played() const { return played_; }
    void clear() { played_.clear(); }

private:
    QStringList played_;
    SoundHandler previous_;
};

} // namespace rt::testing
