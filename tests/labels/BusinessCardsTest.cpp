// The business-card records as a user keeps them in "Printing Menu": the two orders and the
// locator, the empty list, copying, changing and adding a card through the card form, the
// help, and "Clear All Above" with its question, its Cancel and its failures.
#include "CardFixture.h"

#include "runtime/storage/ErrorState.h"
#include "runtime/storage/FaultInjection.h"
#include "runtime/ui/WindowImpl.h"
#include "shared/LeastWorkPerTick.h"

#include <QAction>
#include <QMenu>
#include <QTest>
#include <QWidget>
#include <algorithm>

namespace {

using namespace testing_labels;

// A window is found by the name of its procedure and its own name, joined by "$". The scripts wait
// for windows and ask whether they are open by these names.
const QString kList = QStringLiteral("BROWSEPRINTBUSINESSCARDS$QUICKWINDOW");
const QString kForm = QStringLiteral("UPDATEPRINTCARDS$QUICKWINDOW");
const QString kClearing = QStringLiteral("CLEARCARDS$PROGRESSWINDOW");
const QString kHelpList = QStringLiteral("HELPBROWSE$QUICKWINDOW");
// Control numbers count within one window, which is why the card form's entry and the clearing
// window's percentage can both be 3.
enum { Rows = 4, OrderSheet = 9, BlankEntry = 3, ClearingPercent = 3 };

// Drives the card list as a user would: runList runs the procedure beside a script, and the
// helpers read the list's rows or work its buttons and popup.
class LabelsCardList : public CardFixture {
protected:
    static void runList(const ScriptedUser::Script& script)
    {
        ScriptedUser::run(
            [] {
                labels::BROWSEPRINTBUSINESSCARDS();
                // The answer is the same however the list ends, whether by Close or by clearing
                // all the cards.
                EXPECT_EQ(data::globals().SharedResponse, shared::Cancelled);
            },
            script);
    }

    static QStringList column(WindowDriver& w, int column)
    {
        QStringList values;
        // Rows count from 1, but the texts within a row count from 0.
        for (int r = 1; r <= w.window().rowCount(Rows); ++r)
            values << w.window().row(Rows, r).value(column).trimmed();
        return values;
    }

    static QString highlighted(WindowDriver& w, int column = 0)
    {
        // choice gives the number of the highlighted row. Should the row lack that column, value
        // gives an empty text instead of failing.
        return w.window().row(Rows, w.window().choice(Rows)).value(column).trimmed();
    }

    static void click(const WindowDriver& w, const QString& button)
    {
        // Sends a real mouse click to the button's widget instead of using the driver's press.
        QTest::mouseClick(w.window().widget(w.control(button)), Qt::LeftButton);
    }

    // The popup's items, "~" before a greyed one; the menu is dismissed.
    static QStringList popupItems(ScriptedUser& user, WindowDriver& w)
    {
        // The right click is posted as an event, so the menu exists only after the user has
        // settled.
        w.window().impl().post(rt::Event { rt::EventKind::NewSelection, Rows, rt::KeyMouseRight });
        user.settle();
        QStringList items;
        QMenu* menu = w.window().impl().popupMenu;
        // Without a menu the result is an empty list, which then fails the caller's comparison.
        if (!menu)
            return items;
        for (QAction* a : menu->actions())
            items << (a->isEnabled() ? QString() : QStringLiteral("~")) + a->text();
        // An open menu would stand in the way of the script's next steps, so it is closed and the
        // program given time to carry on.
        menu->hide();
        user.settle();
        return items;
    }
};

TEST_F(LabelsCardList, TheTabsListByBusinessNameOrByNameAndTypingLocates)
{
    // The cards are added in an order that fits neither tab, so each tab has to sort them itself.
    addCards({ fullCard("beta Books", "Zed"), fullCard("Acme", "Mary"), fullCard("BETA Books", "Al"),
        fullCard("Corn Co", "Bob") });
    runList([](ScriptedUser& user) {
        WindowDriver list = user.window(kList);
        EXPECT_EQ(list.title(), QStringLiteral("Printing Menu"));
        const QStringList byBusiness = column(list, 0);
        ASSERT_EQ(byBusiness.size(), 4);
        EXPECT_EQ(byBusiness[0], QStringLiteral("Acme"));
        // Names that differ only in case sort together.
        EXPECT_EQ(byBusiness[1].toLower(), QStringLiteral("beta books"));
        EXPECT_EQ(byBusiness[2].toLower(), QStringLiteral("beta books"));
        EXPECT_EQ(byBusiness[3], QStringLiteral("Corn Co"));

        // The list needs the focus before keys can reach its locator. The small letters "co" must
        // find "Corn Co".
        list.clickOn(Rows);
        list.typeKeys(QStringLiteral("co"));
        EXPECT_EQ(highlighted(list), QStringLiteral("Corn Co"));

        // The sheet changes the order, while the columns stay where they are: the name is still
        // column 1.
        list.choose(OrderSheet, QStringLiteral("Name"));
        EXPECT_EQ(column(list, 1), QStringList({ "Al", "Bob", "Mary", "Zed" }));
        list.press("Close");
    });
}

// Nothing to change, delete or clear: "Clear All Above" asks nothing and the list ends.
TEST_F(LabelsCardList, AnEmptyListOffersOnlyAddAndClearingItJustCloses)
{
    runList([](ScriptedUser& user) {
        WindowDriver list = user.window(kList);
        EXPECT_EQ(list.window().rowCount(Rows), 0);
        EXPECT_EQ(popupItems(user, list), QStringList({ "&Add", "~&Change", "~&Delete" }));
        list.press("Clear All Above");
        // Returns once every window has closed and fails on a message, so this one call checks
        // both that nothing is asked and that the list ends.
        noFurtherMessage(user);
    });
}

TEST_F(LabelsCardList, WithoutALabelChooserNothingPrints)
{
    addCards({ fullCard("Quill Co") });
    // An empty chooser stands for a program that has none. It need not be put back here, since the
    // fixture's TearDown restores the one from before the test.
    shared::setLabelDefinitionChooser({});
    runList([](ScriptedUser& user) {
        WindowDriver list = user.window(kList);
        for (int style = 1; style <= 7; ++style)
            EXPECT_FALSE(
                list.isEnabled(list.control(QStringLiteral("Print Business Card Style %1").arg(style))));
        EXPECT_FALSE(list.isEnabled(list.control("Print Return Address Labels")));
        // Copying needs no label definition, so its button stays enabled.
        EXPECT_TRUE(list.isEnabled(list.control("Copy Record")));
        list.press("Close");
    });
}

// A copy starts as the highlighted card, every field of it; only OK adds it.
TEST_F(LabelsCardList, CopyRecordAddsAnIdenticalCardOnOkAndNothingOnCancel)
{
    const Card card = fullCard("Quill Co");
    addCards({ card });
    runList([](ScriptedUser& user) {
        WindowDriver list = user.window(kList);
        click(list, QStringLiteral("Copy Record"));
        WindowDriver form = user.window(kForm);
        EXPECT_EQ(form.title(), QStringLiteral("Adding a Cards Record"));
        EXPECT_EQ(form.contents("&Business Name:"), QStringLiteral("Quill Co"));
        EXPECT_EQ(form.contents(BlankEntry), QStringLiteral("#"));
        form.press("Cancel");
        // The cancelled copy must not have left a record behind. The second round then shows that
        // OK is what adds it.
        EXPECT_EQ(list.window().rowCount(Rows), 1);

        click(list, QStringLiteral("Copy Record"));
        user.window(kForm).press("OK");
        // Two cards may share a business name; nothing turns the second one away.
        EXPECT_EQ(column(list, 0), QStringList({ "Quill Co", "Quill Co" }));
        list.press("Close");
    });
    // Compares whole cards, so a field that the copy dropped would show up here even though the
    // list has no column for it.
    EXPECT_EQ(storedCards(), std::vector<Card>({ card, card }));
}

// The form asks nothing when it closes: Esc drops the edits.
TEST_F(LabelsCardList, EscOnAnEditedCardLeavesItAsStoredWithoutAQuestion)
{
    const Card card = fullCard("Quill Co");
    addCards({ card });
    runList([](ScriptedUser& user) {
        WindowDriver list = user.window(kList);
        list.openRow(Rows, 1);
        WindowDriver form = user.window(kForm);
        EXPECT_EQ(form.title(), QStringLiteral("Changing a Cards Record"));
        // The form opens with the cursor in its one-character entry, so the name has to be picked
        // by its prompt before typing.
        EXPECT_EQ(form.focusWidget(), form.window().widget(BlankEntry));
        form.type("&Name:", QStringLiteral("Someone Else"));
        form.escape();
        // Both the form and a message box must be gone: a question about the edits would still be
        // open at this point.
        EXPECT_FALSE(user.isOpen(kForm));
        EXPECT_FALSE(user.isOpen(QLatin1String(rt::kMessageBoxName)));
        list.press("Close");
    });
    EXPECT_EQ(storedCards(), std::vector<Card>({ card }));
}

TEST_F(LabelsCardList, AChangedCardIsSavedAndDeleteRemovesTheHighlightedOneAfterAsking)
{
    addCards({ fullCard("Acme"), fullCard("Beta") });
    runList([](ScriptedUser& user) {
        WindowDriver list = user.window(kList);
        // In business-name order row 2 is Beta. Changing one card and deleting the other shows
        // that each action takes the highlighted row.
        list.pickRow(Rows, 2);
        list.press("&Change");
        WindowDriver form = user.window(kForm);
        form.type("&Name:", QStringLiteral("Ann Lee"));
        form.press("OK");
        // After the save the highlight is still on the changed card, and the row shows its new
        // name.
        EXPECT_EQ(highlighted(list, 1), QStringLiteral("Ann Lee"));
        list.pickRow(Rows, 1);
        list.key(Rows, Qt::Key_Delete);
        MessageDriver confirm = user.message();
        EXPECT_EQ(confirm.caption(), QStringLiteral("Confirm Delete"));
        confirm.answer(rt::ButtonOk);
        EXPECT_EQ(column(list, 0), QStringList({ "Beta" }));
        list.press("Close");
    });
    const std::vector<Card> cards = storedCards();
    ASSERT_EQ(cards.size(), 1u);
    // Beta is left with the new name, so the change went to row 2 and the deletion to row 1.
    EXPECT_EQ(cards[0].business, QStringLiteral("Beta"));
    EXPECT_EQ(cards[0].name, QStringLiteral("Ann Lee"));
}

// The one-character entry, where the form puts the cursor, keeps what is typed there; no
// column of the list shows it.
TEST_F(LabelsCardList, ACharacterInTheBlankEntryIsStoredButShownInNoColumn)
{
    // Creates the card file without a record in it.
    addCards({});
    runList([](ScriptedUser& user) {
        WindowDriver list = user.window(kList);
        list.key(Rows, Qt::Key_Insert);
        WindowDriver form = user.window(kForm);
        EXPECT_EQ(form.title(), QStringLiteral("Adding a Cards Record"));
        // No field is chosen first: the key goes to the entry that has the focus when the form
        // opens.
        form.typeKeys(QStringLiteral("Q"));
        form.type("&Business Name:", QStringLiteral("Acme"));
        form.type("Title:", QStringLiteral("Owner"));
        form.press("OK");
        ASSERT_EQ(list.window().rowCount(Rows), 1);
        const QStringList row = list.window().row(Rows, 1);
        // A card has ten fields and a row eight texts; the loop makes sure that neither the typed
        // character nor the title is among them.
        EXPECT_EQ(row.size(), 8);
        EXPECT_EQ(row.value(0).trimmed(), QStringLiteral("Acme"));
        for (const QString& cell : row) {
            EXPECT_NE(cell.trimmed(), QStringLiteral("Q"));
            EXPECT_NE(cell.trimmed(), QStringLiteral("Owner"));
        }
        list.press("Close");
    });
    const std::vector<Card> cards = storedCards();
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_EQ(cards[0].blank, QStringLiteral("Q"));
    EXPECT_EQ(cards[0].business, QStringLiteral("Acme"));
}

TEST_F(LabelsCardList, TheHelpButtonsOpenThePageOnPrintingCardsAndLabels)
{
    addCards({ fullCard("Quill Co") });
    runList([](ScriptedUser& user) {
        WindowDriver list = user.window(kList);
        list.press("How To Print Cards and Labels");
        WindowDriver help = user.window(kHelpList);
        // Control 1 takes the text to look for and control 2 is the list of topics, whose
        // highlight moves to the topic beginning with that text.
        help.type(1, QStringLiteral("Printing Cards"));
        EXPECT_EQ(help.window().row(2, help.window().choice(2)).value(0).trimmed(),
            QStringLiteral("Printing Cards And Labels"));
        help.press("Close");
        list.press("&Change");
        WindowDriver form = user.window(kForm);
        form.press("Help");
        user.window(kHelpList).press("Close");
        // Closing the help returns to the form, which must still be open with the card in it.
        EXPECT_TRUE(user.isOpen(kForm));
        form.press("Cancel");
        list.press("Close");
    });
}

// One answer to the question and what must follow from it; cardsLeft counts from the three cards
// the test adds.
struct ClearCase {
    const char* name;
    int answer;
    int cardsLeft;
    bool listStaysOpen;
};

// GoogleTest finds this by the type's namespace and shows the case's name in its messages instead
// of the bytes of the struct.
void PrintTo(const ClearCase& c, std::ostream* os)
{
    *os << c.name;
}

// The fixture is already a GoogleTest class, so only the parameter interface is added;
// TestWithParam would bring in the Test base a second time.
class LabelsClearAllAbove : public LabelsCardList, public ::testing::WithParamInterface<ClearCase> { };

// The button clears the whole file, whatever is highlighted, once the user has agreed.
TEST_P(LabelsClearAllAbove, AsksNamingTheCountFirst)
{
    const ClearCase c = GetParam();
    addCards({ fullCard("Acme"), fullCard("Beta"), fullCard("Corn Co") });
    runList([&](ScriptedUser& user) {
        WindowDriver list = user.window(kList);
        // Nothing stands above the first row, so a question that counted the cards above the
        // highlight could not say 3.
        list.pickRow(Rows, 1);
        list.press("Clear All Above");
        MessageDriver question = user.message();
        EXPECT_EQ(question.caption(), QStringLiteral("Confirm Delete"));
        EXPECT_EQ(question.text(),
            QStringLiteral("This deletes all 3 card records, not only those above the highlight.  Press OK "
                           "to delete them."));
        EXPECT_EQ(question.buttons(), rt::ButtonOk | rt::ButtonCancel);
        // Cancel is the default, so a hasty Enter deletes nothing.
        EXPECT_EQ(question.defaultButton(), rt::ButtonCancel);
        question.answer(c.answer);
        // After OK the progress window may still be at work. After Cancel it never opened, and the
        // loop ends at once.
        while (user.isOpen(kClearing))
            user.settle();
        EXPECT_EQ(user.isOpen(kList), c.listStaysOpen);
        if (c.listStaysOpen) {
            EXPECT_EQ(list.window().rowCount(Rows), 3);
            // If the list stays open, the script must close it, or the procedure would not return;
            // after OK the list has closed itself.
            list.press("Close");
        }
    });
    EXPECT_EQ(storedCards().size(), std::size_t(c.cardsLeft));
}

// The last argument makes the case's name part of the test's name, so the names may hold only
// letters, digits and underscores and must differ from each other.
INSTANTIATE_TEST_SUITE_P(Answers, LabelsClearAllAbove,
    ::testing::Values(ClearCase { "CancelDeletesNothing", rt::ButtonCancel, 3, true },
        ClearCase { "OkDeletesEveryCardAndCloses", rt::ButtonOk, 0, false }),
    [](const auto& info) { return std::string(info.param.name); });

// Cancelled part-way, the clearing keeps the cards it had not reached, those last in
// business-name order, and the list ends all the same.
TEST_F(LabelsCardList, ClearingCancelledPartWayKeepsTheLastCardsAndClosesTheList)
{
    // Stays alive to the end of the test. The check below needs a single tick to leave some of the
    // 200 cards undone.
    testing_shared::LeastWorkPerTick ticks;
    std::vector<Card> cards;
    QStringList names;
    // Added from 200 down to 1, so that record order is the reverse of name order. A clearing that
    // followed record order would leave the low numbers and fail. Three digits, as in "Card 007",
    // make the text order match the numeric one.
    for (int i = 200; i >= 1; --i)
        cards.push_back(fullCard(QStringLiteral("Card %1").arg(i, 3, 10, QLatin1Char('0'))));
    for (int i = 1; i <= 200; ++i)
        names << QStringLiteral("Card %1").arg(i, 3, 10, QLatin1Char('0'));
    addCards(cards);
    runList([](ScriptedUser& user) {
        WindowDriver list = user.window(kList);
        list.press("Clear All Above");
        user.message().answer(rt::ButtonOk);
        WindowDriver clearing = user.window(kClearing);
        EXPECT_EQ(clearing.title(), QStringLiteral("Processing Records"));
        EXPECT_EQ(clearing.contents(2), QStringLiteral("Clearing All Cards"));
        // The timer's ticks wait; one tick runs at the user's pace, then Cancel.
        clearing.window().setTimer(100000);
        clearing.window().post(rt::EventKind::Timer);
        user.settle();
        clearing.press("Cancel");
        noFurtherMessage(user);
    });
    QStringList left = storedBusinessNames();
    // The names come back in the order of adding, highest number first, and are sorted to match
    // the expected list.
    std::sort(left.begin(), left.end());
    ASSERT_FALSE(left.isEmpty());
    // At least one card must be gone and at least one left; otherwise the comparison below would
    // prove nothing about a clearing that was cut short.
    ASSERT_LT(left.size(), 200);
    // How many cards one tick clears is left open. With 180 left, mid(20) expects "Card 021" to
    // "Card 200".
    EXPECT_EQ(left, names.mid(200 - left.size()));
}

struct FailureCase {
    const char* name;
    rt::FaultPoint point;
    int succeeding; // operations of that kind before the failure
    const char* caption;
    // Cards already gone when the fault strikes, and so also the index in the sorted names where
    // the remaining ones begin.
    int deleted;
};

void PrintTo(const FailureCase& c, std::ostream* os)
{
    *os << c.name;
}

// Calls CLEARCARDS directly, without the list, so no question comes first and the first message is
// the error.
class LabelsClearCardsFailure : public CardFixture, public ::testing::WithParamInterface<FailureCase> { };

// A failed clearing says why, answers "cancelled" and never shows "Process Completed"; the
// cards it had not deleted stay.
TEST_P(LabelsClearCardsFailure, IsReportedAsAFailure)
{
    const FailureCase c = GetParam();
    addCards(
        { fullCard("Acme"), fullCard("Beta"), fullCard("Corn Co"), fullCard("Delta"), fullCard("Echo") });
    // The fault is set after the cards are in, so that the writes made by adding them don't use up
    // the successful operations.
    rt::injectFault(QStringLiteral("CARDS.TPS"), c.point, rt::AccessDenied, 1, c.succeeding);
    std::int32_t response = 0;
    QString percentAtMessage;
    ScriptedUser::run(
        [&] {
            labels::CLEARCARDS();
            response = data::globals().SharedResponse;
        },
        [&](ScriptedUser& user) {
            WindowDriver clearing = user.window(kClearing);
            MessageDriver m = user.message();
            EXPECT_EQ(m.caption(), QLatin1String(c.caption));
            // The percentage is read while the message still holds the clearing window open; once
            // the message is answered, the window closes.
            percentAtMessage = clearing.contents(ClearingPercent);
            m.answer(rt::ButtonOk);
            // A "Process Completed" after the error would be a further message and fail here.
            noFurtherMessage(user);
        });
    EXPECT_EQ(response, shared::Cancelled);
    // The exact figure is not checked, but it is shown if the ending is wrong.
    EXPECT_TRUE(percentAtMessage.endsWith(QStringLiteral("% Completed"))) << percentAtMessage.toStdString();
    const QStringList all { "Acme", "Beta", "Corn Co", "Delta", "Echo" };
    QStringList left = storedBusinessNames();
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, all.mid(c.deleted));
}

// With the read error three cards are read and deleted before the fourth read fails, leaving Delta
// and Echo. With the delete error two deletions succeed and the third fails, so Corn Co stays as
// well.
INSTANTIATE_TEST_SUITE_P(Faults, LabelsClearCardsFailure,
    ::testing::Values(FailureCase { "ReadError", rt::FaultPoint::Read, 3, "Record Retrieval Error", 3 },
        FailureCase { "DeleteError", rt::FaultPoint::Write, 2, "Process DELETE Error", 2 }),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
