// ZIPCODE through the scripted user: select mode copying into the contact, browse mode, and
// the window's resize numbers.
#include "contacts/Contacts.h"

#include "data/Globals.h"
#include "runtime/ui/Window.h"
#include "runtime/ui/testing/ScriptedUser.h"
#include "shared/procedure/RequestCodes.h"
#include "shared/TempDataFolder.h"

#include <QStringList>

namespace {

using rt::testing::ScriptedUser;
using rt::testing::WindowDriver;

const QString kZipWindow = QStringLiteral("ZIPCODE$QUICKWINDOW");
enum { ZipList = 1, ZipSheet = 2, CityLocator = 4, SelectButton = 9, CloseButton = 10 };

class ContactsZipCode : public testing_shared::TempDataFolder {
protected:
    void SetUp() override
    {
        TempDataFolder::SetUp();
        ASSERT_TRUE(data::ZIP.create() && data::ZIP.open());
        const std::vector<QStringList> places { { "Albany", "NY", "12207" },
            { "Fort Lauderdale Beach", "FL", "33305" }, { "New Haven", "CT", "06510" },
            { "New York", "NY", "10001" }, { "Newark", "NJ", "07102" }, { "Trenton", "NJ", "08608" } };
        for (const QStringList& p : places) {
            data::ZIP.clear();
            data::ZIP_CITY.set(p[0]);
            data::ZIP_STATE.set(p[1]);
            data::ZIP_ZIP.set(p[2]);
            ASSERT_TRUE(data::ZIP.add());
        }
        data::ZIP.close();
    }

    // Runs ZIPCODE with the request and a contact in the MAIL buffer, as the contact form does.
    void runZipCode(std::int32_t request, const std::function<void(ScriptedUser&, WindowDriver&)>& script)
    {
        ScriptedUser::run(
            [&] {
                data::MAIL.clear();
                data::MAI_FIRSTNAME.set(u"Ann");
                data::MAI_CITY.set(u"Old Town");
                data::globals().SharedRequest = request;
                contacts::ZIPCODE();
                response = data::globals().SharedResponse;
                first = data::MAI_FIRSTNAME.text();
                city = data::MAI_CITY.text();
                state = data::MAI_STATE.text();
                zip = data::MAI_ZIP.text();
            },
            [&](ScriptedUser& user) {
                auto w = user.window(kZipWindow);
                script(user, w);
            });
    }

    std::int32_t response = 0;
    QString first, city, state, zip;
};

TEST_F(ContactsZipCode, SelectCopiesTheHighlightedPlaceIntoTheContact)
{
    runZipCode(shared::SelectRecord, [](ScriptedUser&, WindowDriver& w) {
        EXPECT_TRUE(w.isShown(SelectButton));
        EXPECT_EQ(w.window().title(), QStringLiteral("Browse the Zip File"));
        w.type(CityLocator, QStringLiteral("fort"));
        w.press("&Select");
    });
    EXPECT_EQ(response, shared::Completed);
    // The whole city of the highlighted record, cut to the contact's 15, not the letters typed.
    EXPECT_EQ(city, QStringLiteral("Fort Lauderdale"));
    EXPECT_EQ(state, QStringLiteral("FL"));
    EXPECT_EQ(zip, QStringLiteral("33305       "));
    EXPECT_EQ(first.trimmed(), QStringLiteral("Ann"));
}

TEST_F(ContactsZipCode, TheZipTabLocatesByZipCode)
{
    runZipCode(shared::SelectRecord, [](ScriptedUser&, WindowDriver& w) {
        w.choose(ZipSheet, QStringLiteral("Zip Code"));
        w.type(8, QStringLiteral("08"));
        EXPECT_EQ(w.window().row(ZipList, w.window().choice(ZipList)).value(0).trimmed(),
            QStringLiteral("Trenton"));
        w.openRow(ZipList, 1); // a double click selects in select mode
    });
    EXPECT_EQ(response, shared::Completed);
    EXPECT_EQ(city.trimmed(), QStringLiteral("New Haven"));
}

TEST_F(ContactsZipCode, CloseLeavesTheContactAlone)
{
    runZipCode(shared::SelectRecord, [](ScriptedUser&, WindowDriver& w) {
        w.pickRow(ZipList, 2);
        w.press("Close");
    });
    EXPECT_EQ(response, shared::Cancelled);
    EXPECT_EQ(city.trimmed(), QStringLiteral("Old Town"));
}

TEST_F(ContactsZipCode, BrowsingHidesSelectAndDoubleClickDoesNothing)
{
    runZipCode(shared::NoRequest, [](ScriptedUser&, WindowDriver& w) {
        EXPECT_FALSE(w.isShown(SelectButton));
        EXPECT_FALSE(w.isEnabled(SelectButton));
        w.openRow(ZipList, 2);
        EXPECT_TRUE(w.isShown(ZipList));
        w.press("Close");
    });
    EXPECT_EQ(response, shared::Cancelled);
    EXPECT_EQ(city.trimmed(), QStringLiteral("Old Town"));
}

// 162 by 198 made 243 wide: "&Select" keeps its distance to the right edge, "Close" stays.
TEST_F(ContactsZipCode, ResizingMovesTheButtonsByTheirEdges)
{
    runZipCode(shared::SelectRecord, [](ScriptedUser& user, WindowDriver& w) {
        rt::Window& win = w.window();
        const rt::DluRect g = win.geometry();
        ASSERT_EQ(g.size(), (rt::DluSize { 162, 198 }));
        win.setGeometry({ g.x, g.y, 243, 198 });
        user.settle();
        ASSERT_EQ(win.geometry().width, 243);
        EXPECT_EQ(win.position(SelectButton), (rt::DluRect { 179, 158, 45, 14 }));
        EXPECT_EQ(win.position(CloseButton), (rt::DluRect { 7, 177, 148, 12 }));
        EXPECT_EQ(win.position(ZipList).width, 210); // 140 x 1.5
        EXPECT_EQ(win.position(ZipSheet).x, 10); // 7 x 1.5, truncated

        win.setGeometry({ g.x, g.y, 162, 297 });
        user.settle();
        EXPECT_EQ(win.position(CloseButton), (rt::DluRect { 7, 276, 148, 12 }));
        // It never becomes smaller than designed.
        win.setGeometry({ g.x, g.y, 100, 100 });
        user.settle();
        EXPECT_GE(win.geometry().width, 162);
        EXPECT_GE(win.geometry().height, 198);
        w.press("Close");
    });
}

} // namespace
