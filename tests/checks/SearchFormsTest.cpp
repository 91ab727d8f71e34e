// The check register's and the monthly drafts' search forms through the scripted user: their
// windows, searches that tag checks and drafts, the hand-over to the check form, and the draft
// search's own record form with its window places and toolbar.
#include "CheckSearchFixture.h"

#include "runtime/ui/WindowImpl.h"
#include "shared/procedure/FrameToolbar.h"
#include "shared/procedure/HeldFiles.h"
#include "shared/search/MatchType.h"

#include <QLineEdit>

namespace {

using namespace testing_checks;

// The controls of the definition that do not show: a prompt or button by its text, a data
// control by the name of what it shows, another control by its kind.
QStringList hiddenControls(const WindowDriver& w)
{
    QStringList hidden;
    for (int n = 1; n <= w.window().controlCount(); ++n) {
        if (w.isShown(n))
            continue;
        const rt::ControlDef& def = w.window().impl().controls.at(n).def;
        if (def.binding())
            hidden << def.binding()->name();
        else if (!w.window().text(n).isEmpty())
            hidden << w.window().text(n);
        else
            hidden << QString::fromUtf8(rt::kindName(def.kind()));
    }
    return hidden;
}

struct WindowCase {
    const char* name;
    std::function<void()> form;
    const QString* window;
    int controls;
    QStringList hidden;
    const char* labelledField; // a field found by its prompt, for its match symbol
};

void PrintTo(const WindowCase& c, std::ostream* os)
{
    *os << c.name;
}

class ChecksSearchWindows : public CheckSearchFixture, public ::testing::WithParamInterface<WindowCase> { };

TEST_P(ChecksSearchWindows, HaveTheirControlsHiddenControlsAndMatchSymbols)
{
    const WindowCase& c = GetParam();
    addChecks({});
    runForm(c.form, shared::SearchRecords, [&](ScriptedUser& user) {
        WindowDriver w = user.window(*c.window);
        EXPECT_EQ(w.title(), QStringLiteral("Enter Search Criteria"));
        EXPECT_EQ(w.window().controlCount(), c.controls);
        EXPECT_EQ(hiddenControls(w), c.hidden);
        const int field = w.control(QString::fromUtf8(c.labelledField));
        const int symbol = field + c.controls;
        ASSERT_TRUE(w.window().exists(symbol));
        const rt::DluRect at = w.window().position(field);
        EXPECT_EQ(w.window().position(symbol).x, at.x - 11);
        EXPECT_EQ(w.window().position(symbol).y, at.y);
        w.press(QStringLiteral("Cancel"));
    });
    EXPECT_EQ(response, shared::Cancelled);
}

INSTANTIATE_TEST_SUITE_P(Members, ChecksSearchWindows,
    ::testing::Values(
        WindowCase { "SEARCHCHECKS", checks::SEARCHCHECKS, &kCheckSearch, 36,
            { "CHE:CHECKNUMBER", "Amount:", "&Monthly Amount:", "&Check Memo:", "OK" }, "&Last Name:" },
        WindowCase { "SEARCHCHECKS1", checks::SEARCHCHECKS1, &kDraftSearch, 7, { "panel", "OK" },
            "Enter Draft Day or Range" }),
    [](const auto& info) { return std::string(info.param.name); });

// --- SEARCHCHECKS ------------------------------------------------------------------------

class ChecksCheckSearch : public CheckSearchFixture {
protected:
    void SetUp() override
    {
        CheckSearchFixture::SetUp();
        addChecks({ { "Dole" }, { "Adams" }, { "Doe" }, { "Dow" } });
    }
};

TEST_F(ChecksCheckSearch, TypedLastNameSelectsTheChecksTaggedByCheckId)
{
    runForm(checks::SEARCHCHECKS, shared::SearchRecords, [&](ScriptedUser& user) {
        WindowDriver w = user.window(kCheckSearch);
        w.type(QStringLiteral("&Last Name:"), QStringLiteral("do"));
        beginSearch(w, user, QStringLiteral("&Select"));
    });
    EXPECT_EQ(response, -3);
    EXPECT_EQ(tagged(2), QStringList({ "Doe=3", "Dole=1", "Dow=4" }));
}

TEST_F(ChecksCheckSearch, OtherRequestsAndEditThisReachTheCheckForm)
{
    std::vector<std::pair<std::int32_t, QString>> handedOver;
    checks::setChecksRecordForm([&] {
        handedOver.emplace_back(data::globals().SharedRequest, data::CHE_LASTNAME.text().trimmed());
        data::globals().SharedRequest = 0;
        data::globals().SharedResponse = shared::Completed;
    });
    runForm(checks::SEARCHCHECKS, shared::DeleteRecord, [](ScriptedUser&) {});
    EXPECT_EQ(response, shared::Completed) << "the check form's answer";
    runForm(checks::SEARCHCHECKS, shared::SearchRecords, [&](ScriptedUser& user) {
        WindowDriver w = user.window(kCheckSearch);
        w.type(QStringLiteral("&Last Name:"), QStringLiteral("adams"));
        beginSearch(w, user, QStringLiteral("&Edit"));
        w.press(QStringLiteral("&Edit This"));
        w.press(QStringLiteral("Cancel"));
    });
    EXPECT_EQ(response, shared::Cancelled);
    ASSERT_EQ(handedOver.size(), 2u);
    EXPECT_EQ(handedOver[0].first, shared::DeleteRecord);
    EXPECT_EQ(handedOver[1], std::make_pair(std::int32_t(shared::ChangeRecord), QStringLiteral("Adams")));

    checks::setChecksRecordForm({});
    runForm(checks::SEARCHCHECKS, shared::InsertRecord, [](ScriptedUser&) {});
    EXPECT_EQ(response, shared::Cancelled) << "without a check form";
}

// --- SEARCHCHECKS1 -----------------------------------------------------------------------

constexpr int kDayEntry = 3;
constexpr int kSymbol = kDayEntry + 7;

class ChecksDraftSearch : public CheckSearchFixture {
protected:
    void SetUp() override
    {
        CheckSearchFixture::SetUp();
        addChecks({ { "Five", "5" }, { "Ten", "10" }, { "Fifteen", "15" }, { "Twenty", "20" },
            { "TwentyFive", "25" }, { "Blank", "" } });
    }

    // As the drafts list calls the form: the files held across its calls.
    void runDrafts(std::int32_t request, const ScriptedUser::Script& script)
    {
        ScriptedUser::run(
            [&] {
                shared::HeldFiles held;
                held.acquire(data::CHECKS);
                held.acquire(data::TAGFILE);
                if (request != shared::SearchRecords && !draftToEdit.isEmpty()) {
                    data::CHE_LASTNAME.set(draftToEdit);
                    ASSERT_TRUE(data::CHECKS.get(data::CHE_KEYLASTNAME));
                }
                data::globals().SharedRequest = request;
                data::globals().NavigationRequest = 0;
                checks::SEARCHCHECKS1();
                response = data::globals().SharedResponse;
                navigation = data::globals().NavigationRequest;
                foundDraft = data::CHE_LASTNAME.text().trimmed();
                held.releaseAll();
            },
            script);
    }

    QString draftToEdit; // read into the buffer before a record-form request
    QString foundDraft; // in the buffer afterwards
    std::int32_t navigation = -1;
};

TEST_F(ChecksDraftSearch, ADayTypedBeforeAMatchTypeIsErased)
{
    QString message;
    runDrafts(shared::SearchRecords, [&](ScriptedUser& user) {
        WindowDriver w = user.window(kDraftSearch);
        EXPECT_EQ(w.window().tip(kDayEntry), QStringLiteral("Press Search Type, then enter day ."));
        w.type(kDayEntry, QStringLiteral("15"));
        EXPECT_EQ(w.contents(kDayEntry).trimmed(), QStringLiteral("0")) << "erased";
        EXPECT_TRUE(w.contents(kSymbol).isEmpty());
        w.press(QStringLiteral("&Begin Search"));
        auto box = user.message();
        message = box.text();
        box.answer(rt::ButtonOk);
        w.press(QStringLiteral("Cancel"));
    });
    EXPECT_EQ(message, QStringLiteral("You must specify at least one search field!"));
    EXPECT_EQ(response, shared::Cancelled);
}

TEST_F(ChecksDraftSearch, ARangeSelectsTheDraftsOfItsDaysBothEndsIncluded)
{
    runDrafts(shared::SearchRecords, [&](ScriptedUser& user) {
        WindowDriver w = user.window(kDraftSearch);
        chooseMatchType(w, user, kDayEntry, QStringLiteral("Inside &range starting with this"));
        WindowDriver limit = user.window(QStringLiteral("GETUPPERLIMIT_$WINDOW"));
        limit.type(QStringLiteral("&Upper Limit:"), QStringLiteral("20"));
        limit.press(QStringLiteral(" &OK"));
        EXPECT_EQ(w.contents(kSymbol), shared::MatchTypeSymbol(shared::MatchInsideRange));
        w.type(kDayEntry, QStringLiteral("10"));
        beginSearch(w, user, QStringLiteral("&Select"));
    });
    EXPECT_EQ(response, -3);
    EXPECT_EQ(tagged(8), QStringList({ "Fifteen=3", "Ten=2", "Twenty=4" }));
}

TEST_F(ChecksDraftSearch, EditThisAnswersElevenAndTheEditOpensWhereTheSearchWasLeft)
{
    rt::DluPoint leftAt;
    runDrafts(shared::SearchRecords, [&](ScriptedUser& user) {
        WindowDriver w = user.window(kDraftSearch);
        chooseMatchType(w, user, kDayEntry, QStringLiteral("&Equals this"));
        w.type(kDayEntry, QStringLiteral("15"));
        beginSearch(w, user, QStringLiteral("&Edit"));
        rt::DluRect r = w.window().geometry();
        r.x += 17;
        r.y += 9;
        w.window().setGeometry(r);
        user.settle();
        leftAt = w.window().geometry().topLeft();
        w.press(QStringLiteral("&Edit This"));
    });
    EXPECT_EQ(response, 11);
    EXPECT_EQ(foundDraft, QStringLiteral("Fifteen"));

    draftToEdit = foundDraft;
    runDrafts(shared::ChangeRecord, [&](ScriptedUser& user) {
        WindowDriver w = user.window(kDraftSearch);
        EXPECT_EQ(w.window().geometry().topLeft(), leftAt);
        EXPECT_FALSE(w.isShown(w.control(QStringLiteral("&Search Type"))));
        EXPECT_FALSE(w.isShown(w.control(QStringLiteral("&Begin Search"))));
        EXPECT_TRUE(w.isShown(w.control(QStringLiteral("OK"))));
        EXPECT_EQ(w.contents(kDayEntry).trimmed(), QStringLiteral("15"));
        w.type(kDayEntry, QStringLiteral("16"));
        w.press(QStringLiteral("OK"));
    });
    EXPECT_EQ(response, shared::Completed);
    EXPECT_EQ(draftDays(), QStringList({ "5", "10", "16", "20", "25", "" }));
}

// Every opening after the first is placed where the first one was.
TEST_F(ChecksDraftSearch, TheWindowOpensWhereItFirstOpened)
{
    rt::DluPoint first;
    runDrafts(shared::SearchRecords, [&](ScriptedUser& user) {
        WindowDriver w = user.window(kDraftSearch);
        first = w.window().geometry().topLeft();
        rt::DluRect r = w.window().geometry();
        r.x += 30;
        w.window().setGeometry(r);
        w.press(QStringLiteral("Cancel"));
    });
    draftToEdit = QStringLiteral("Ten");
    runDrafts(shared::ChangeRecord, [&](ScriptedUser& user) {
        WindowDriver w = user.window(kDraftSearch);
        EXPECT_EQ(w.window().geometry().topLeft(), first);
        w.press(shared::ToolHelp);
        EXPECT_TRUE(user.isOpen(kDraftSearch)) << "help neither saves nor closes";
        w.press(QStringLiteral("Cancel"));
    });
    EXPECT_EQ(response, shared::Cancelled);
    EXPECT_EQ(navigation, 0);
}

TEST_F(ChecksDraftSearch, ADeleteRequestDeletesTheDraftOnceConfirmed)
{
    draftToEdit = QStringLiteral("Ten");
    QString asked;
    runDrafts(shared::DeleteRecord, [&](ScriptedUser& user) {
        auto box = user.message();
        asked = box.caption();
        box.answer(rt::ButtonOk);
    });
    EXPECT_EQ(asked, QStringLiteral("Confirm Delete"));
    EXPECT_EQ(response, shared::Completed);
    EXPECT_EQ(draftDays(), QStringList({ "5", "15", "20", "25", "" }));
}

struct NavigationCase {
    const char* name;
    int button;
    const char* typed; // "" for no edit
    std::int32_t response;
    const char* savedDay;
};

void PrintTo(const NavigationCase& c, std::ostream* os)
{
    *os << c.name;
}

class ChecksDraftNavigation : public ChecksDraftSearch,
                              public ::testing::WithParamInterface<NavigationCase> { };

TEST_P(ChecksDraftNavigation, ANavigationButtonSavesTheDraftAndAsksTheListToMove)
{
    const NavigationCase& c = GetParam();
    draftToEdit = QStringLiteral("Ten");
    runDrafts(shared::ChangeRecord, [&](ScriptedUser& user) {
        WindowDriver w = user.window(kDraftSearch);
        if (*c.typed) {
            // Typed but not left: the save takes it all the same.
            QWidget* entry = w.window().widget(kDayEntry);
            auto* edit = qobject_cast<QLineEdit*>(entry);
            if (!edit && entry)
                edit = entry->findChild<QLineEdit*>();
            ASSERT_TRUE(edit);
            edit->setText(QString::fromUtf8(c.typed));
        }
        w.press(c.button);
    });
    EXPECT_EQ(navigation, c.button);
    EXPECT_EQ(response, c.response);
    EXPECT_EQ(draftDays().at(1), QString::fromUtf8(c.savedDay));
}

INSTANTIATE_TEST_SUITE_P(Buttons, ChecksDraftNavigation,
    ::testing::Values(
        NavigationCase { "NextRecordUnchanged", shared::ToolNextRecord, "", shared::Cancelled, "10" },
        NavigationCase { "InsertAfterAnEdit", shared::ToolInsert, "12", shared::Completed, "12" },
        NavigationCase { "LastPageAfterAnEdit", shared::ToolLastPage, "11", shared::Completed, "11" }),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
