// ZIPCODE through the scripted user: select mode copying into the contact, browse mode, the
// window's resize numbers, and the list as a user meets it by real mouse and keys: typing
// into the city locator, cells, rows and prompts after every resize.
#include "contacts/Contacts.h"

#include "data/Globals.h"
#include "runtime/ui/Window.h"
#include "runtime/ui/testing/ScriptedUser.h"
#include "shared/TempDataFolder.h"
#include "shared/procedure/RequestCodes.h"

#include "runtime/ui/ListControl.h"
#include "runtime/ui/WindowImpl.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QStringList>
#include <QStyle>
#include <QTableView>

namespace {

using rt::testing::ScriptedUser;
using rt::testing::WindowDriver;

const QString kZipWindow = QStringLiteral("ZIPCODE$QUICKWINDOW");
enum { ZipList = 1, ZipSheet = 2, CityPrompt = 3, CityLocator = 4, SelectButton = 9, CloseButton = 10 };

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

    // More places than a page holds, "Place 01" onwards.
    void addPlaces(int count)
    {
        ASSERT_TRUE(data::ZIP.open());
        for (int i = 1; i <= count; ++i) {
            data::ZIP.clear();
            data::ZIP_CITY.set(QStringLiteral("Place %1").arg(i, 2, 10, QLatin1Char('0')));
            data::ZIP_STATE.set(u"PA");
            data::ZIP_ZIP.set(QStringLiteral("%1").arg(15000 + i));
            ASSERT_TRUE(data::ZIP.add());
        }
        data::ZIP.close();
    }

    std::int32_t response = 0;
    QString first, city, state, zip;
};

QString highlightedCity(WindowDriver& w)
{
    return w.window().row(ZipList, w.window().choice(ZipList)).value(0);
}

// A user clicks into "&City:" and types; Tab locates. The entry shows what was typed, not the
// city found, and typing on the list goes on from the typed text.
TEST_F(ContactsZipCode, TypingIntoTheCityLocatesAndTheLocatorKeepsWhatWasTyped)
{
    runZipCode(shared::NoRequest, [](ScriptedUser&, WindowDriver& w) {
        w.activate();
        w.clickOn(CityLocator);
        w.typeKeys(QStringLiteral("new"));
        EXPECT_EQ(w.contents(CityLocator), QStringLiteral("new"));
        w.pressKey(Qt::Key_Tab);
        EXPECT_EQ(highlightedCity(w), QStringLiteral("New Haven"));
        EXPECT_EQ(w.contents(CityLocator), QStringLiteral("new")) << "not the city found";
        ASSERT_EQ(w.focusWidget(), static_cast<QWidget*>(w.window().impl().at(ZipList).list->view()));
        w.typeKeys(QStringLiteral("a"));
        EXPECT_EQ(highlightedCity(w), QStringLiteral("Newark")) << "\"newa\", not \"New Havena\"";
        EXPECT_EQ(w.contents(CityLocator), QStringLiteral("newa"));
        w.pressKey(Qt::Key_Down);
        EXPECT_EQ(w.contents(CityLocator), QString()) << "a move ends the typed locator";
        w.press("Close");
    });
}

// Tab goes round every control a user can click, the list included, and leaves the list
// without moving its highlight.
TEST_F(ContactsZipCode, TabGoesRoundEveryControlAndLeavesTheListAsItWas)
{
    runZipCode(shared::SelectRecord, [](ScriptedUser&, WindowDriver& w) {
        w.activate();
        rt::Window& win = w.window();
        QWidget* list = win.impl().at(ZipList).list->view();
        win.select(ZipList);
        ASSERT_EQ(w.focusWidget(), list);
        const QString highlighted = highlightedCity(w);
        std::vector<QWidget*> reached;
        for (int i = 0; i < 12; ++i) {
            w.pressKey(Qt::Key_Tab);
            if (w.focusWidget() == list)
                break;
            reached.push_back(w.focusWidget());
        }
        ASSERT_EQ(w.focusWidget(), list) << "Tab did not come round to the list";
        EXPECT_EQ(highlightedCity(w), highlighted);
        for (int c : { int(CityLocator), int(SelectButton), int(CloseButton) })
            EXPECT_NE(std::find(reached.begin(), reached.end(), win.widget(c)), reached.end()) << c;
        w.press("Close");
    });
}

// Where the text of a prompt or an entry stands: the top of its line of text, in the window.
int textTop(QWidget* w)
{
    const QFontMetrics fm(w->font());
    const QPoint origin = w->mapTo(w->window(), QPoint(0, 0));
    if (auto* l = qobject_cast<QLabel*>(w))
        return origin.y()
            + QStyle::alignedRect(Qt::LeftToRight, l->alignment(), QSize(10, fm.height()), l->contentsRect())
                  .top();
    return origin.y() + (w->height() - fm.height() + 1) / 2;
}

// After every resize, and back at the recorded size: no horizontal bar, exactly the rows that
// fit whole with the thumb showing on a full page, the prompt level with its entry, and the
// buttons exactly their size.
TEST_F(ContactsZipCode, AfterEveryResizeTheListHoldsTheRowsThatFitAndThePromptStaysLevel)
{
    addPlaces(60);
    runZipCode(shared::SelectRecord, [](ScriptedUser& user, WindowDriver& w) {
        rt::Window& win = w.window();
        rt::ListControl& list = *win.impl().at(ZipList).list;
        const rt::DluRect g = win.geometry();
        const int promptAbove = textTop(win.widget(CityLocator)) - textTop(win.widget(CityPrompt));
        const QSize close = win.widget(CloseButton)->size();
        const QSize select = win.widget(SelectButton)->size();
        const rt::DluSize sizes[] = { { 162, 198 }, { 243, 198 }, { 162, 297 }, { 200, 250 }, { 300, 400 },
            { 171, 203 }, { 162, 198 } };
        for (const rt::DluSize& s : sizes) {
            win.setGeometry({ g.x, g.y, s.width, s.height });
            user.settle();
            const QString at = QStringLiteral("%1 x %2").arg(s.width).arg(s.height);
            ASSERT_EQ(win.geometry().size(), s) << at.toStdString();
            EXPECT_FALSE(list.view()->horizontalScrollBar()->isVisible()) << at.toStdString();
            const int rowHeight = list.view()->verticalHeader()->defaultSectionSize();
            const int fit = list.view()->viewport()->height() / rowHeight;
            EXPECT_EQ(win.rowsThatFit(ZipList), fit) << at.toStdString();
            EXPECT_EQ(win.rowCount(ZipList), fit) << at.toStdString();
            EXPECT_TRUE(list.isScrollBarShown()) << "the page is full at " << at.toStdString();
            EXPECT_NEAR(textTop(win.widget(CityLocator)) - textTop(win.widget(CityPrompt)), promptAbove, 2)
                << at.toStdString();
            EXPECT_EQ(win.widget(CloseButton)->size(), close) << at.toStdString();
            EXPECT_EQ(win.widget(SelectButton)->size(), select) << at.toStdString();
        }
        w.press("Close");
    });
}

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
