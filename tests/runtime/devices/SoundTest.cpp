#include "runtime/devices/Sound.h"
#include "runtime/devices/SoundEffectPlayer.h"
#include "runtime/devices/testing/SoundLog.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <gtest/gtest.h>

TEST(DevicesSound, LogRecordsRequestsInOrderAndRestoresThePreviousHandler)
{
    rt::testing::SoundLog outer;
    rt::playSound("Click.WAV");
    {
        rt::testing::SoundLog inner;
        rt::playSound("CASH1.WAV");
        rt::playSound("NOSUCH.WAV");
        EXPECT_EQ(inner.played(), QStringList({ "CASH1.WAV", "NOSUCH.WAV" }));
    }
    rt::playSound("OPEN.WAV");
    EXPECT_EQ(outer.played(), QStringList({ "Click.WAV", "OPEN.WAV" }));
}

TEST(DevicesSound, NamesResolveToTheProgramsOwnSounds)
{
    struct Case {
        const char* name;
        const char* path; // "" : no such sound
    };
    const Case cases[] = {
        { "OPEN.WAV", ":/sounds/OPEN.WAV" },
        { "Click.WAV", ":/sounds/Click.WAV" },
        { "CASH1.WAV", ":/sounds/CASH1.WAV" },
        { "BEEP.WAV", ":/sounds/BEEP.WAV" },
        { "click.wav", ":/sounds/Click.WAV" }, // file names never cared about case
        { "Click.WAV ", ":/sounds/Click.WAV" },
        { "MISSING.WAV", "" },
        { "", "" },
        { "../sounds/Click.WAV", "" },
        { "C:\\SOUNDS\\Click.WAV", "" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(rt::SoundEffectPlayer::resourcePath(c.name), QString(c.path)) << c.name;
}

// The real player reads every sound of the program, with or without a sound card; a
// missing one is never even tried.
TEST(DevicesSound, RealPlayerReadsEverySoundAndSkipsMissingOnes)
{
    rt::SoundEffectPlayer* player = rt::SoundEffectPlayer::instance();
    ASSERT_NE(player, nullptr);
    const QStringList names = { "OPEN.WAV", "Click.WAV", "CASH1.WAV", "BEEP.WAV" };
    for (const QString& name : names)
        rt::playSound(name);
    rt::playSound("MISSING.WAV");
    EXPECT_EQ(player->status("MISSING.WAV"), QSoundEffect::Null);

    QDeadlineTimer deadline(30000);
    auto loading = [&] {
        for (const QString& name : names)
            if (player->status(name) == QSoundEffect::Loading)
                return true;
        return false;
    };
    while (loading() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    for (const QString& name : names)
        EXPECT_EQ(player->status(name), QSoundEffect::Ready) << name.toStdString();
}
