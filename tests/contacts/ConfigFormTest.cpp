// The modem configuration form over the one CONFIG record: it always changes that record,
// saves only a change, refuses a ring time the byte cannot hold, and leaves the buffer the
// dialler uses as it was when the user does not save.
#include "DiallerFixture.h"

#include "runtime/storage/ErrorState.h"
#include "runtime/storage/FaultInjection.h"
#include "shared/procedure/RequestCodes.h"

#include <QTest>

namespace {

using namespace testing_contacts;

class ContactsConfigForm : public DiallerFixture {
protected:
    void SetUp() override
    {
        DiallerFixture::SetUp();
        storeConfig(QStringLiteral("COM1"), 30);
    }

    // UPDATECONFIG as the main menu calls it: CONFIG held, its record in the buffer.
    void runForm(std::int32_t request, const ScriptedUser::Script& script)
    {
        ScriptedUser::run(
            [&] {
                shared::HeldFiles held;
                held.acquire(data::CONFIG);
                data::CONFIG.setOrder();
                data::CONFIG.next();
                data::globals().SharedRequest = request;
                contacts::UPDATECONFIG();
                response = data::globals().SharedResponse;
                buffer
                    = data::CON_COMMPORT.clippedText() + u'/' + QString::number(data::CON_DIALTIME.integer());
            },
            script);
    }

    std::int32_t response = -1;
    QString buffer;
};

TEST_F(ContactsConfigForm, WhateverTheRequestItChangesTheOneRecord)
{
    for (std::int32_t request : { shared::NoRequest, shared::InsertRecord, shared::DeleteRecord }) {
        SetUp();
        QString title;
        QStringList shown;
        runForm(request, [&](ScriptedUser& user) {
            WindowDriver w = user.window(kConfigForm);
            title = w.title();
            shown << w.contents("COMMPORT:").trimmed() << w.contents("DIALTIME:").trimmed();
            w.type("COMMPORT:", QStringLiteral("USB0"));
            w.type("DIALTIME:", QStringLiteral("45"));
            w.press("&OK");
        });
        EXPECT_EQ(title, QStringLiteral("Changing a Config Record")) << request;
        EXPECT_EQ(shown, QStringList({ "COM1", "30" })) << request;
        EXPECT_EQ(storedConfig(), QStringLiteral("USB0/45")) << request;
        EXPECT_EQ(buffer, QStringLiteral("USB0/45")) << request;
        EXPECT_EQ(response, shared::Completed) << request;
        TearDown();
    }
}

// The caret is in the port's entry as the window opens: keys typed at once fill it.
TEST_F(ContactsConfigForm, KeysTypedAtOnceGoIntoThePort)
{
    runForm(shared::ChangeRecord, [&](ScriptedUser& user) {
        WindowDriver w = user.window(kConfigForm);
        QWidget* focused = w.window().widget(w.window().focus());
        ASSERT_TRUE(focused);
        QTest::keyClick(focused, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(focused, QStringLiteral("USB1"));
        w.press("&OK");
    });
    EXPECT_EQ(storedConfig(), QStringLiteral("USB1/30"));
}

// Neither Cancel nor the close box asks anything; the edit is gone from file and buffer.
TEST_F(ContactsConfigForm, AnEditNotSavedLeavesFileAndBufferAsTheyWere)
{
    for (bool closeBox : { false, true }) {
        SetUp();
        runForm(shared::ChangeRecord, [&](ScriptedUser& user) {
            WindowDriver w = user.window(kConfigForm);
            w.type("COMMPORT:", QStringLiteral("COM2"));
            w.type("DIALTIME:", QStringLiteral("5"));
            if (closeBox)
                w.close();
            else
                w.press("&Cancel");
            EXPECT_FALSE(user.isOpen(kMessageBox)) << closeBox;
        });
        EXPECT_EQ(storedConfig(), QStringLiteral("COM1/30")) << closeBox;
        EXPECT_EQ(buffer, QStringLiteral("COM1/30")) << closeBox;
        EXPECT_EQ(response, shared::Cancelled) << closeBox;
        TearDown();
    }
}

TEST_F(ContactsConfigForm, ARingTimeAboveWhatTheByteHoldsIsRefused)
{
    QString afterRefusal;
    int focusAfterRefusal = 0;
    int dialTimeEntry = 0;
    runForm(shared::ChangeRecord, [&](ScriptedUser& user) {
        WindowDriver w = user.window(kConfigForm);
        dialTimeEntry = w.control("DIALTIME:");
        w.type("DIALTIME:", QStringLiteral("300"));
        afterRefusal = w.contents("DIALTIME:").trimmed();
        focusAfterRefusal = w.window().focus();
        w.type("DIALTIME:", QStringLiteral("255"));
        w.press("&OK");
    });
    EXPECT_EQ(afterRefusal, QStringLiteral("30"));
    EXPECT_EQ(focusAfterRefusal, dialTimeEntry);
    EXPECT_EQ(storedConfig(), QStringLiteral("COM1/255"));
}

// OK on an unchanged record writes nothing: a file that would refuse the write never hears
// of it.
TEST_F(ContactsConfigForm, OkWithoutAChangeWritesNothing)
{
    runForm(shared::ChangeRecord, [&](ScriptedUser& user) {
        WindowDriver w = user.window(kConfigForm);
        rt::injectFault(QStringLiteral("CONFIG.TPS"), rt::FaultPoint::Write, rt::AccessDenied);
        w.press("&OK");
        EXPECT_FALSE(user.isOpen(kMessageBox));
    });
    EXPECT_EQ(response, shared::Completed);
    EXPECT_EQ(storedConfig(), QStringLiteral("COM1/30"));
}

} // namespace
