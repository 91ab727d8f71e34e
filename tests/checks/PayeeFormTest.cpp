// The payee form called as the payee list calls it: its mode line, a failed add, two stations
// changing one payee, and a resize.
#include "PayeeFixture.h"

#include "runtime/storage/ErrorState.h"
#include "runtime/storage/FaultInjection.h"
#include "runtime/storage/KeyCollation.h"
#include "runtime/ui/Window.h"
#include "runtime/ui/WindowImpl.h"
#include "shared/procedure/HeldFiles.h"

#include <QLineEdit>
#include <sqlite3.h>

namespace {

using namespace testing_checks;

class ChecksPayeeForm : public PayeeFixture {
protected:
    // The payee named `current` in the buffer (none for an insert), the file held.
    void runForm(std::int32_t request, const QString& current, const ScriptedUser::Script& script)
    {
        ScriptedUser::run(
            [&] {
                shared::HeldFiles held;
                held.acquire(data::PAYEE);
                data::PAYEE.clear();
                if (!current.isEmpty()) {
                    data::PAY_PAYTO.set(current);
                    data::PAYEE.watch();
                    ASSERT_TRUE(data::PAYEE.get(data::PAY_KEYPAYTO));
                }
                data::globals().SharedRequest = request;
                checks::UPDATEPAYEE();
                response = data::globals().SharedResponse;
                held.releaseAll();
            },
            script);
    }

    // Another station rewrites the payee's address behind the form's back.
    void changeElsewhere(const char* payTo, const char* address)
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(data::PAYEE.path().toUtf8().constData(), &db), SQLITE_OK);
        rt::registerKeyCollation(db);
        sqlite3_stmt* st = nullptr;
        ASSERT_EQ(
            sqlite3_prepare_v2(db, "UPDATE PAYEE SET ADDRESS = ?1, version = version + 1 WHERE PAYTO = ?2",
                -1, &st, nullptr),
            SQLITE_OK);
        sqlite3_bind_text(st, 1, address, -1, SQLITE_STATIC);
        sqlite3_bind_text(st, 2, payTo, -1, SQLITE_STATIC);
        EXPECT_EQ(sqlite3_step(st), SQLITE_DONE);
        sqlite3_finalize(st);
        sqlite3_close(db);
    }

    static QString answer(ScriptedUser& user, int button)
    {
        auto box = user.message();
        const QString text = box.caption() + QStringLiteral(": ") + box.text();
        box.answer(button);
        return text;
    }
};

TEST_F(ChecksPayeeForm, TheModeLineSaysWhatOkWillDo)
{
    addPayees({ { "Alpha", "" } });
    QStringList lines;
    runForm(shared::InsertRecord, {}, [&](ScriptedUser& user) {
        auto w = user.window(kPayeeForm);
        EXPECT_EQ(w.title(), QStringLiteral("Enter The Pay To Name For Check"));
        lines << w.contents(w.control("OK") - 1).trimmed();
        w.press("Cancel");
    });
    runForm(shared::ChangeRecord, QStringLiteral("Alpha"), [&](ScriptedUser& user) {
        auto w = user.window(kPayeeForm);
        lines << w.contents(w.control("OK") - 1).trimmed();
        w.press("Cancel");
    });
    EXPECT_EQ(lines, QStringList({ "Record will be Added", "Record will be Changed" }));
    EXPECT_EQ(storedPayees(), (std::vector<Payee> { { "Alpha", "" } }));
}

TEST_F(ChecksPayeeForm, AFailedAddIsReportedAndTheFormKeepsTheEntry)
{
    addPayees({});
    QString reported;
    runForm(shared::InsertRecord, {}, [&](ScriptedUser& user) {
        auto w = user.window(kPayeeForm);
        w.type("&Pay To:", QStringLiteral("Mike"));
        rt::injectFault(kPayeeDisk, rt::FaultPoint::Write, rt::AccessDenied);
        w.press("OK");
        reported = answer(user, rt::ButtonOk).section(u':', 0, 0);
        ASSERT_TRUE(user.isOpen(kPayeeForm));
        EXPECT_EQ(w.contents("&Pay To:").trimmed(), QStringLiteral("Mike"));
        w.press("OK");
    });
    EXPECT_EQ(reported, QStringLiteral("Record Insert Error"));
    EXPECT_EQ(response, shared::Completed);
    EXPECT_EQ(storedPayees(), (std::vector<Payee> { { "Mike", "" } }));
}

// Both stations opened the payee; the other one saved first.
TEST_F(ChecksPayeeForm, TwoStationsChangingOnePayeeLoseNeitherChangeSilently)
{
    addPayees({ { "Alpha", "1 Road" } });
    QString reported;
    runForm(shared::ChangeRecord, QStringLiteral("Alpha"), [&](ScriptedUser& user) {
        auto w = user.window(kPayeeForm);
        w.type("City State Zip:", QStringLiteral("Mine"));
        changeElsewhere("Alpha", "Theirs");
        w.press("OK");
        reported = answer(user, rt::ButtonOk);
        ASSERT_TRUE(user.isOpen(kPayeeForm));
        EXPECT_EQ(w.contents("Address:").trimmed(), QStringLiteral("Theirs")) << "the other version shows";
        w.type("Address:", QStringLiteral("Both"));
        w.press("OK");
    });
    EXPECT_EQ(
        reported, QStringLiteral("Update Operation Error: This record was changed by another station."));
    EXPECT_EQ(response, shared::Completed);
    EXPECT_EQ(storedPayees(), (std::vector<Payee> { { "Alpha", "Both" } }));
}

// Resizing the payee form redisplays nothing: text typed but not yet accepted stays.
TEST_F(ChecksPayeeForm, ResizingKeepsTextNotYetAccepted)
{
    addPayees({ { "Alpha", "" } });
    QString shown;
    runForm(shared::ChangeRecord, QStringLiteral("Alpha"), [&](ScriptedUser& user) {
        auto w = user.window(kPayeeForm);
        const int payTo = w.control("&Pay To:"); // the entry the prompt labels
        QWidget* entry = w.window().widget(payTo);
        auto* edit = qobject_cast<QLineEdit*>(entry);
        if (!edit && entry)
            edit = entry->findChild<QLineEdit*>();
        if (edit)
            edit->setText(QStringLiteral("Half typed"));
        w.window().impl().post(rt::Event { rt::EventKind::Sized, 0 });
        user.settle();
        shown = w.contents(payTo).trimmed();
        w.press("Cancel");
        if (user.isOpen(kPayeeForm))
            answer(user, rt::ButtonNo);
    });
    EXPECT_EQ(shown, QStringLiteral("Half typed"));
    EXPECT_EQ(storedPayees(), (std::vector<Payee> { { "Alpha", "" } }));
}

} // namespace
