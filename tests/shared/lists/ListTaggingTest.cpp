// Tagging in the list frame through the scripted user: the tag buttons and marks, moving
// from tag to tag, showing only the tagged records, and tagging every record.
#include "shared/lists/ListFixture.h"

#include "runtime/ui/testing/ScriptedUser.h"
#include "shared/tags/Tagging.h"

namespace {

using rt::testing::ScriptedUser;
using rt::testing::WindowDriver;
using namespace testing_shared;

class SharedListTags : public ListFixture { };

TEST_F(SharedListTags, TagMarksTheRowAndMovesOn)
{
    addNumberedContacts(20);
    runList([&](ScriptedUser&, WindowDriver& w) {
        w.pickRow(TestList, 2);
        w.press("&Tag");
        EXPECT_EQ(w.window().row(TestList, 2).value(0).trimmed(), QStringLiteral("X"));
        EXPECT_EQ(w.window().choice(TestList), 3);
        w.press("&Tag");
        w.pickRow(TestList, 2);
        w.press("&Untag");
        EXPECT_EQ(column(w, 0).mid(0, 4), QStringList({ "", "", "X", "" }));
        w.press("Close");
    });
    // Contacts are numbered in the order added: Name003 is record 3.
    EXPECT_TRUE(shared::IsTagged(1, 3));
    EXPECT_FALSE(shared::IsTagged(1, 2));
    EXPECT_FALSE(shared::IsTagged(1, 4));
}

TEST_F(SharedListTags, ShowTaggedShowsOnlyTheTaggedAndBack)
{
    addNumberedContacts(60);
    runList([&](ScriptedUser&, WindowDriver& w) {
        for (int row : { 2, 5 }) {
            w.pickRow(TestList, row);
            w.press("&Tag");
        }
        w.type(FirstNameLocator, QStringLiteral("Name050"));
        w.press("&Tag");
        w.press("Sho&w Tagged");
        EXPECT_EQ(w.window().text(ShowTaggedButton), QStringLiteral("Sho&w All"));
        EXPECT_EQ(column(w, 1), QStringList({ "Name002", "Name005", "Name050" }));
        EXPECT_TRUE(running->readsThroughTags());
        // Paging among the tagged rows stays among them.
        w.key(TestList, Qt::Key_PageDown);
        EXPECT_EQ(column(w, 1), QStringList({ "Name002", "Name005", "Name050" }));
        EXPECT_EQ(w.window().choice(TestList), 3);
        w.key(TestList, Qt::Key_Home);
        EXPECT_EQ(highlighted(w), QStringLiteral("Name002"));
        // The other order shows the same records in its own order.
        w.choose(TestSheet, QStringLiteral("Last Name"));
        EXPECT_EQ(column(w, 1), QStringList({ "Name050", "Name005", "Name002" }));

        w.press("Sho&w All");
        EXPECT_EQ(w.window().text(ShowTaggedButton), QStringLiteral("Sho&w Tagged"));
        EXPECT_EQ(w.window().rowCount(TestList), rowsThatFit(w));
        w.press("Close");
    });
}

// Among the tagged rows, read through the tags, the tag buttons still act on the right records.
TEST_F(SharedListTags, TagButtonsWorkAmongTheTaggedRows)
{
    addNumberedContacts(40);
    for (int record : { 4, 9, 30 })
        shared::SetTag_(1, record, QStringLiteral("x"));
    runList([&](ScriptedUser&, WindowDriver& w) {
        w.press("Sho&w Tagged");
        ASSERT_TRUE(running->readsThroughTags());
        w.press("&Next Tag");
        EXPECT_EQ(highlighted(w), QStringLiteral("Name009"));
        w.press("&Untag");
        w.press("Sho&w All");
        w.press("Sho&w Tagged");
        EXPECT_EQ(column(w, 1), QStringList({ "Name004", "Name030" }));
        w.press("Unta&g All");
        EXPECT_EQ(w.window().rowCount(TestList), 0);
        w.press("Close");
    });
    EXPECT_EQ(shared::FirstTaggedPointer(1), 0);
}

// Showing only the tagged rows, the stops span the tagged records: a tag cleared since the
// last refresh moves them at the next, though the contact file itself has not changed.
TEST_F(SharedListTags, TheStopsOfTheTaggedRowsFollowTheTags)
{
    addNumberedContacts(40);
    for (int record : { 4, 9, 30 })
        shared::SetTag_(1, record, QStringLiteral("x"));
    runList([&](ScriptedUser& user, WindowDriver& w) {
        auto lastStop = [&] { return std::get<QString>(running->thumbStops().stop(100)).left(7); };
        auto refresh = [&] {
            w.window().post(rt::EventKind::GainFocus);
            user.settle();
        };
        w.press("Sho&w Tagged"); // the stops stay as they were until the next refresh
        refresh();
        EXPECT_EQ(lastStop(), QStringLiteral("Name030"));
        w.pickRow(TestList, 3);
        w.press("&Untag");
        refresh();
        EXPECT_EQ(lastStop(), QStringLiteral("Name009"));
        w.press("Close");
    });
}

TEST_F(SharedListTags, ShowTaggedWithoutTagsIsEmptyAndATagOfAGoneRecordIsPassedOver)
{
    addNumberedContacts(10);
    // A tag whose record no longer exists.
    shared::SetTag_(1, 999, QStringLiteral("Gone"));
    runList([&](ScriptedUser&, WindowDriver& w) {
        w.press("Sho&w Tagged");
        EXPECT_EQ(w.window().rowCount(TestList), 0);
        EXPECT_FALSE(w.isEnabled(OpenButton));
        w.press("Sho&w All");
        EXPECT_EQ(w.window().rowCount(TestList), rowsThatFit(w) < 10 ? rowsThatFit(w) : 10);
        w.press("Close");
    });
}

TEST_F(SharedListTags, NextAndPrevTagMoveAmongTheTagged)
{
    // Three contacts share a first name; only the third is tagged.
    addContacts({ { "Anna", "A", "1" }, { "Bert", "B", "2" }, { "Bert", "C", "3" }, { "Bert", "D", "4" },
        { "Cora", "E", "5" } });
    runList([&](ScriptedUser& user, WindowDriver& w) {
        w.pickRow(TestList, 4);
        w.press("&Tag");
        w.pickRow(TestList, 1);
        w.press("&Next Tag");
        EXPECT_EQ(w.window().choice(TestList), 4);
        EXPECT_EQ(highlighted(w, 2), QStringLiteral("D"));

        bool shown = false;
        w.press("&Next Tag");
        auto box = user.message();
        shown = true;
        EXPECT_EQ(box.text(), QStringLiteral("There are no more tagged records!"));
        EXPECT_EQ(box.caption(), QString());
        EXPECT_EQ(box.icon(), rt::MessageIcon::Exclamation);
        box.answer(rt::ButtonOk);
        EXPECT_TRUE(shown);
        EXPECT_EQ(highlighted(w, 2), QStringLiteral("D"));

        w.pickRow(TestList, 5);
        w.press("&Prev Tag");
        EXPECT_EQ(highlighted(w, 2), QStringLiteral("D"));
        w.press("Close");
    });
}

TEST_F(SharedListTags, TagAllAndUntagAll)
{
    addNumberedContacts(30);
    runList([&](ScriptedUser&, WindowDriver& w) {
        w.pickRow(TestList, 3);
        w.press("Tag &All");
        EXPECT_EQ(column(w, 0), QStringList(w.window().rowCount(TestList), QStringLiteral("X")));
        EXPECT_TRUE(shared::IsTagged(1, 30));
        EXPECT_EQ(w.window().choice(TestList), 3);
        w.press("Unta&g All");
        EXPECT_EQ(column(w, 0), QStringList(w.window().rowCount(TestList), QString()));
        w.press("Close");
    });
    EXPECT_EQ(shared::FirstTaggedPointer(1), 0);
}

} // namespace

namespace {

using rt::testing::ScriptedUser;
using rt::testing::WindowDriver;
using namespace testing_shared;

class SharedListSearch : public ListFixture { };

// A search that tagged records switches the list to them; asked to edit what it found
// (answer 11), the search form is called again to change the record.
TEST_F(SharedListSearch, ASearchThatTagsShowsTheTaggedRecords)
{
    addNumberedContacts(30);
    std::vector<std::int32_t> requests;
    std::vector<std::int32_t> answers { 11, -2 };
    runList(
        [&](ScriptedUser&, WindowDriver& w) {
            w.press("&Search");
            EXPECT_EQ(w.window().text(ShowTaggedButton), QStringLiteral("Sho&w All"));
            EXPECT_EQ(column(w, 1), QStringList({ "Name007", "Name021" }));
            answers = { shared::Cancelled };
            w.pickRow(TestList, 2);
            w.press("&Search");
            EXPECT_EQ(highlighted(w), QStringLiteral("Name021"));
            w.press("Close");
        },
        0,
        [&](shared::ListDef& def) {
            def.window.add(rt::ControlDef::button(QStringLiteral("&Search")).at(210, 200, 80, 14));
            def.buttons.search = def.window.count();
            def.searchForm = [&] {
                data::Globals& g = data::globals();
                requests.push_back(g.SharedRequest);
                g.SharedRequest = 0;
                if (!answers.empty() && answers.front() < 0) {
                    shared::SetTag_(1, 7, QStringLiteral("x"));
                    shared::SetTag_(1, 21, QStringLiteral("x"));
                }
                g.SharedResponse = answers.empty() ? shared::Cancelled : answers.front();
                if (!answers.empty())
                    answers.erase(answers.begin());
            };
        });
    EXPECT_EQ(requests,
        (std::vector<std::int32_t> { shared::SearchRecords, shared::ChangeRecord, shared::SearchRecords }));
}

} // namespace
