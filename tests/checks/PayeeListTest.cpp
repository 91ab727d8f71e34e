// The payee list through the scripted user: adding, opening and deleting payees through its
// windows, selecting one for a caller, its popup menu and its first-letter typing.
#include "PayeeFixture.h"

#include "runtime/ui/MessageBox.h"
#include "runtime/ui/Window.h"
#include "runtime/ui/WindowImpl.h"

#include <QAction>
#include <QMenu>

namespace {

using namespace testing_checks;

enum : int { Rows = 1 };

class ChecksPayeeList : public PayeeFixture { };

TEST_F(ChecksPayeeList, AddStartsBlankAndTheListHighlightsTheNewPayee)
{
    addPayees({ { "Alpha", "1 Road" }, { "Zulu", "9 Road" } });
    runPayeeList(shared::NoRequest, [&](ScriptedUser& user) {
        auto list = user.window(kPayeeList);
        list.pickRow(Rows, 2); // leaves Zulu in the buffer: an add must not start from it
        list.press("Add");
        auto form = user.window(kPayeeForm);
        EXPECT_EQ(form.contents("&Pay To:").trimmed(), QString());
        EXPECT_EQ(form.contents("Address:").trimmed(), QString());
        form.type("&Pay To:", QStringLiteral("Mike"));
        form.type("City State Zip:", QStringLiteral("Town ST 12345"));
        form.press("OK");
        EXPECT_FALSE(user.isOpen(kPayeeForm));
        EXPECT_EQ(highlighted(list), QStringLiteral("Mike"));
        list.press("Close");
    });
    EXPECT_EQ(response, shared::Cancelled);
    EXPECT_EQ(
        storedPayees(), (std::vector<Payee> { { "Alpha", "1 Road" }, { "Mike", "" }, { "Zulu", "9 Road" } }));
}

TEST_F(ChecksPayeeList, DoubleClickOutsideSelectModeOpensThePayeeToChange)
{
    addPayees({ { "Alpha", "1 Road" }, { "Bravo", "2 Road" } });
    runPayeeList(shared::NoRequest, [&](ScriptedUser& user) {
        auto list = user.window(kPayeeList);
        EXPECT_FALSE(list.isEnabled(list.control("&Select")));
        list.openRow(Rows, 2);
        auto form = user.window(kPayeeForm);
        EXPECT_EQ(form.contents("&Pay To:").trimmed(), QStringLiteral("Bravo"));
        form.type("Address:", QStringLiteral("22 Lane"));
        form.press("OK");
        list.press("Close");
    });
    EXPECT_EQ(storedPayees(), (std::vector<Payee> { { "Alpha", "1 Road" }, { "Bravo", "22 Lane" } }));
}

TEST_F(ChecksPayeeList, DeleteAsksOnlyConfirmDelete)
{
    addPayees({ { "Alpha", "" }, { "Bravo", "" }, { "Charlie", "" } });
    QString asked;
    runPayeeList(shared::NoRequest, [&](ScriptedUser& user) {
        auto list = user.window(kPayeeList);
        list.pickRow(Rows, 2);
        list.key(Rows, Qt::Key_Delete);
        auto box = user.message();
        asked = box.caption();
        EXPECT_FALSE(user.openWindowNames().contains(kPayeeForm));
        box.answer(rt::ButtonOk);
        EXPECT_EQ(list.window().rowCount(Rows), 2);
        list.press("Close");
    });
    EXPECT_EQ(asked, QStringLiteral("Confirm Delete"));
    EXPECT_EQ(storedPayees(), (std::vector<Payee> { { "Alpha", "" }, { "Charlie", "" } }));
}

// How the user leaves a list called to select, and what the caller gets.
struct SelectCase {
    const char* name;
    void (*leave)(WindowDriver&);
    std::int32_t response;
    const char* address; // copied into the check buffer
};

void PrintTo(const SelectCase& c, std::ostream* os)
{
    *os << c.name;
}

class ChecksPayeeSelect : public PayeeFixture, public ::testing::WithParamInterface<SelectCase> { };

TEST_P(ChecksPayeeSelect, TheChosenPayeeIsLeftInTheBuffer)
{
    const SelectCase c = GetParam();
    addPayees({ { "Alpha", "1 Road" }, { "Bravo", "2 Road" }, { "Charlie", "3 Road" } });
    runPayeeList(shared::SelectRecord, [&](ScriptedUser& user) {
        auto list = user.window(kPayeeList);
        EXPECT_TRUE(list.isEnabled(list.control("&Select")));
        list.pickRow(Rows, 2);
        c.leave(list);
        EXPECT_FALSE(user.isOpen(kPayeeList));
    });
    EXPECT_EQ(response, c.response);
    EXPECT_EQ(payeeInBuffer, QStringLiteral("Bravo")) << "the highlighted payee stays in the buffer";
    EXPECT_EQ(checkAddress, QString::fromLatin1(c.address));
}

INSTANTIATE_TEST_SUITE_P(Ways, ChecksPayeeSelect,
    ::testing::Values(SelectCase { "SelectButton", [](WindowDriver& w) { w.press("&Select"); },
                          shared::Completed, "2 Road" },
        SelectCase {
            "DoubleClick", [](WindowDriver& w) { w.openRow(Rows, 2); }, shared::Completed, "2 Road" },
        SelectCase { "Close", [](WindowDriver& w) { w.press("Close"); }, shared::Cancelled, "" }),
    [](const auto& info) { return std::string(info.param.name); });

// The popup offers "&Select" only to a caller that selects, and only the add on an empty list.
struct PopupCase {
    const char* name;
    std::int32_t request;
    bool empty;
    const char* items;
};

void PrintTo(const PopupCase& c, std::ostream* os)
{
    *os << c.name;
}

class ChecksPayeePopup : public PayeeFixture, public ::testing::WithParamInterface<PopupCase> { };

// The menu as the user sees it, in the list's own notation of items.
QString popupItems(WindowDriver& w)
{
    QStringList items;
    for (QAction* a : w.window().impl().popupMenu->actions())
        items << (a->isSeparator() ? QStringLiteral("-") : (a->isEnabled() ? "" : "~") + a->text());
    return items.join(u'|');
}

TEST_P(ChecksPayeePopup, ItsItems)
{
    const PopupCase c = GetParam();
    addPayees(c.empty ? std::vector<Payee> {} : std::vector<Payee> { { "Alpha", "" } });
    QString shown;
    runPayeeList(c.request, [&](ScriptedUser& user) {
        auto list = user.window(kPayeeList);
        if (c.empty) // no row to click on: the right button on the empty list
            list.window().impl().post(rt::Event { rt::EventKind::NewSelection, Rows, rt::KeyMouseRight });
        else
            list.rightClickRow(Rows, 1);
        user.settle();
        shown = popupItems(list);
        if (c.request == shared::SelectRecord && !c.empty) {
            list.choosePopupItem("&Select");
            EXPECT_FALSE(user.isOpen(kPayeeList));
            return;
        }
        list.window().impl().popupMenu->hide();
        user.settle();
        list.press("Close");
    });
    EXPECT_EQ(shown, QString::fromLatin1(c.items));
    EXPECT_EQ(
        response, c.request == shared::SelectRecord && !c.empty ? shared::Completed : shared::Cancelled);
}

INSTANTIATE_TEST_SUITE_P(Lists, ChecksPayeePopup,
    ::testing::Values(PopupCase { "Selecting", shared::SelectRecord, false, "Add|Open|&Delete|-|&Select" },
        PopupCase { "NotSelecting", shared::NoRequest, false, "Add|Open|&Delete|-|~&Select" },
        PopupCase { "Empty", shared::SelectRecord, true, "Add|~Open|~&Delete|-|~&Select" }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChecksPayeeList, TypingALetterCyclesThroughThePayeesThatStartWithIt)
{
    addPayees({ { "Bob", "" }, { "Sam", "" }, { "sara", "" }, { "Tom", "" } });
    QStringList seen;
    runPayeeList(shared::SelectRecord, [&](ScriptedUser& user) {
        auto list = user.window(kPayeeList);
        for (int i = 0; i < 3; ++i) {
            list.key(Rows, Qt::Key_S, QStringLiteral("S"));
            seen << highlighted(list);
        }
        list.key(Rows, Qt::Key_T, QStringLiteral("t"));
        seen << highlighted(list);
        list.key(Rows, Qt::Key_S, QStringLiteral("s"));
        seen << highlighted(list);
        list.press("Close");
    });
    EXPECT_EQ(seen, QStringList({ "Sam", "sara", "Sam", "Tom", "Sam" }));
}

} // namespace
