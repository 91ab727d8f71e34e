// AREACODES through the scripted user: the shipped table, typing an area code, the frame
// toolbar's page buttons, and resizing.
#include "contacts/Contacts.h"

#include "data/Globals.h"
#include "runtime/ui/Window.h"
#include "runtime/ui/testing/ScriptedUser.h"
#include "shared/procedure/FrameToolbar.h"
#include "shared/procedure/RequestCodes.h"
#include "shared/TempDataFolder.h"

namespace {

using rt::testing::ScriptedUser;
using rt::testing::WindowDriver;

// Runs AREACODES while a script plays the user, then compares what the window shows with fixed
// codes, row counts and positions. runAreaCodes starts the procedure and the script together and
// hands the script a driver for the open window. The scripts finish by pressing "Close", because
// the shared response is copied after AREACODES has returned. The expected codes come from the
// shipped table, so a change to that data changes these tests as well.
const QString kAreaWindow = QStringLiteral("AREACODES$QUICKWINDOW");
// Control numbers as the window assigns them; the checks on rows, positions and typed text depend
// on them matching.
enum { AreaList = 1, AreaSheet = 2, AreaCodeLocator = 4, CloseButton = 9 };

class ContactsAreaCodes : public testing_shared::TempDataFolder {
protected:
    void runAreaCodes(const std::function<void(ScriptedUser&, WindowDriver&)>& script)
    {
        ScriptedUser::run(
            [&] {
                contacts::AREACODES();
                // Copied straight after the call returns, so that the test body can check the
                // answer once the run is over.
                response = data::globals().SharedResponse;
            },
            [&](ScriptedUser& user) {
                auto w = user.window(kAreaWindow);
                script(user, w);
            });
    }
    static QString highlightedCode(WindowDriver& w)
    {
        // choice gives the highlighted row, counted from 1 as in row(AreaList, 1) below, and
        // column 0 holds the code. Trimming keeps padding out of the comparisons.
        return w.window().row(AreaList, w.window().choice(AreaList)).value(0).trimmed();
    }
    std::int32_t response = 0;
};

TEST_F(ContactsAreaCodes, OpensOnTheShippedTableAndLocatesTypedCodes)
{
    runAreaCodes([](ScriptedUser&, WindowDriver& w) {
        EXPECT_EQ(w.window().title(), QStringLiteral("Browse the Area Code File"));
        EXPECT_EQ(highlightedCode(w), QStringLiteral("201"));
        // The list holds one page at a time: it opens with as many rows as fit, not with the whole
        // table.
        EXPECT_EQ(w.window().rowCount(AreaList), w.window().rowsThatFit(AreaList));
        // Typing on the list fills the numeric key with the number typed so far: 21 is below
        // every code, 211 finds the next higher code, 212.
        w.key(AreaList, Qt::Key_2, QStringLiteral("2"));
        w.key(AreaList, Qt::Key_1, QStringLiteral("1"));
        EXPECT_EQ(highlightedCode(w), QStringLiteral("201"));
        w.key(AreaList, Qt::Key_1, QStringLiteral("1"));
        EXPECT_EQ(highlightedCode(w), QStringLiteral("212"));
        // Goes through the locator entry instead of keys on the list, with a code the table holds
        // exactly.
        w.type(AreaCodeLocator, QStringLiteral("415"));
        EXPECT_EQ(highlightedCode(w), QStringLiteral("415"));
        w.press("Close");
    });
    EXPECT_EQ(response, shared::Cancelled);
}

TEST_F(ContactsAreaCodes, TheToolbarPagesTheList)
{
    runAreaCodes([](ScriptedUser&, WindowDriver& w) {
        EXPECT_FALSE(w.isEnabled(shared::ToolUnused));
        EXPECT_FALSE(w.isEnabled(shared::ToolInsert)); // nothing to insert with
        EXPECT_EQ(w.window().tip(shared::ToolNextPage), QStringLiteral("Go to the Next Page"));
        // Remembers the top row of the first page, so that paging forward can be seen to change it
        // and "first page" to bring it back.
        const QString first = w.window().row(AreaList, 1).value(0);
        w.press(shared::ToolNextPage);
        EXPECT_NE(w.window().row(AreaList, 1).value(0), first);
        w.press(shared::ToolFirstPage);
        EXPECT_EQ(w.window().row(AreaList, 1).value(0), first);
        w.press(shared::ToolLastPage);
        // Here the highlight is checked, not the top row: the last page must leave it on the final
        // code.
        EXPECT_EQ(highlightedCode(w), QStringLiteral("989"));
        w.press("Close");
    });
}

TEST_F(ContactsAreaCodes, LargerTheListGrowsAndCloseKeepsItsEdges)
{
    runAreaCodes([](ScriptedUser& user, WindowDriver& w) {
        rt::Window& win = w.window();
        const rt::DluRect g = win.geometry();
        // The positions below are worked out from this opening size, so the test stops here if it
        // differs.
        ASSERT_EQ(g.size(), (rt::DluSize { 217, 139 }));
        const int fitBefore = win.rowsThatFit(AreaList);
        // Doubles both sides: 217 to 434 and 139 to 278.
        win.setGeometry({ g.x, g.y, 434, 278 });
        user.settle();
        ASSERT_EQ(win.geometry().size(), (rt::DluSize { 434, 278 }));
        // The right margin equals the left one: 434 - 16 - 402 = 16 for the list, and 434 - 8 -
        // 418 = 8 for the sheet.
        EXPECT_EQ(win.position(AreaList), (rt::DluRect { 16, 76, 402, 152 }));
        EXPECT_EQ(win.position(AreaSheet), (rt::DluRect { 8, 8, 418, 228 }));
        // "Close" keeps its size and its distances to the right (7) and bottom (5) edges.
        EXPECT_EQ(win.position(CloseButton), (rt::DluRect { 382, 261, 45, 12 }));
        // The larger list shows a larger page.
        EXPECT_GT(win.rowsThatFit(AreaList), fitBefore);
        EXPECT_EQ(win.rowCount(AreaList), win.rowsThatFit(AreaList));
        // Asks for less than the opening size; the window must stop at 217 by 139 or above.
        win.setGeometry({ g.x, g.y, 150, 100 });
        user.settle();
        EXPECT_GE(win.geometry().width, 217);
        EXPECT_GE(win.geometry().height, 139);
        w.press("Close");
    });
}

} // namespace
