// The list frame driven by a scripted user over the contact file: the empty list, filling
// and locating, typing on the list, tabs, page moves, the thumb, select mode and the record
// form calls.
#include "shared/lists/ListFixture.h"

#include "runtime/expr/Bindings.h"
#include "runtime/storage/ErrorState.h"
#include "runtime/storage/FaultInjection.h"
#include "runtime/storage/KeyCollation.h"
#include "runtime/ui/MessageWindow.h"
#include "runtime/ui/WindowImpl.h"
#include "shared/procedure/RequestCodes.h"

#include <QAction>
#include <QMenu>
#include <sqlite3.h>

namespace {

using rt::testing::ScriptedUser;
using rt::testing::WindowDriver;
using namespace testing_shared;

class SharedList : public ListFixture { };

// The popup's items as the menu shows them, "~" before a greyed one; the menu is dismissed.
QStringList popupItems(ScriptedUser& user, WindowDriver& w)
{
    w.window().impl().post(rt::Event { rt::EventKind::NewSelection, TestList, rt::KeyMouseRight });
    user.settle();
    QStringList items;
    QMenu* menu = w.window().impl().popupMenu;
    if (!menu)
        return items;
    for (QAction* a : menu->actions())
        if (!a->isSeparator())
            items << (a->isEnabled() ? QString() : QStringLiteral("~")) + a->text();
    menu->hide();
    user.settle();
    return items;
}

TEST_F(SharedList, AnEmptyFileDisablesWhatNeedsARow)
{
    runList([&](ScriptedUser& user, WindowDriver& w) {
        EXPECT_EQ(w.window().rowCount(TestList), 0);
        EXPECT_FALSE(w.isEnabled(FirstNameLocator));
        for (int c : { OpenButton, DeleteButton, TagButton, UntagButton, TagAllButton, UntagAllButton,
                 NextTagButton, PrevTagButton })
            EXPECT_FALSE(w.isEnabled(c)) << c;
        EXPECT_TRUE(w.isEnabled(AddButton));
        EXPECT_TRUE(w.isEnabled(ShowTaggedButton));
        EXPECT_EQ(popupItems(user, w), QStringList({ "&Add", "~&Open", "~&Delete" }));
        w.key(TestList, Qt::Key_Insert);
        w.press("&Add");
        w.press("Close");
    });
    ASSERT_EQ(formCalls.size(), 2u);
    EXPECT_EQ(formCalls[0].request, shared::InsertRecord);
    EXPECT_EQ(formCalls[1].request, shared::InsertRecord);
    EXPECT_EQ(response, shared::Cancelled);
}

TEST_F(SharedList, OpensAtTheFirstRecordWithAFullPage)
{
    addNumberedContacts(60);
    runList([&](ScriptedUser& user, WindowDriver& w) {
        const int fit = rowsThatFit(w);
        ASSERT_GT(fit, 3);
        EXPECT_EQ(w.window().rowCount(TestList), fit);
        EXPECT_EQ(column(w, 1).front(), QStringLiteral("Name001"));
        EXPECT_EQ(w.window().choice(TestList), 1);
        EXPECT_EQ(popupItems(user, w), QStringList({ "&Add", "&Open", "&Delete" }));
        w.press("Close");
    });
    // Close leaves the highlighted contact, read again whole, in the buffer.
    EXPECT_EQ(bufferFirst, QStringLiteral("Name001"));
    EXPECT_EQ(bufferAddress, QStringLiteral("Street 1"));
}

TEST_F(SharedList, ALocatorNearTheEndStillShowsAFullPage)
{
    addNumberedContacts(60);
    runList([&](ScriptedUser&, WindowDriver& w) {
        const int fit = rowsThatFit(w);
        w.type(FirstNameLocator, QStringLiteral("Name058"));
        EXPECT_EQ(w.window().rowCount(TestList), fit);
        EXPECT_EQ(highlighted(w), QStringLiteral("Name058"));
        EXPECT_EQ(column(w, 1).back(), QStringLiteral("Name060"));
        // The entry shows what was typed.
        EXPECT_EQ(w.contents(FirstNameLocator).trimmed(), QStringLiteral("Name058"));

        // After the last key value: the last page, its last row highlighted.
        w.type(FirstNameLocator, QStringLiteral("Zed"));
        EXPECT_EQ(w.window().rowCount(TestList), fit);
        EXPECT_EQ(highlighted(w), QStringLiteral("Name060"));
        EXPECT_EQ(w.window().choice(TestList), fit);
        w.press("Close");
    });
}

TEST_F(SharedList, TypingOnTheListLocatesAndKeepsThirtyCharacters)
{
    addNumberedContacts(40);
    runList([&](ScriptedUser&, WindowDriver& w) {
        w.key(TestList, Qt::Key_Backspace); // nothing typed yet: nothing happens
        EXPECT_EQ(highlighted(w), QStringLiteral("Name001"));
        for (const char* ch : { "n", "a", "m", "e", "0", "2" })
            w.key(TestList, Qt::Key_A, QString::fromLatin1(ch));
        EXPECT_EQ(highlighted(w), QStringLiteral("Name020"));
        w.key(TestList, Qt::Key_Backspace);
        w.key(TestList, Qt::Key_3, QStringLiteral("3"));
        EXPECT_EQ(highlighted(w), QStringLiteral("Name030"));
        EXPECT_EQ(running->locatorText(), QStringLiteral("name03"));

        for (int i = 0; i < 30; ++i)
            w.key(TestList, Qt::Key_Z, QStringLiteral("z"));
        EXPECT_EQ(running->locatorText(), QStringLiteral("name03") + QString(24, u'z'));
        // A move ends the typed locator.
        w.key(TestList, Qt::Key_Up);
        EXPECT_EQ(running->locatorText(), QString());
        w.press("Close");
    });
}

TEST_F(SharedList, ABlankLocatorDoesNothing)
{
    addNumberedContacts(40);
    runList([&](ScriptedUser&, WindowDriver& w) {
        w.key(TestList, Qt::Key_PageDown);
        const QString before = highlighted(w);
        w.type(FirstNameLocator, QString());
        EXPECT_EQ(highlighted(w), before);
        w.press("Close");
    });
}

TEST_F(SharedList, ChangingTheTabKeepsTheHighlightedRecord)
{
    addNumberedContacts(60);
    runList([&](ScriptedUser&, WindowDriver& w) {
        w.pickRow(TestList, 3);
        EXPECT_EQ(highlighted(w), QStringLiteral("Name003"));
        w.choose(TestSheet, QStringLiteral("Last Name"));
        EXPECT_EQ(running->listOrder(), 1);
        EXPECT_EQ(highlighted(w), QStringLiteral("Name003"));
        EXPECT_EQ(highlighted(w, 2), QStringLiteral("Last058"));
        EXPECT_EQ(w.window().rowCount(TestList), rowsThatFit(w));
        EXPECT_TRUE(w.isEnabled(LastNameLocator));
        w.press("Close");
    });
}

TEST_F(SharedList, PagingStopsAtTheEnds)
{
    addNumberedContacts(30);
    runList([&](ScriptedUser&, WindowDriver& w) {
        const int fit = rowsThatFit(w);
        ASSERT_LT(fit, 30);
        w.pickRow(TestList, 2);
        w.key(TestList, Qt::Key_PageDown);
        EXPECT_EQ(column(w, 1).front(), QStringLiteral("Name%1").arg(1 + fit, 3, 10, QLatin1Char('0')));
        for (int i = 0; i < 5; ++i)
            w.key(TestList, Qt::Key_PageDown);
        EXPECT_EQ(column(w, 1).back(), QStringLiteral("Name030"));
        EXPECT_EQ(w.window().choice(TestList), fit);

        w.key(TestList, Qt::Key_Home);
        EXPECT_EQ(highlighted(w), QStringLiteral("Name001"));
        w.pickRow(TestList, 3);
        w.key(TestList, Qt::Key_PageUp);
        EXPECT_EQ(w.window().choice(TestList), 1);
        EXPECT_EQ(column(w, 1).front(), QStringLiteral("Name001"));

        // Row moves at the page's edge shift the page by one.
        w.key(TestList, Qt::Key_End);
        EXPECT_EQ(highlighted(w), QStringLiteral("Name030"));
        w.key(TestList, Qt::Key_Down);
        EXPECT_EQ(highlighted(w), QStringLiteral("Name030"));
        w.pickRow(TestList, 1);
        const QString top = highlighted(w);
        w.key(TestList, Qt::Key_Up);
        EXPECT_EQ(column(w, 1).front(), QStringLiteral("Name%1").arg(30 - fit, 3, 10, QLatin1Char('0')));
        EXPECT_NE(highlighted(w), top);
        w.press("Close");
    });
}

struct ThumbCase {
    const char* name;
    int thumb;
    const char* firstShown;
};

class SharedListThumb : public ListFixture, public ::testing::WithParamInterface<ThumbCase> { };

TEST_P(SharedListThumb, ReleasedThumbMovesTheList)
{
    const ThumbCase c = GetParam();
    std::vector<Contact> contacts;
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        for (int i = 1; i <= 4; ++i)
            contacts.push_back(
                { QStringLiteral("%1name%2").arg(QChar(letter)).arg(i), QStringLiteral("L"), {} });
    addContacts(contacts);
    runList([&](ScriptedUser& user, WindowDriver& w) {
        w.key(TestList, Qt::Key_PageDown);
        w.window().setThumb(TestList, c.thumb);
        w.window().post(rt::EventKind::ThumbReleased, TestList);
        user.settle();
        if (c.thumb >= 100)
            EXPECT_EQ(column(w, 1).back(), QString::fromLatin1(c.firstShown));
        else
            EXPECT_EQ(highlighted(w), QString::fromLatin1(c.firstShown));
        w.press("Close");
    });
}

INSTANTIATE_TEST_SUITE_P(Positions, SharedListThumb,
    ::testing::Values(ThumbCase { "AtZeroTheFirstPage", 0, "Aname1" },
        ThumbCase { "AtOneTheFirstPage", 1, "Aname1" }, ThumbCase { "AtAHundredTheLastPage", 100, "Zname4" },
        // Stop 50 of "ANAM".."ZNAM" is "M\u00C5\u00D2\u00C2": letters past Z sort after every M name.
        ThumbCase { "InTheMiddleAtItsStop", 50, "Nname1" }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SharedList, TheFirstNameStopsSpanTheFirstAndLastNames)
{
    addContacts({ { "ADAMS", "1", {} }, { "ADELE", "2", {} }, { "ADKINS", "3", {} } });
    runList([&](ScriptedUser&, WindowDriver& w) {
        const shared::ThumbStopTable& stops = running->thumbStops();
        ASSERT_FALSE(stops.empty());
        EXPECT_EQ(std::get<QString>(stops.stop(1)).trimmed(), QStringLiteral("ADAMS"));
        EXPECT_EQ(std::get<QString>(stops.stop(100)).trimmed(), QStringLiteral("ADKINS"));
        // The last record highlighted: the thumb stands at the last stop.
        w.pickRow(TestList, 3);
        EXPECT_EQ(running->thumbPosition(), 100);
        // The Last Name order has no stops: its thumb reads 0 while the page is not full.
        w.choose(TestSheet, QStringLiteral("Last Name"));
        w.key(TestList, Qt::Key_Down);
        EXPECT_EQ(running->thumbPosition(), 0);
        w.press("Close");
    });
}

// The stop limits are read again whenever the file may have changed since they were read:
// another station's change and the list's own form's both move them, a refresh without a change
// leaves them, and the buffer stands as the reads of the limits leave it. The First Name order
// takes its limits from its key alone; with a filter it reads them through its view, which
// leaves the first record's fields in the buffer until the new selection copies the row in.
class SharedListStops : public ListFixture, public ::testing::WithParamInterface<bool> { };

TEST_P(SharedListStops, TheLimitsFollowEveryChangeOfTheFile)
{
    const bool throughTheView = GetParam();
    addContacts({ { "ADAMS", "1", {} }, { "ADELE", "2", {} }, { "ADKINS", "3", {} } });
    formAnswer = shared::Completed;
    QString lastNameAfterRefresh;
    runList(
        [&](ScriptedUser& user, WindowDriver& w) {
            // The stops begin and end with the limits' first letters.
            auto limits = [&] {
                const shared::ThumbStopTable& stops = running->thumbStops();
                return stops.empty() ? QStringList()
                                     : QStringList { std::get<QString>(stops.stop(1)).left(3),
                                           std::get<QString>(stops.stop(100)).left(3) };
            };
            auto refresh = [&] {
                w.window().post(rt::EventKind::GainFocus);
                user.settle();
            };
            const QString lastNameLeft = throughTheView ? QStringLiteral("1") : QStringLiteral("3");
            w.pickRow(TestList, 3);
            refresh();
            EXPECT_EQ(limits(), QStringList({ "ADA", "ADK" }));
            EXPECT_EQ(lastNameAfterRefresh, lastNameLeft);
            refresh(); // nothing changed
            EXPECT_EQ(limits(), QStringList({ "ADA", "ADK" }));
            EXPECT_EQ(lastNameAfterRefresh, lastNameLeft);
            EXPECT_EQ(w.contents(LastNameLocator).trimmed(), QStringLiteral("3"));

            // Another station renames the last contact and changes the first one's last name:
            // the row that stays in its place shows its new value too.
            sqlite3* db = nullptr;
            ASSERT_EQ(sqlite3_open(data::MAIL.path().toUtf8().constData(), &db), SQLITE_OK);
            rt::registerKeyCollation(db);
            EXPECT_EQ(sqlite3_exec(db,
                          "UPDATE MAIL SET FIRSTNAME = 'ZED', version = version + 1 WHERE FIRSTNAME = 'ADKINS';"
                          "UPDATE MAIL SET LASTNAME = 'One', version = version + 1 WHERE FIRSTNAME = 'ADAMS'",
                          nullptr, nullptr, nullptr),
                SQLITE_OK);
            sqlite3_close(db);
            refresh();
            EXPECT_EQ(limits(), QStringList({ "ADA", "ZED" }));
            EXPECT_EQ(column(w, 2), QStringList({ "One", "2", "3" }));

            // The list's own form renames the first.
            w.pickRow(TestList, 1);
            formAction = [] {
                data::MAI_FIRSTNAME.set(u"AARON");
                ASSERT_TRUE(data::MAIL.rewrite());
            };
            w.press("&Open");
            EXPECT_EQ(limits(), QStringList({ "AAR", "ZED" }));
            w.press("Close");
        },
        0,
        [&](shared::ListDef& def) {
            if (throughTheView)
                def.orders[0].filter = QStringLiteral("(MAI:LastName <> 'none')");
            def.afterEvent = [&](shared::ListProcedure&, const rt::Event& e) {
                if (e.kind == rt::EventKind::GainFocus)
                    lastNameAfterRefresh = data::MAI_LASTNAME.text().trimmed();
            };
        });
}

INSTANTIATE_TEST_SUITE_P(Reads, SharedListStops, ::testing::Values(false, true),
    [](const auto& info) { return info.param ? "ThroughTheView" : "FromTheKey"; });

// A filter that reads a name from outside the file has its limits read at every refresh: the
// name's value can change while the file does not.
TEST_F(SharedList, TheLimitsOfAFilterOnAVariableAreReadAtEveryRefresh)
{
    addContacts({ { "ADAMS", "1", {} }, { "ADELE", "2", {} }, { "ADKINS", "3", {} } });
    QString skipped = QStringLiteral("none");
    runList(
        [&](ScriptedUser& user, WindowDriver& w) {
            auto lastStop = [&] { return std::get<QString>(running->thumbStops().stop(100)).left(3); };
            EXPECT_EQ(lastStop(), QStringLiteral("ADK"));
            skipped = QStringLiteral("3");
            w.window().post(rt::EventKind::GainFocus);
            user.settle();
            EXPECT_EQ(lastStop(), QStringLiteral("ADE"));
            w.press("Close");
        },
        0,
        [&](shared::ListDef& def) {
            rt::threadBindings().bind(QStringLiteral("GLO:SKIPPED"), [&] { return rt::Value(skipped); });
            def.orders[0].filter = QStringLiteral("(MAI:LastName <> GLO:Skipped)");
        });
}

TEST_F(SharedList, SelectModeLeavesTheChosenRecord)
{
    addNumberedContacts(20);
    runList(
        [&](ScriptedUser&, WindowDriver& w) {
            EXPECT_TRUE(w.isEnabled(SelectButton));
            w.pickRow(TestList, 3);
            w.press("&Select");
        },
        shared::SelectRecord);
    EXPECT_EQ(response, shared::Completed);
    EXPECT_EQ(bufferFirst, QStringLiteral("Name003"));
    EXPECT_EQ(bufferAddress, QStringLiteral("Street 3"));
    EXPECT_TRUE(formCalls.empty());
}

TEST_F(SharedList, SelectModeDoubleClickSelectsAndBrowseModeOpensTheForm)
{
    addNumberedContacts(20);
    runList([&](ScriptedUser&, WindowDriver& w) { w.openRow(TestList, 4); }, shared::SelectRecord);
    EXPECT_EQ(response, shared::Completed);
    EXPECT_EQ(bufferFirst, QStringLiteral("Name004"));

    runList([&](ScriptedUser&, WindowDriver& w) {
        EXPECT_FALSE(w.isEnabled(SelectButton));
        w.openRow(TestList, 4);
        w.press("Close");
    });
    ASSERT_EQ(formCalls.size(), 1u);
    EXPECT_EQ(formCalls[0].request, shared::ChangeRecord);
    EXPECT_EQ(formCalls[0].address, QStringLiteral("Street 4"));
    EXPECT_EQ(response, shared::Cancelled);
}

TEST_F(SharedList, ASavedChangeIsShownAndADeletedRowGoes)
{
    addNumberedContacts(20);
    formAnswer = shared::Completed;
    runList([&](ScriptedUser&, WindowDriver& w) {
        w.pickRow(TestList, 2);
        formAction = [] {
            data::MAI_FIRSTNAME.set(u"Name015b");
            ASSERT_TRUE(data::MAIL.rewrite());
        };
        w.press("&Open");
        EXPECT_EQ(highlighted(w), QStringLiteral("Name015b"));

        formAction = [] { ASSERT_TRUE(data::MAIL.deleteRecord()); };
        w.press("&Delete");
        EXPECT_FALSE(column(w, 1).contains(QStringLiteral("Name015b")));
        EXPECT_EQ(w.window().rowCount(TestList), rowsThatFit(w));
        w.press("Close");
    });
    ASSERT_EQ(formCalls.size(), 2u);
    EXPECT_EQ(formCalls[0].request, shared::ChangeRecord);
    EXPECT_EQ(formCalls[0].first, QStringLiteral("Name002"));
    EXPECT_EQ(formCalls[1].request, shared::DeleteRecord);
    EXPECT_EQ(formCalls[1].first, QStringLiteral("Name015b"));
}

TEST_F(SharedList, AddClearsTheBufferForTheForm)
{
    addNumberedContacts(5);
    runList([&](ScriptedUser&, WindowDriver& w) {
        w.pickRow(TestList, 2);
        w.press("&Add");
        w.press("Close");
    });
    ASSERT_EQ(formCalls.size(), 1u);
    EXPECT_EQ(formCalls[0].first, QString());
    EXPECT_EQ(formCalls[0].address, QString());
}

// A damaged file fails every read that reaches the damage; the user hears of it once, and the
// list closes by itself.
class SharedListReadFault : public ListFixture, public ::testing::WithParamInterface<bool> {
protected:
    void damageTheFile()
    {
        rt::injectFault(QStringLiteral("MAIL.TPS"), rt::FaultPoint::Read, rt::FileSystemError, 100);
    }
};

TEST_P(SharedListReadFault, ShowsOneMessageAndCloses)
{
    const bool whileOpening = GetParam();
    addNumberedContacts(60);
    if (whileOpening)
        damageTheFile();
    QStringList captions;
    runList([&](ScriptedUser& user, WindowDriver& w) {
        if (!whileOpening) {
            damageTheFile();
            w.key(TestList, Qt::Key_End);
        }
        auto box = user.message();
        captions << box.caption();
        EXPECT_EQ(box.text(),
            QStringLiteral("Error: (Injected fault (0)) attempting to access a record from the MAIL file.  "
                           "Returning to previous window."));
        box.answer(rt::ButtonOk);
        while (user.isOpen(QLatin1String(rt::kMessageBoxName))) {
            captions << user.message().caption();
            user.message().answer(rt::ButtonOk);
        }
    });
    EXPECT_EQ(captions, QStringList({ "Record Retrieval Error" }));
    EXPECT_EQ(response, shared::Cancelled);
}

INSTANTIATE_TEST_SUITE_P(Moments, SharedListReadFault, ::testing::Values(true, false),
    [](const auto& info) { return info.param ? "WhileItOpens" : "OnAMove"; });

} // namespace

namespace {

using rt::testing::ScriptedUser;
using rt::testing::WindowDriver;
using namespace testing_shared;

class SharedSimpleList : public ListFixture { };

// The simple kind's typing: the same letter steps through the rows that start with it, then
// starts over at the first.
TEST_F(SharedSimpleList, TheSameLetterStepsThroughItsRows)
{
    addContacts({ { "Anna", "A", {} }, { "Bert", "B", {} }, { "Bob", "C", {} }, { "Cora", "D", {} } });
    runList(
        [&](ScriptedUser&, WindowDriver& w) {
            QStringList seen;
            for (int i = 0; i < 3; ++i) {
                w.key(TestList, Qt::Key_B, QStringLiteral("b"));
                seen << highlighted(w);
            }
            EXPECT_EQ(seen, QStringList({ "Bert", "Bob", "Bert" }));
            w.press("Close");
        },
        0,
        [](shared::ListDef& def) {
            def.kind = shared::ListKind::Simple;
            def.sheet = 0;
            def.orders.resize(1);
            def.orders[0].locator = 0;
            def.orders[0].stops = shared::StopKind::None;
        });
}

} // namespace
