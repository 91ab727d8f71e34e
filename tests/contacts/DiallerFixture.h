#pragma once
// The dialler's test bench: a data folder with the one CONFIG record, a clock the test sets,
// the dialling window's timer held so that each step is one timer event the test posts, and
// the messages the dialler shows, in order.

#include "contacts/Contacts.h"
#include "contacts/Dialler.h"
#include "data/Catalogue.h"
#include "data/Globals.h"
#include "runtime/ui/MessageWindow.h"
#include "runtime/ui/Window.h"
#include "runtime/ui/testing/ScriptedUser.h"
#include "runtime/values/Dates.h"
#include "shared/TempDataFolder.h"
#include "shared/procedure/HeldFiles.h"

#include <QStringList>
#include <array>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace testing_contacts {

using rt::testing::ScriptedUser;
using rt::testing::WindowDriver;

inline const QString kChoiceWindow = QStringLiteral("DIAL_$WINDOW");
inline const QString kDialWindow = QStringLiteral("DIAL__$WINDOW");
inline const QString kConfigForm = QStringLiteral("UPDATECONFIG$FORMWINDOW");
inline const QString kMessageBox = QLatin1String(rt::kMessageBoxName);

// The second line of the dialling window.
inline constexpr int kCountdownLine = 2;

// What DIAL_ is given.
struct Numbers {
    std::array<QString, 3> numbers;
    std::array<QString, 3> labels;
    QString prefix;
};

class DiallerFixture : public testing_shared::TempDataFolder {
protected:
    void SetUp() override
    {
        TempDataFolder::SetUp();
        messages.clear();
        result = 99;
        contacts::setDialTimerForTesting(0);
        // Every reading moves the clock on by a hundredth, so the hang-up's one-second wait
        // runs out by itself.
        rt::setClockForTesting([this] { return now++; });
    }
    void TearDown() override
    {
        rt::setClockForTesting({});
        contacts::setDialTimerForTesting(10);
        TempDataFolder::TearDown();
    }

    // The one CONFIG record, written over the one there is.
    void storeConfig(const QString& port, int ringTime)
    {
        ASSERT_TRUE(data::CONFIG.create());
        ASSERT_TRUE(data::CONFIG.open());
        data::CONFIG.setOrder();
        const bool exists = data::CONFIG.next();
        data::CON_COMMPORT.set(port);
        data::CON_DIALTIME.set(ringTime);
        ASSERT_TRUE(exists ? data::CONFIG.rewrite() : data::CONFIG.add());
        ASSERT_TRUE(data::CONFIG.close());
    }

    // The stored record, as "port/ring time".
    QString storedConfig()
    {
        EXPECT_TRUE(data::CONFIG.open());
        data::CONFIG.setOrder();
        const std::int64_t records = data::CONFIG.records();
        QString stored = QStringLiteral("records: %1").arg(records);
        if (records == 1 && data::CONFIG.next())
            stored = data::CON_COMMPORT.clippedText() + u'/' + QString::number(data::CON_DIALTIME.integer());
        data::CONFIG.close();
        return stored;
    }

    // DIAL_ called as the contact screens call it: on the main menu's thread, which holds
    // CONFIG with its record in the buffer (unless `holdConfig` is false).
    void dial(const Numbers& n, const ScriptedUser::Script& script, bool holdConfig = true)
    {
        ScriptedUser::run(
            [&] {
                shared::HeldFiles held;
                if (holdConfig) {
                    held.acquire(data::CONFIG);
                    data::CONFIG.setOrder();
                    data::CONFIG.next();
                    if (onConfigRead)
                        onConfigRead();
                }
                result = contacts::DIAL_(n.numbers[0], n.numbers[1], n.numbers[2], n.labels[0], n.labels[1],
                    n.labels[2], n.prefix, QString());
            },
            script);
    }

    // One step of the dialling window, and whatever messages it showed, each answered OK.
    void tick(ScriptedUser& user)
    {
        user.window(kDialWindow).window().post(rt::EventKind::Timer);
        answerMessages(user);
    }

    void answerMessages(ScriptedUser& user)
    {
        while (user.isOpen(kMessageBox)) {
            rt::testing::MessageDriver box = user.message();
            EXPECT_EQ(box.caption(), QStringLiteral("Problem with Dialer"));
            EXPECT_EQ(box.icon(), rt::MessageIcon::Information);
            EXPECT_EQ(box.buttons(), rt::ButtonOk);
            messages << box.text();
            box.answer(rt::ButtonOk);
        }
    }

    // Steps the dialling window until it has closed.
    void tickToTheEnd(ScriptedUser& user)
    {
        for (int steps = 0; user.isOpen(kDialWindow); ++steps) {
            ASSERT_LT(steps, 20) << "the dialler never finished";
            tick(user);
        }
    }

    static QString countdown(WindowDriver& w) { return w.contents(kCountdownLine).trimmed(); }

    rt::TimeValue now = rt::timeFromHms(10, 0);
    std::function<void()> onConfigRead;
    std::uint8_t result = 99;
    QStringList messages;
};

} // namespace testing_contacts
