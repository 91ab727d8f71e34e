// The search-form frame end to end, through a small member of its own over the contact file
// (a keyed last name, a date with an optional key, a pictured phone, a memo; tag table 1),
// driven by the scripted user: match types, the scan and its key, tagging, untagging, the
// progress window's Cancel, stepping through the matches, and the hand-over of requests.
#include "shared/search/SearchForm.h"

#include "shared/search/SearchSteps.h"
#include "shared/TempDataFolder.h"
#include "runtime/ui/OpenWindows.h"
#include "runtime/ui/Window.h"
#include "runtime/ui/testing/ScriptedUser.h"
#include "runtime/values/Dates.h"
#include "shared/procedure/FieldBinding.h"
#include "shared/procedure/HeldFiles.h"
#include "shared/procedure/RequestCodes.h"
#include "shared/search/SearchWindow.h"
#include "shared/tags/Tagging.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMouseEvent>
#include <functional>
#include <set>
#include <vector>

namespace {

using rt::testing::ScriptedUser;
using rt::testing::WindowDriver;
using namespace shared;

const QString searchWindowName = QStringLiteral("TESTSEARCH$FORMWINDOW");
const QString progressWindowName = QStringLiteral("TESTSEARCH$PROGRESSWINDOW");
const QString askWindow = QStringLiteral("ASKMATCHTYPE_$WINDOW");
const QString taskWindow = QStringLiteral("QBETASK_$WINDOW");
const QString limitWindow = QStringLiteral("GETUPPERLIMIT_$WINDOW");
constexpr TagTableNumber table = 1;

// The numbers must match the order in which window() adds its controls, starting from 1. A control
// added in one place but not in the other shifts every number behind it.
enum Control : int {
    LastNamePrompt = 1,
    LastName,
    DatePrompt,
    Date,
    PhonePrompt,
    Phone,
    NotesPrompt,
    Notes,
    SearchTypeButton,
    BeginSearchButton,
    OkButton,
    CancelButton,
    // Equal to the last control, 12. A control appended after Cancel must take over this value,
    // because the symbols' numbers begin right behind it.
    controlCount = CancelButton,
};

// The frame's match type symbols are numbered after the member's own controls, each at the same
// offset as its field: LastName, 2, has symbol 14, and Notes, 8, has symbol 20.
int symbolOf(int control)
{
    return controlCount + control;
}

// One record to seed. A date or phone of 0 is a blank one, which the date key leaves out.
struct Contact {
    const char* first;
    const char* last;
    rt::DayNumber date = 0;
    std::int64_t phone = 0;
    const char* notes = "";
};

rt::DayNumber ymd(int y, int m, int d)
{
    return rt::dateFromYmd(y, m, d);
}

// One thing the user does in the criteria window: types into a field, or gives the field
// that has the focus a match type through "&Search Type".
struct Step {
    int control; // 0: choose `text` as the match type
    const char* text;
};

// Typing also moves the focus to the field, so an empty text serves to select a field before its
// match type is chosen.
Step typed(int control, const char* text)
{
    return { control, text };
}

// Acts on whatever field has the focus, so it must come after a typed step for the field it is
// meant for.
Step matchType(const char* option)
{
    return { 0, option };
}

class SharedSearchForm : public testing_shared::TempDataFolder {
protected:
    void SetUp() override
    {
        TempDataFolder::SetUp();
        // The tag user and the cached tag counts are shared state outside the data folder, so what
        // an earlier test left there must be cleared before tags are counted again.
        setCurrentTagUser(0);
        tagCountCache() = {};
    }

    // The contacts in record order: record numbers from 1.
    void seed(const std::vector<Contact>& contacts)
    {
        ASSERT_TRUE(data::MAIL.create());
        ASSERT_TRUE(data::MAIL.open());
        ASSERT_TRUE(data::MAIL.beginBulk());
        for (const Contact& c : contacts) {
            // Starts each record from blank fields, so nothing is carried over from the contact
            // before it.
            data::MAIL.clear();
            data::MAI_FIRSTNAME.set(QString::fromUtf8(c.first));
            data::MAI_LASTNAME.set(QString::fromUtf8(c.last));
            data::MAI_DATE.set(std::int64_t(c.date));
            data::MAI_HOMEPHONE.set(c.phone);
            data::MAI_NOTES3.set(QString::fromUtf8(c.notes));
            ASSERT_TRUE(data::MAIL.add());
        }
        ASSERT_TRUE(data::MAIL.endBulk());
        // Closed again, so that the file's use counter starts at 0 and later checks of the counter
        // measure the form alone.
        ASSERT_TRUE(data::MAIL.close());
    }

    void tag(std::initializer_list<RecordPointer> pointers, const QString& value = QStringLiteral("T"))
    {
        // The tag file is held just for this function; the form under test has to open it for
        // itself.
        HeldFiles held;
        held.acquire(data::TAGFILE);
        for (RecordPointer p : pointers)
            SetTag_(table, p, value);
    }

    // The last names of the tagged contacts, and the tags of records that are not there.
    std::multiset<QString> taggedNames(int* strayTags = nullptr)
    {
        // A multiset keeps equal names apart, so three tagged contacts of the same name count as
        // three.
        std::multiset<QString> names;
        HeldFiles held;
        held.acquire(data::MAIL);
        held.acquire(data::TAGFILE);
        int stray = 0;
        // A pointer of 0 ends the walk. A tag whose record cannot be read is counted as stray
        // instead of ending it.
        for (RecordPointer p = FirstTaggedPointer(table); p != 0; p = NextTaggedPointer(table)) {
            if (data::MAIL.get(rt::RecordNumber(p)))
                names.insert(data::MAI_LASTNAME.text().trimmed());
            else
                ++stray;
        }
        if (strayTags)
            *strayTags = stray;
        return names;
    }

    // The definition's callbacks capture the fixture, so it must not outlive the test. Tests that
    // need other behaviour change the returned copy before they start the form.
    SearchFormDef member()
    {
        SearchFormDef def;
        def.file = &data::MAIL;
        def.tagTable = table;
        // Called while a match is being tagged, and the hook runs before the value is returned. A
        // test can therefore act in the middle of a scan, at a moment when the current match has
        // not been counted yet.
        def.tagValue = [this] {
            if (onTag)
                onTag();
            return data::MAI_FIRSTNAME.text();
        };
        // Notes is bound through the memo slot and has no picture, while the other three use the
        // field slot. The control numbers tie each entry to its place in window().
        def.fields = {
            { LastName, StringField, data::MAI_LASTNAME, {}, QStringLiteral("@s15") },
            { Date, DateField, data::MAI_DATE, {}, QStringLiteral("@d1") },
            { Phone, PictureField, data::MAI_HOMEPHONE, {}, QStringLiteral("@P(###)-###-####P") },
            { Notes, TextField, {}, data::MAI_NOTES3, {} },
        };
        // Last name and date can narrow a scan through their keys. A criterion on phone or notes
        // alone has none to use, and the scan reads the whole file.
        def.keys = { { data::MAI_KEYLASTNAME, LastName, {} }, { data::MAI_KEYDATE, Date, {} } };
        def.hiddenWhileSearching = { OkButton };
        def.controlCount = controlCount;
        def.searchTypeButton = SearchTypeButton;
        def.beginSearchButton = BeginSearchButton;
        def.cancelButton = CancelButton;
        def.okButton = OkButton;
        // Stands in for the record form: it notes the request and the record it was handed, then
        // answers Completed.
        def.recordForm = [this] {
            formRequests.push_back(data::globals().SharedRequest);
            formSaw.push_back(data::MAI_LASTNAME.text().trimmed());
            data::globals().SharedResponse = Completed;
        };
        return def;
    }

    // The order of the add calls gives the controls their numbers, so it has to follow the Control
    // enum, prompts included.
    static rt::WindowDef window()
    {
        using rt::ControlDef;
        rt::WindowDef w;
        w.name = searchWindowName;
        w.title = QStringLiteral("Test Search");
        w.add(ControlDef::prompt(QStringLiteral("&Last Name:")).at(4, 4));
        w.add(ControlDef::entry(bindField(data::MAI_LASTNAME, QStringLiteral("@s15"))).at(60, 4, 80, 10));
        w.add(ControlDef::prompt(QStringLiteral("&Date:")).at(4, 18));
        w.add(ControlDef::entry(bindField(data::MAI_DATE, QStringLiteral("@d1"))).at(60, 18, 50, 10));
        w.add(ControlDef::prompt(QStringLiteral("&Home Phone:")).at(4, 32));
        w.add(ControlDef::entry(bindField(data::MAI_HOMEPHONE, QStringLiteral("@P(###)-###-####P")))
                  .at(60, 32, 70, 10));
        w.add(ControlDef::prompt(QStringLiteral("&Notes:")).at(4, 46));
        w.add(ControlDef::text(bindMemo(data::MAI_NOTES3)).at(60, 46, 120, 30));
        w.add(ControlDef::button(QStringLiteral("&Search Type")).at(4, 84, 50, 14));
        w.add(ControlDef::button(QStringLiteral("&Begin Search")).at(58, 84, 50, 14));
        w.add(ControlDef::button(QStringLiteral("OK")).isDefault().at(112, 84, 40, 14));
        w.add(ControlDef::button(QStringLiteral("Cancel")).at(156, 84, 40, 14));
        return w;
    }

    // Calls the member with request 8, as its list does; the answer lands in `response`.
    void search(const ScriptedUser::Script& script)
    {
        // The definition and the form live inside the run, so the response and the read count are
        // copied to the fixture before they go. The request is set before the form is built.
        ScriptedUser::run(
            [&] {
                const SearchFormDef def = member();
                data::globals().SharedRequest = SearchRecords;
                SearchWindow form(def, window());
                form.run();
                response = data::globals().SharedResponse;
                recordsRead = form.recordsRead();
            },
            script);
    }

    static void perform(ScriptedUser& user, WindowDriver& w, const std::vector<Step>& steps)
    {
        for (const Step& s : steps) {
            if (s.control) {
                w.type(s.control, QString::fromUtf8(s.text));
                continue;
            }
            // A step without a control number goes through the Search Type button and applies to
            // the field typed last.
            testing_search::chooseMatchType(w, user, QString::fromUtf8(s.text));
        }
    }

    static void rightClick(ScriptedUser& user, WindowDriver& w, int control)
    {
        QWidget* field = w.window().widget(control);
        const QPointF at(3, 3);
        // The event carries the same point in the field's own coordinates and in global ones.
        // sendEvent delivers it at once and does not take ownership, so it may live on the stack.
        QMouseEvent press(QEvent::MouseButtonPress, at, field->mapToGlobal(at), Qt::RightButton,
            Qt::RightButton, Qt::NoModifier);
        QApplication::sendEvent(field, &press);
        user.settle();
    }

    static void begin(ScriptedUser& user, WindowDriver& w, const char* task)
    {
        testing_search::beginSearch(w, user, QString::fromUtf8(task));
    }

    // The standard fixture: two names that begin with SM among others.
    void seedNames()
    {
        // Record numbers follow this order, SMITH 1 to Brown 6, and tests tag by them. The values
        // sit on the edges of the criteria: Snow's phone is one above the 555 range and Asmith's
        // one below it, Asmith contains SM without beginning with it, and two dates are blank.
        seed({
            { "Ann", "SMITH", ymd(2019, 5, 1), 5551234567, "Met at the fair" },
            { "Bob", "Snow", 0, 5560000000, "" },
            { "Cid", "Smyth", ymd(2021, 2, 3), 5559999999, "" },
            { "Dee", "Asmith", ymd(2018, 1, 9), 5549999999, "fair weather friend" },
            { "Eve", "Jones", 0, 5550000000, "" },
            { "Fay", "Brown", ymd(2022, 7, 7), 0, "" },
        });
    }

    std::function<void()> onTag;
    std::int32_t response = 0;
    // Stays -1 until search() has run, so a scan that read nothing can be told from one that did
    // not happen.
    std::int64_t recordsRead = -1;
    std::vector<std::int32_t> formRequests;
    std::vector<QString> formSaw;
};

// Criteria as the user enters them, with the names that must end up tagged.
struct SelectCase {
    const char* name;
    std::vector<Step> steps;
    std::multiset<QString> found;
    int reads; // records the scan read; -1 when it does not matter
};

void PrintTo(const SelectCase& c, std::ostream* os)
{
    *os << c.name;
}

class SharedSearchFormSelect : public SharedSearchForm, public ::testing::WithParamInterface<SelectCase> { };

TEST_P(SharedSearchFormSelect, TagsExactlyTheMatches)
{
    const SelectCase& c = GetParam();
    seedNames();
    search([&](ScriptedUser& user) {
        WindowDriver w = user.window(searchWindowName);
        perform(user, w, c.steps);
        begin(user, w, "&Select");
    });
    EXPECT_EQ(taggedNames(), c.found);
    // The answer is the number of matches, negated: two matches give -2.
    EXPECT_EQ(response, -int(c.found.size()));
    if (c.reads >= 0) {
        EXPECT_EQ(recordsRead, c.reads);
    }
}

// The read counts include the record that ends a keyed scan. From SM the key yields SMITH, Smyth
// and then Snow, which is past the prefix: 3 reads. Equal to smith ends at Smyth: 2. Dates below
// 2020 give 2018 and 2019 and end at 2021: 3. Without a key all 6 are read. The date case picks
// its match type before typing, since a date typed without one is erased.
INSTANTIATE_TEST_SUITE_P(Criteria, SharedSearchFormSelect,
    ::testing::Values(
        // A STRING typed before a match type begins with it; the last-name key is read from SM
        // to the first name past it only.
        SelectCase { "TypedNameBeginsWith", { typed(LastName, "SM") }, { "SMITH", "Smyth" }, 3 },
        SelectCase { "EqualsReadsOnlyThatName", { typed(LastName, "smith"), matchType("&Equals this") },
            { "SMITH" }, 2 },
        // The date key leaves out blank dates, although a blank date is below every date.
        SelectCase { "DateLessThanSkipsBlankDates",
            { typed(Date, ""), matchType("&Less than this"), typed(Date, "01/01/20") }, { "SMITH", "Asmith" },
            3 },
        SelectCase { "MemoTypedContains", { typed(Notes, "FAIR") }, { "SMITH", "Asmith" }, 6 },
        // 555 followed by seven zeros: the scale 10000000 finds 5550000000 to 5559999999.
        SelectCase { "PhoneBeginsWithFindsTheRange",
            { typed(Phone, "5550000000"), matchType("&Begins with this") }, { "SMITH", "Smyth", "Jones" },
            6 },
        // The scale follows the value typed after the match type was chosen, not the empty one.
        SelectCase { "PhoneScaleTakenWhenTheSearchBegins",
            { typed(Phone, ""), matchType("&Begins with this"), typed(Phone, "5550000000") },
            { "SMITH", "Smyth", "Jones" }, 6 },
        SelectCase {
            "TwoFieldsBothMustMatch", { typed(LastName, "S"), typed(Notes, "fair") }, { "SMITH" }, -1 }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SharedSearchForm, OpensWithSymbolsHiddenOkAndClearedFields)
{
    seedNames();
    search([&](ScriptedUser& user) {
        WindowDriver w = user.window(searchWindowName);
        rt::Window& win = w.window();
        EXPECT_EQ(w.title(), QStringLiteral("Enter Search Criteria"));
        EXPECT_FALSE(w.isShown(OkButton));
        EXPECT_EQ(w.contents(LastName).trimmed(), QString());
        const rt::DluRect field = win.position(LastName);
        const rt::DluRect symbol = win.position(symbolOf(LastName));
        // The symbol is 10 wide and starts 11 to the left, leaving one unit free before the field:
        // for the entry at 60 it covers 49 to 59.
        EXPECT_EQ(symbol.x, field.x - 11);
        EXPECT_EQ(symbol.y, field.y);
        EXPECT_EQ(symbol.width, 10);
        // Beside a memo the symbol is level with its first line, not halfway down.
        const rt::DluRect memo = win.position(Notes);
        const rt::DluRect memoSymbol = win.position(symbolOf(Notes));
        EXPECT_EQ(memoSymbol.y, memo.y);
        // The memo is 30 units high, so a symbol as tall as its field would fail here.
        EXPECT_LE(memoSymbol.height, 12);
        EXPECT_TRUE(w.isShown(symbolOf(LastName)));
        EXPECT_EQ(w.contents(symbolOf(LastName)), QString());
        // Completing an entry gives the field its kind's default type: a STRING begins with the
        // text and a memo contains it.
        w.type(LastName, "SM");
        EXPECT_EQ(w.contents(symbolOf(LastName)), MatchTypeSymbol(MatchBeginsWith));
        w.type(Notes, "x");
        EXPECT_EQ(w.contents(symbolOf(Notes)), MatchTypeSymbol(MatchContains));
        // A date has no default: what was typed goes.
        w.type(Date, "01/01/20");
        EXPECT_EQ(w.contents(symbolOf(Date)), QString());
        EXPECT_EQ(w.contents(Date).trimmed(), QString());
        w.press(QStringLiteral("Cancel"));
    });
    EXPECT_EQ(response, Cancelled);
    // Both counters back at 0 show that the cancelled form let go of each file it had opened.
    EXPECT_EQ(data::fileUseCounter(data::MAIL), 0);
    EXPECT_EQ(data::fileUseCounter(data::TAGFILE), 0);
}

// The drafts' table of defaults: a STRING equals, a DATE starts a range, a memo has none.
TEST_F(SharedSearchForm, DraftDefaultsOnCompletingAnEntry)
{
    seedNames();
    // The form is started directly instead of through search(), because the definition has to be
    // changed before the window opens.
    ScriptedUser::run(
        [&] {
            SearchFormDef def = member();
            def.defaults = DefaultMatchTypes::Drafts;
            data::globals().SharedRequest = SearchRecords;
            runSearchForm(def, window());
        },
        [&](ScriptedUser& user) {
            WindowDriver w = user.window(searchWindowName);
            w.type(LastName, "SM");
            EXPECT_EQ(w.contents(symbolOf(LastName)), MatchTypeSymbol(MatchEquals));
            w.type(Date, "01/01/20");
            EXPECT_EQ(w.contents(symbolOf(Date)), MatchTypeSymbol(MatchInsideRange));
            // Under this table a date has a default type, so the typed date stays. It is now the
            // memo that has none and loses its text.
            EXPECT_NE(w.contents(Date).trimmed(), QString());
            w.type(Notes, "fair");
            EXPECT_EQ(w.contents(symbolOf(Notes)), QString());
            EXPECT_EQ(w.contents(Notes).trimmed(), QString());
            w.press(QStringLiteral("Cancel"));
        });
}

TEST_F(SharedSearchForm, MessagesWhenNothingIsAskedOrFound)
{
    seedNames();
    search([&](ScriptedUser& user) {
        WindowDriver w = user.window(searchWindowName);
        w.type(Date, "01/01/20"); // erased: no match type
        // The only entry was erased, so no criterion is left. The message has to come before the
        // task dialog, which must not open at all.
        w.press(QStringLiteral("&Begin Search"));
        auto m = user.message();
        EXPECT_EQ(m.text(), QStringLiteral("You must specify at least one search field!"));
        EXPECT_EQ(m.caption(), QString());
        EXPECT_EQ(m.icon(), rt::MessageIcon::Information);
        m.answer(rt::ButtonOk);
        EXPECT_FALSE(user.isOpen(taskWindow));

        w.type(LastName, "ZZ");
        begin(user, w, "&Select");
        auto none = user.message();
        EXPECT_EQ(none.text(), QStringLiteral("There are no matching records!"));
        EXPECT_EQ(none.icon(), rt::MessageIcon::Information);
        none.answer(rt::ButtonOk);
        // After a search without matches the form stays open with its criteria, so the user can
        // correct them. Closing it then answers Cancelled.
        EXPECT_EQ(w.contents(LastName).trimmed(), QStringLiteral("ZZ"));
        w.close();
    });
    EXPECT_EQ(response, Cancelled);
}

TEST_F(SharedSearchForm, RightClickChoosesTheCurrentFieldsTypeAndIgnoreErases)
{
    seedNames();
    search([&](ScriptedUser& user) {
        WindowDriver w = user.window(searchWindowName);
        w.type(LastName, "SMITH");
        // The click on another field works on the current one.
        rightClick(user, w, Phone);
        WindowDriver ask = user.window(askWindow);
        // The title names the STRING field although the click landed on the PICTURE one: the focus
        // decides, not the place of the click.
        EXPECT_EQ(ask.title(), QStringLiteral("Match Type for STRING Field"));
        ask.choose(1, QStringLiteral("&Ignore this field"));
        ask.press(QStringLiteral("OK"));
        // Ignoring a field empties the entry along with its symbol, so no leftover text can act as
        // a criterion.
        EXPECT_EQ(w.contents(LastName).trimmed(), QString());
        EXPECT_EQ(w.contents(symbolOf(LastName)), QString());
        w.press(QStringLiteral("Cancel"));
    });
    EXPECT_EQ(response, Cancelled);
}

TEST_F(SharedSearchForm, CancelledUpperLimitKeepsTheMatchType)
{
    seedNames();
    search([&](ScriptedUser& user) {
        WindowDriver w = user.window(searchWindowName);
        w.type(LastName, "SM");
        testing_search::chooseMatchType(w, user, QStringLiteral("Inside &range starting with this"));
        // Cancelling the limit also undoes the choice of the range. The field keeps the type it
        // got by typing, and the search still finds the names beginning with SM.
        user.window(limitWindow).press(QStringLiteral("&Cancel"));
        EXPECT_EQ(w.contents(symbolOf(LastName)), MatchTypeSymbol(MatchBeginsWith));
        begin(user, w, "&Select");
    });
    EXPECT_EQ(taggedNames(), (std::multiset<QString> { "SMITH", "Smyth" }));
    EXPECT_EQ(response, -2);
}

TEST_F(SharedSearchForm, RangeOnTheNameTagsFromLowerToUpperLimit)
{
    seedNames();
    search([&](ScriptedUser& user) {
        WindowDriver w = user.window(searchWindowName);
        w.type(LastName, "B");
        testing_search::chooseMatchType(w, user, QStringLiteral("Inside &range starting with this"));
        WindowDriver limit = user.window(limitWindow);
        // Control 4 is the entry for the upper limit. The range from B to k takes in Brown and
        // Jones, whatever the case of the letters; Asmith lies below it and the names with S
        // above.
        limit.type(4, "k");
        limit.press(QStringLiteral(" &OK"));
        EXPECT_EQ(w.contents(symbolOf(LastName)), MatchTypeSymbol(MatchInsideRange));
        EXPECT_EQ(w.window().focus(), int(LastName)) << "the focus is back on the field";
        begin(user, w, "&Select");
    });
    EXPECT_EQ(taggedNames(), (std::multiset<QString> { "Brown", "Jones" }));
}

// The limit outlives a change of match type: the next range on the field starts from it.
TEST_F(SharedSearchForm, ALaterRangeStartsFromTheRememberedLimit)
{
    seedNames();
    search([&](ScriptedUser& user) {
        WindowDriver w = user.window(searchWindowName);
        w.type(LastName, "B");
        testing_search::chooseMatchType(w, user, QStringLiteral("Inside &range starting with this"));
        WindowDriver first = user.window(limitWindow);
        first.type(4, "k");
        first.press(QStringLiteral(" &OK"));
        // Switching to a type that needs no limit, and then to another range, shows that the limit
        // is kept with the field and not with the type.
        testing_search::chooseMatchType(w, user, QStringLiteral("&Equals this"));
        testing_search::chooseMatchType(w, user, QStringLiteral("&Outside range starting with this"));
        WindowDriver again = user.window(limitWindow);
        EXPECT_EQ(again.contents(4).trimmed(), QStringLiteral("k"));
        again.press(QStringLiteral(" &OK"));
        begin(user, w, "&Select");
    });
    // Outside B to k is the complement of the range: Brown and Jones are left out and the other
    // four are tagged.
    EXPECT_EQ(taggedNames(), (std::multiset<QString> { "SMITH", "Snow", "Smyth", "Asmith" }));
}

// The reply to the question about old tags, and the names tagged afterwards.
struct ClearCase {
    const char* name;
    int answer;
    std::multiset<QString> tagged;
};

void PrintTo(const ClearCase& c, std::ostream* os)
{
    *os << c.name;
}

class SharedSearchFormClear : public SharedSearchForm, public ::testing::WithParamInterface<ClearCase> { };

// Jones was tagged before and does not match; SMITH was tagged before and matches again,
// and counts in the answer.
TEST_P(SharedSearchFormClear, AsksBeforeAddingToOldTags)
{
    const ClearCase& c = GetParam();
    seedNames();
    // Records 1 and 5 are SMITH and Jones, one that matches the search and one that does not.
    tag({ 1, 5 });
    search([&](ScriptedUser& user) {
        WindowDriver w = user.window(searchWindowName);
        w.type(LastName, "SM");
        begin(user, w, "&Select");
        auto m = user.message();
        EXPECT_EQ(m.text(), QStringLiteral("Clear old selections first?"));
        EXPECT_EQ(m.icon(), rt::MessageIcon::Exclamation);
        EXPECT_EQ(m.buttons(), rt::ButtonYes | rt::ButtonNo);
        m.answer(c.answer);
    });
    EXPECT_EQ(taggedNames(), c.tagged);
    // The answer counts the matches of this search and not the tags in the table: -2 in both
    // cases, even when keeping the old tags leaves three.
    EXPECT_EQ(response, -2);
}

INSTANTIATE_TEST_SUITE_P(Answers, SharedSearchFormClear,
    ::testing::Values(ClearCase { "YesClears", rt::ButtonYes, { "SMITH", "Smyth" } },
        ClearCase { "NoKeeps", rt::ButtonNo, { "SMITH", "Smyth", "Jones" } }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SharedSearchForm, LearningOfTagsLeavesTheTagFileAsItWas)
{
    seedNames();
    tag({ 5 });
    search([&](ScriptedUser& user) {
        WindowDriver w = user.window(searchWindowName);
        // Compared with the count while the form is open, not with 0, because what matters is that
        // looking for tags leaves no extra hold behind.
        const int held = data::fileUseCounter(data::TAGFILE);
        w.type(LastName, "SM");
        // The button is pressed directly instead of through begin(), so that the count can be
        // checked while the task dialog is still open. Unselect being shown proves that the form
        // did find the tag.
        w.press(QStringLiteral("&Begin Search"));
        WindowDriver task = user.window(taskWindow);
        EXPECT_TRUE(task.isShown(task.control(QStringLiteral("&Unselect"))));
        EXPECT_EQ(data::fileUseCounter(data::TAGFILE), held) << "the walk still holds the tag file";
        task.press(QStringLiteral("&Cancel"));
        EXPECT_EQ(data::fileUseCounter(data::TAGFILE), held);
        w.press(QStringLiteral("Cancel"));
    });
    EXPECT_EQ(data::fileUseCounter(data::TAGFILE), 0);
}

// Unselect counts every record that matches, tagged or not: Smyth was never tagged.
TEST_F(SharedSearchForm, UnselectCountsEveryMatch)
{
    seedNames();
    tag({ 1, 5 });
    search([&](ScriptedUser& user) {
        WindowDriver w = user.window(searchWindowName);
        w.type(LastName, "SM");
        // Of the two matches just SMITH has a tag to lose. Jones does not match and keeps its own.
        begin(user, w, "&Unselect");
    });
    EXPECT_EQ(taggedNames(), (std::multiset<QString> { "Jones" }));
    EXPECT_EQ(response, -2);
}

// Without a keyed criterion Unselect walks the tags in value order, many tags sharing each
// value; there are enough matches that some are removed while the walk goes on, and one tag's
// record is gone.
TEST_F(SharedSearchForm, UnselectWalksEachTagOnce)
{
    constexpr int contacts = 4200;
    std::vector<Contact> all;
    // Odd indexes get "drop" and even ones "keep", so exactly 2100 of the 4200 contacts match,
    // evenly spread over the file.
    for (int i = 0; i < contacts; ++i)
        all.push_back({ "Ann", i % 2 ? "Odd" : "Even", 0, 0, i % 2 ? "drop" : "keep" });
    seed(all);
    {
        // The block ends the hold on the tag file, and the bulk load inside it is closed, before
        // the form starts reading the tags.
        HeldFiles held;
        held.acquire(data::TAGFILE);
        ASSERT_TRUE(data::TAGFILE.beginBulk());
        // Three values, V0 to V2, are shared by 1400 tags each. A walk in value order thus has to
        // find its place among many equal values after a tag has been removed.
        for (RecordPointer p = 1; p <= contacts; ++p)
            SetTag_(table, p, QStringLiteral("V%1").arg(p % 3));
        // The value V1 puts this tag between the others in value order, so the walk must carry on
        // past it to reach the tags with V2.
        SetTag_(table, 99999, QStringLiteral("V1")); // no such record
        ASSERT_TRUE(data::TAGFILE.endBulk());
    }
    search([&](ScriptedUser& user) {
        WindowDriver w = user.window(searchWindowName);
        w.type(Notes, "drop");
        begin(user, w, "&Unselect");
    });
    EXPECT_EQ(response, -contacts / 2);
    int stray = 0;
    const std::multiset<QString> left = taggedNames(&stray);
    EXPECT_EQ(left.size(), std::size_t(contacts / 2));
    EXPECT_EQ(left.count(QStringLiteral("Odd")), 0u);
    EXPECT_EQ(stray, 1) << "the tag of a missing record is passed over";
    // One read for each of the 4200 tags and one for the tag without a record: 4201. A walk that
    // lost its place and repeated or skipped tags would give another number.
    EXPECT_EQ(recordsRead, contacts + 1);
}

TEST_F(SharedSearchForm, ProgressCancelKeepsTheTagsSoFar)
{
    // Three matches stand at the very start and the fourth is the last record. The 246 contacts
    // between them give the scan time to notice the click before it gets there.
    std::vector<Contact> contacts(250, Contact { "Ann", "Plain", 0, 0, "" });
    for (int i : { 0, 1, 2, 249 })
        contacts[std::size_t(i)].notes = "pick";
    seed(contacts);
    QString title, found;
    int tagsSoFar = 0;
    onTag = [&] {
        // Acts on the third match only. The hook is called again for any later match, and must not
        // click twice.
        if (++tagsSoFar != 3)
            return;
        // The scan runs inside the Begin Search press, so the script cannot drive the progress
        // window meanwhile. The hook looks it up by name among the open windows and clicks its
        // Cancel, control 4.
        for (rt::Window* w : rt::openWindows())
            if (w->name() == progressWindowName) {
                title = w->title();
                found = w->contents(2);
                qobject_cast<QAbstractButton*>(w->widget(4))->click();
            }
    };
    search([&](ScriptedUser& user) {
        WindowDriver w = user.window(searchWindowName);
        w.type(Notes, "pick");
        begin(user, w, "&Select");
    });
    EXPECT_EQ(title, QStringLiteral("Searching for Matching Records"));
    // Still 2 at the third match, because the hook runs before that match is counted. Its tag is
    // completed all the same, which gives the answer -3 and three tags; the fourth match is not
    // reached.
    EXPECT_EQ(found, QStringLiteral("2 Found"));
    EXPECT_EQ(response, -3);
    EXPECT_EQ(taggedNames().size(), 3u);
}

TEST_F(SharedSearchForm, EditStepsThroughTheMatchesAndHandsOneToTheForm)
{
    seedNames();
    search([&](ScriptedUser& user) {
        WindowDriver w = user.window(searchWindowName);
        w.type(LastName, "sm");
        begin(user, w, "&Edit");
        // While stepping, the entries show the record found instead of the criteria.
        EXPECT_EQ(w.contents(LastName).trimmed(), QStringLiteral("SMITH"));
        // Read-only, not greyed: the user is reading the record.
        for (int c : { LastName, Date, Notes }) {
            EXPECT_TRUE(w.window().isReadOnly(c)) << c;
            EXPECT_TRUE(w.isEnabled(c)) << c;
        }
        // The two buttons change their captions and their work while a match is shown; no new
        // controls appear.
        EXPECT_EQ(w.window().text(SearchTypeButton), QStringLiteral("&Edit This"));
        EXPECT_EQ(w.window().text(BeginSearchButton), QStringLiteral("&Find Next"));
        w.press(QStringLiteral("&Find Next"));
        EXPECT_EQ(w.contents(LastName).trimmed(), QStringLiteral("Smyth"));
        w.press(QStringLiteral("&Edit This"));

        // Back at the criteria, upper-cased, the captions and the fields as they were.
        EXPECT_EQ(w.contents(LastName).trimmed(), QStringLiteral("SM"));
        EXPECT_FALSE(w.window().isReadOnly(LastName));
        EXPECT_EQ(w.window().text(SearchTypeButton), QStringLiteral("&Search Type"));
        EXPECT_EQ(w.window().focus(), int(LastName));

        // Again from the beginning, to the end.
        begin(user, w, "&Edit");
        EXPECT_EQ(w.contents(LastName).trimmed(), QStringLiteral("SMITH"));
        w.press(QStringLiteral("&Find Next"));
        // The second press finds nothing behind Smyth. After the message the form is back at its
        // criteria instead of staying on the last record.
        w.press(QStringLiteral("&Find Next"));
        auto m = user.message();
        EXPECT_EQ(m.text(), QStringLiteral("There are no more matching records!"));
        m.answer(rt::ButtonOk);
        EXPECT_EQ(w.contents(LastName).trimmed(), QStringLiteral("SM"));
        w.press(QStringLiteral("Cancel"));
    });
    // One request in total: the second pass ended without Edit This, so the record form was called
    // for Smyth alone, with ChangeRecord.
    EXPECT_EQ(formRequests, (std::vector<std::int32_t> { ChangeRecord }));
    EXPECT_EQ(formSaw, (std::vector<QString> { QStringLiteral("Smyth") }));
    EXPECT_EQ(response, Cancelled);
    // Stepping through matches leaves no tags behind.
    EXPECT_TRUE(taggedNames().empty());
}

TEST_F(SharedSearchForm, EditThisEndsTheSearchWhenTheMemberSaysSo)
{
    seedNames();
    ScriptedUser::run(
        [&] {
            SearchFormDef def = member();
            // With this set, Edit This closes the form and leaves the found record to the caller,
            // instead of calling the member's record form.
            def.editEndsSearch = true;
            data::globals().SharedRequest = SearchRecords;
            runSearchForm(def, window());
            response = data::globals().SharedResponse;
            // Read after the form has returned, so it shows what is left in the record buffer. It
            // is the sole entry, as recordForm, which also adds to this list, is not called.
            formSaw.push_back(data::MAI_LASTNAME.text().trimmed());
        },
        [&](ScriptedUser& user) {
            WindowDriver w = user.window(searchWindowName);
            w.type(LastName, "smy");
            begin(user, w, "&Edit");
            w.press(QStringLiteral("&Edit This"));
        });
    EXPECT_EQ(response, 11);
    EXPECT_TRUE(formRequests.empty());
    EXPECT_EQ(formSaw, (std::vector<QString> { QStringLiteral("Smyth") })) << "the found record stays";
}

TEST_F(SharedSearchForm, OtherRequestsGoToTheRecordFormUntouched)
{
    seedNames();
    std::int32_t requestSeen = 0, responseSeen = 0;
    // Starts at -1, so the 0 expected later proves that the callback ran.
    int mailHeld = -1;
    SearchFormDef def = member();
    def.recordForm = [&] {
        requestSeen = data::globals().SharedRequest;
        responseSeen = data::globals().SharedResponse;
        mailHeld = data::fileUseCounter(data::MAIL);
        data::globals().SharedResponse = Completed;
    };
    // A request other than SearchRecords opens no window, so no scripted user is needed and the
    // form is called directly.
    data::globals().SharedRequest = DeleteRecord;
    data::globals().SharedResponse = 7;
    runSearchForm(def, window());
    EXPECT_EQ(requestSeen, DeleteRecord);
    EXPECT_EQ(responseSeen, 7);
    // The form must not have opened the contact file before the hand-over; the record form finds
    // it unheld, and finds the earlier response, 7, unchanged.
    EXPECT_EQ(mailHeld, 0);
    EXPECT_EQ(data::globals().SharedResponse, Completed);
}

} // namespace
