// UPDATEGENEALOGY through the scripted user: saving, the close question, the level's picture,
// another station's change, and the up-line list beside the form.
#include "genealogy/Genealogy.h"

#include "GenealogyFixture.h"
#include "runtime/storage/ErrorState.h"
#include "runtime/storage/FaultInjection.h"
#include "runtime/storage/KeyCollation.h"
#include "runtime/ui/MessageBox.h"
#include "runtime/ui/Window.h"

#include <QTest>
#include <sqlite3.h>

namespace {

using namespace testing_genealogy;

const QString kForm = QStringLiteral("UPDATEGENEALOGY$FORMWINDOW");
const QString kUpline = QStringLiteral("BROWSEUPLINE$BROWSEWINDOW");
enum { FirstName = 2, LastName = 3, Sponsor = 6, Level = 7 };

class GenealogyForm : public GenealogyFixture {
protected:
    void SetUp() override
    {
        GenealogyFixture::SetUp();
        addMembers(organisation());
    }

    // The form on Bob, read back under watch as the genealogy list leaves him.
    void changeBob(const ScriptedUser::Script& script)
    {
        run(
            [&] {
                shared::HeldFiles held;
                held.acquire(data::MAIL);
                data::MAIL.watch();
                ASSERT_TRUE(data::MAIL.get(numberOf("Bob")));
                genealogy::UPDATEGENEALOGY();
                held.releaseAll();
            },
            shared::ChangeRecord, script);
    }

    QString bob() { return stored().at(1); }
};

TEST_F(GenealogyForm, OkOnAnUnchangedContactWritesNothing)
{
    changeBob([](ScriptedUser& user) {
        WindowDriver w = user.window(kForm);
        EXPECT_EQ(w.title(), QStringLiteral("Update Genealogy"));
        EXPECT_EQ(w.contents(Sponsor).trimmed(), QStringLiteral("Ann"));
        // Any write would fail and say so.
        rt::injectFault(data::MAIL.diskName(), rt::FaultPoint::Write, rt::AccessDenied);
        rt::injectFault(data::MAIL.diskName(), rt::FaultPoint::Lock, rt::AccessDenied);
        w.press(QStringLiteral("OK"));
        EXPECT_FALSE(user.isOpen(kForm));
    });
    EXPECT_EQ(response, shared::Completed);
    EXPECT_EQ(rt::takeFault(data::MAIL.diskName(), rt::FaultPoint::Write), rt::AccessDenied);
}

struct CloseCase {
    const char* name;
    int answer;
    bool staysOpen;
    QString stored;
    int response;
};

void PrintTo(const CloseCase& c, std::ostream* os)
{
    *os << c.name;
}

class GenealogyFormClose : public GenealogyForm, public ::testing::WithParamInterface<CloseCase> { };

TEST_P(GenealogyFormClose, AnswersToTheSaveQuestion)
{
    const CloseCase& c = GetParam();
    changeBob([&](ScriptedUser& user) {
        WindowDriver w = user.window(kForm);
        w.type(Sponsor, QStringLiteral("Cal"));
        w.press(QStringLiteral("Cancel"));
        rt::testing::MessageDriver m = user.message();
        EXPECT_EQ(m.text(), QStringLiteral("Do you want to save the changes to this record?"));
        m.answer(c.answer);
        user.settle();
        EXPECT_EQ(user.isOpen(kForm), c.staysOpen);
        if (c.staysOpen) {
            w.type(Sponsor, QStringLiteral("Ann"));
            w.press(QStringLiteral("Cancel")); // nothing changed now: no question
        }
    });
    EXPECT_EQ(bob(), c.stored);
    EXPECT_EQ(response, c.response);
}

INSTANTIATE_TEST_SUITE_P(Answers, GenealogyFormClose,
    ::testing::Values(CloseCase { "YesSaves", rt::ButtonYes, false, "Bob Brown Cal 2", shared::Completed },
        CloseCase { "NoDrops", rt::ButtonNo, false, "Bob Brown Ann 2", shared::Cancelled },
        CloseCase { "CancelStays", rt::ButtonCancel, true, "Bob Brown Ann 2", shared::Cancelled }),
    [](const auto& info) { return std::string(info.param.name); });

// The level takes two digits and nothing else, typed key by key: a letter is refused when the
// form saves, a third digit cannot be typed.
TEST_F(GenealogyForm, TheLevelRefusesALetterAndAThirdDigit)
{
    changeBob([](ScriptedUser& user) {
        WindowDriver w = user.window(kForm);
        QWidget* level = w.window().widget(Level);
        auto typeLevel = [&](const QString& keys) {
            level->setFocus();
            QTest::keyClick(level, Qt::Key_A, Qt::ControlModifier); // select what is there
            QTest::keyClicks(level, keys);
            user.settle();
        };
        typeLevel(QStringLiteral("a"));
        w.press(QStringLiteral("OK"));
        ASSERT_TRUE(user.isOpen(kForm)); // refused: the focus is back on it
        EXPECT_EQ(w.focusWidget(), level);
        typeLevel(QStringLiteral("100"));
        EXPECT_EQ(w.contents(Level).trimmed(), QStringLiteral("10"));
        w.press(QStringLiteral("OK"));
    });
    EXPECT_EQ(bob(), QStringLiteral("Bob Brown Ann 10"));
}

// Another station changed Bob while the form was open: the save shows their version and stays.
TEST_F(GenealogyForm, AnotherStationsChangeIsShownAndTheFormStays)
{
    const rt::RecordNumber n = numberOf("Bob");
    changeBob([&](ScriptedUser& user) {
        WindowDriver w = user.window(kForm);
        w.type(Level, QStringLiteral("7"));
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(data::MAIL.path().toUtf8().constData(), &db), SQLITE_OK);
        rt::registerKeyCollation(db);
        const QByteArray sql
            = QStringLiteral("UPDATE MAIL SET SPONSOR = 'Dee', version = version + 1 WHERE recno = %1").arg(n).toUtf8();
        EXPECT_EQ(sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
        w.press(QStringLiteral("OK"));
        user.message().answer(rt::ButtonOk);
        ASSERT_TRUE(user.isOpen(kForm));
        EXPECT_EQ(w.contents(Sponsor).trimmed(), QStringLiteral("Dee"));
        EXPECT_EQ(w.contents(Level).trimmed(), QStringLiteral("2")) << w.contents(Level).toStdString();
        w.press(QStringLiteral("OK")); // their version, written back as it is shown
    });
    EXPECT_EQ(bob(), QStringLiteral("Bob Brown Dee 2"));
    EXPECT_EQ(response, shared::Completed);
}

// The up-line list opens beside the form, every contact by last name; its keys change nothing.
TEST_F(GenealogyForm, TheUplineListBesideTheFormChangesNothing)
{
    const QStringList before = stored();
    changeBob([](ScriptedUser& user) {
        WindowDriver w = user.window(kForm);
        w.press(QStringLiteral("Upline"));
        WindowDriver up = user.window(kUpline);
        EXPECT_EQ(up.title(), QStringLiteral("UpLine Records"));
        EXPECT_EQ(column(up, 1, 0).mid(0, 3), (QStringList { "Adams", "Brown", "Clark" }));
        EXPECT_EQ(row(up, 1, 1).value(2), QStringLiteral("1"));
        up.type(QStringLiteral("Enter Last Name:"), QStringLiteral("ev"));
        EXPECT_EQ(row(up, 1, up.window().choice(1)).value(0), QStringLiteral("Evans"));
        const int shown = up.window().rowCount(1);
        QWidget* rows = up.window().widget(1)->focusProxy();
        rows->setFocus();
        for (int key : { int(Qt::Key_Insert), int(Qt::Key_Delete) })
            QTest::keyClick(rows, Qt::Key(key));
        QTest::keyClick(rows, Qt::Key_Return, Qt::ControlModifier);
        user.settle();
        EXPECT_EQ(up.window().rowCount(1), shown);
        EXPECT_EQ(row(up, 1, up.window().choice(1)).value(0), QStringLiteral("Evans"));
        // The form stays usable beside it.
        w.type(Level, QStringLiteral("3"));
        w.press(QStringLiteral("OK"));
        up.press(QStringLiteral("Close"));
    });
    QStringList after = before;
    after[1] = QStringLiteral("Bob Brown Ann 3");
    EXPECT_EQ(stored(), after);
}

} // namespace
