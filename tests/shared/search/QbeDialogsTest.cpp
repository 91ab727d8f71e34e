// The three dialogs of query by example, driven by the scripted user: the options each
// kind of field offers, the answers, the task buttons without tags, and the upper limit.
#include "shared/TempDataFolder.h"
#include "runtime/ui/Window.h"
#include "runtime/ui/testing/ScriptedUser.h"
#include "shared/search/AskMatchType.h"
#include "shared/search/GetUpperLimit.h"
#include "shared/search/MatchType.h"
#include "shared/search/QbeTask.h"

#include <QString>
#include <vector>

namespace {

using rt::testing::ScriptedUser;
using rt::testing::WindowDriver;
using testing_shared::TempDataFolder;
using namespace shared;

const QString askWindow = QStringLiteral("ASKMATCHTYPE_$WINDOW");
constexpr int optionGroup = 1;
// Match type codes count from 0, while the options are numbered from just after the group: code 0
// is control 2 and code 9 is control 11. The sum relies on the dialog keeping its options in code
// order straight behind the group.
int optionOf(int code)
{
    return optionGroup + 1 + code;
}
// The number that optionOf would give for one code past the last, so OK must directly follow the
// options in the dialog's control order.
constexpr int okButton = optionGroup + matchTypeCount + 1;

// What the dialog must look like for one kind of field: its title, the codes still offered in
// ascending order, and the height that hiding the other options frees.
struct KindCase {
    const char* name;
    int kind;
    const char* title;
    std::vector<int> offered;
    int freedHeight;
};

// GoogleTest finds this overload by its name and prints the case's name in a failure instead of
// the raw bytes of the struct.
void PrintTo(const KindCase& c, std::ostream* os)
{
    *os << c.name;
}

// Both ends are included, and the extra codes follow as given: codes(0, 2, { 9, 10, 11, 12 })
// yields 0, 1, 2, 9, 10, 11, 12. Callers keep the result ascending, because the test gathers the
// shown options in that order and compares the lists element by element.
std::vector<int> codes(int from, int to, std::vector<int> more = {})
{
    std::vector<int> out;
    for (int c = from; c <= to; ++c)
        out.push_back(c);
    out.insert(out.end(), more.begin(), more.end());
    return out;
}

class SharedAskMatchTypeKinds : public TempDataFolder, public ::testing::WithParamInterface<KindCase> { };

TEST_P(SharedAskMatchTypeKinds, OffersTheKindsOptionsInAFittedWindow)
{
    const KindCase& c = GetParam();
    // The window as designed, without any kind's changes, to measure the shrink against.
    int designedGroupHeight = 0;
    rt::DluRect designed;
    // The measurements are copied out before the window is closed, since the second dialog is
    // opened by a separate run.
    ScriptedUser::run([&] { ASKMATCHTYPE_(NoSearchField, 0); },
        [&](ScriptedUser& user) {
            WindowDriver w = user.window(askWindow);
            designedGroupHeight = w.window().position(optionGroup).height;
            designed = w.window().geometry();
            w.close();
        });
    ScriptedUser::run([&] { ASKMATCHTYPE_(c.kind, 0); },
        [&](ScriptedUser& user) {
            WindowDriver w = user.window(askWindow);
            EXPECT_EQ(w.title(), QString::fromUtf8(c.title));
            std::vector<int> shown;
            for (int code = 0; code < matchTypeCount; ++code)
                if (w.isShown(optionOf(code)))
                    shown.push_back(code);
            EXPECT_EQ(shown, c.offered);
            // Group and window must lose the same height, or the border would no longer fit the
            // options inside it.
            EXPECT_EQ(w.window().position(optionGroup).height, designedGroupHeight - c.freedHeight);
            const rt::DluRect fitted = w.window().geometry();
            EXPECT_EQ(fitted.height, designed.height - c.freedHeight);
            // It stays centred where it stood.
            EXPECT_EQ(fitted.x, designed.x - (fitted.width - designed.width) / 2);
            // The window is moved down by half of what it lost, in whole units: with 51 freed it
            // moves 25.
            EXPECT_EQ(fitted.y, designed.y + c.freedHeight / 2);
            // Every option shown fits in the fitted group, and OK stays beside it.
            const rt::DluRect group = w.window().position(optionGroup);
            for (int code : shown) {
                const rt::DluRect option = w.window().position(optionOf(code));
                EXPECT_LE(option.bottom(), group.bottom()) << "code " << code;
                // Strictly below the group's top edge, so an option moved up too far fails here
                // even though it still ends inside the group.
                EXPECT_GT(option.y, group.y) << "code " << code;
            }
            EXPECT_GE(w.window().position(okButton).x, group.right());
            w.close();
        });
}

// The heights follow from the options hidden out of 18: nine units for each, plus a multiple of
// six. STRING hides 5, which gives 45 + 6 = 51, and CHECK hides 15, which gives 135 + 24 = 159.
// Kind 9 expects the designed window, with every option shown and nothing freed.
INSTANTIATE_TEST_SUITE_P(Kinds, SharedAskMatchTypeKinds,
    ::testing::Values(KindCase { "String", StringField, "Match Type for STRING Field", codes(0, 12), 51 },
        KindCase { "Number", NumberField, "Match Type for NUMBER Field", codes(0, 8), 93 },
        KindCase { "Picture", PictureField, "Match Type for PICTURE Field", codes(0, 10), 69 },
        KindCase { "Date", DateField, "Match Type for DATE Field", codes(0, 8, { 13, 14, 15, 16, 17 }), 42 },
        KindCase { "Text", TextField, "Match Type for TEXT Field", codes(0, 2, { 9, 10, 11, 12 }), 111 },
        KindCase { "Check", CheckField, "Match Type for CHECK Field", codes(0, 2), 159 },
        KindCase { "Option", OptionField, "Match Type for OPTION Field", codes(0, 2), 159 },
        KindCase { "Unknown", 9, "Match Type for ...", codes(0, 17), 0 }),
    [](const auto& info) { return std::string(info.param.name); });

class SharedAskMatchType : public TempDataFolder { };

TEST_F(SharedAskMatchType, MovedOptionsCloseTheGap)
{
    ScriptedUser::run([&] { ASKMATCHTYPE_(DateField, 0); },
        [&](ScriptedUser& user) {
            WindowDriver w = user.window(askWindow);
            // A DATE field does not offer code 9, but the hidden option still has a position and
            // serves as a landmark: code 13 has to stand above it and below code 8, the last of
            // the options that stay in place.
            EXPECT_LT(w.window().position(optionOf(13)).y, w.window().position(optionOf(9)).y);
            EXPECT_GT(w.window().position(optionOf(13)).y, w.window().position(optionOf(8)).y);
            w.close();
        });
}

// One way of leaving the dialog: the type it opens with, what the user picks and presses, and the
// code that comes back.
struct AnswerCase {
    const char* name;
    int current;
    const char* choose; // option text; "" for none
    const char* press; // button; "" for the close box
    int answer;
};

void PrintTo(const AnswerCase& c, std::ostream* os)
{
    *os << c.name;
}

class SharedAskMatchTypeAnswers : public TempDataFolder, public ::testing::WithParamInterface<AnswerCase> { };

TEST_P(SharedAskMatchTypeAnswers, AnswersTheChosenCodeOrMinusOne)
{
    const AnswerCase& c = GetParam();
    // Neither a match type nor the -1 of a cancelled dialog, so an answer that was not assigned
    // cannot pass for a real one.
    int answer = -2;
    ScriptedUser::run([&] { answer = ASKMATCHTYPE_(StringField, c.current); },
        [&](ScriptedUser& user) {
            WindowDriver w = user.window(askWindow);
            // The group's choice counts from 1 and the codes from 0, so current type 9 is marked
            // as choice 10.
            EXPECT_EQ(w.window().choice(optionGroup), c.current + 1) << "the current type is marked";
            EXPECT_EQ(w.window().focus(), optionOf(c.current)) << "and has the focus";
            if (*c.choose)
                w.choose(optionGroup, QString::fromUtf8(c.choose));
            if (*c.press)
                w.press(QString::fromUtf8(c.press));
            else
                w.close();
        });
    EXPECT_EQ(answer, c.answer);
}

// The Cancel case picks another option first, to show that the pick is dropped. Ignoring the field
// answers 0, which a caller must keep apart from the -1 of cancelling.
INSTANTIATE_TEST_SUITE_P(Answers, SharedAskMatchTypeAnswers,
    ::testing::Values(AnswerCase { "OkKeepsTheCurrentType", 9, "", "OK", 9 },
        AnswerCase { "OkAnswersTheChosenType", 1, "&Contains this", "OK", 11 },
        AnswerCase { "IgnoreCanBeChosen", 3, "&Ignore this field", "OK", 0 },
        AnswerCase { "CancelAnswersMinusOne", 1, "&Contains this", "Cancel", -1 },
        AnswerCase { "CloseBoxAnswersMinusOne", 1, "", "", -1 }),
    [](const auto& info) { return std::string(info.param.name); });

// --- the task dialog ----------------------------------------------------------------------

const QString taskWindow = QStringLiteral("QBETASK_$WINDOW");

struct TaskCase {
    const char* name;
    // Zero stands for a table without tags; the cases with tags pass 7.
    std::int64_t firstTagged;
    const char* press; // "" for the close box
    SearchTaskAnswer answer;
};

void PrintTo(const TaskCase& c, std::ostream* os)
{
    *os << c.name;
}

class SharedQbeTaskAnswers : public TempDataFolder, public ::testing::WithParamInterface<TaskCase> { };

TEST_P(SharedQbeTaskAnswers, EachButtonAnswersItsTask)
{
    const TaskCase& c = GetParam();
    // A value outside the expected answers, so the comparison fails unless QBETASK_ has returned
    // one of them.
    SearchTaskAnswer answer = SearchTaskAnswer(-1);
    ScriptedUser::run([&] { answer = QBETASK_(1, c.firstTagged); },
        [&](ScriptedUser& user) {
            WindowDriver w = user.window(taskWindow);
            EXPECT_EQ(w.title(), QStringLiteral("Begin Search"));
            EXPECT_EQ(w.window().focus(), w.control(QStringLiteral("&Edit")));
            if (*c.press)
                w.press(QString::fromUtf8(c.press));
            else
                w.close();
        });
    EXPECT_EQ(answer, c.answer);
}

// The close box has to answer the same as Cancel. The two cases with 0 press buttons in the
// narrowed layout, where Cancel has moved.
INSTANTIATE_TEST_SUITE_P(Buttons, SharedQbeTaskAnswers,
    ::testing::Values(TaskCase { "Edit", 7, "&Edit", SearchEdit },
        TaskCase { "Select", 7, "&Select", SearchSelect },
        TaskCase { "Unselect", 7, "&Unselect", SearchUnselect },
        TaskCase { "Cancel", 7, "&Cancel", SearchCancel }, TaskCase { "CloseBox", 7, "", SearchCancel },
        TaskCase { "SelectWithoutTags", 0, "&Select", SearchSelect },
        TaskCase { "CancelWithoutTags", 0, "&Cancel", SearchCancel }),
    [](const auto& info) { return std::string(info.param.name); });

class SharedQbeTask : public TempDataFolder { };

TEST_F(SharedQbeTask, WithoutTagsCancelTakesThePlaceOfUnselect)
{
    rt::DluRect withTags;
    rt::DluRect unselectPlace;
    // The run with tags supplies the reference positions, so the second run is compared with the
    // real layout instead of fixed numbers.
    ScriptedUser::run([&] { QBETASK_(1, 7); },
        [&](ScriptedUser& user) {
            WindowDriver w = user.window(taskWindow);
            withTags = w.window().geometry();
            unselectPlace = w.window().position(w.control(QStringLiteral("&Unselect")));
            w.press(QStringLiteral("&Cancel"));
        });
    ScriptedUser::run([&] { QBETASK_(1, 0); },
        [&](ScriptedUser& user) {
            WindowDriver w = user.window(taskWindow);
            const int unselect = w.control(QStringLiteral("&Unselect"));
            const int select = w.control(QStringLiteral("&Select"));
            // The distance from one button to the next. The window loses this much width when a
            // button goes, and moves right by half of it to stay centred.
            const int step = w.window().position(unselect).x - w.window().position(select).x;
            EXPECT_FALSE(w.isShown(unselect));
            EXPECT_EQ(w.window().position(w.control(QStringLiteral("&Cancel"))), unselectPlace);
            const rt::DluRect narrowed = w.window().geometry();
            EXPECT_EQ(narrowed.width, withTags.width - step);
            EXPECT_EQ(narrowed.x, withTags.x + step / 2);
            w.press(QStringLiteral("&Cancel"));
        });
}

TEST_F(SharedQbeTask, WithoutATagTableEditsWithoutAsking)
{
    SearchTaskAnswer answer = SearchCancel;
    // The first argument, 0, decides alone: a first tagged pointer of 7 is passed as well, and
    // still no dialog may open. The answer starts as SearchCancel, so SearchEdit can only come
    // from the call.
    ScriptedUser::run(
        [&] { answer = QBETASK_(0, 7); }, [](ScriptedUser& user) { EXPECT_FALSE(user.isOpen(taskWindow)); });
    EXPECT_EQ(answer, SearchEdit);
}

// --- the upper-limit dialog ---------------------------------------------------------------

const QString limitWindow = QStringLiteral("GETUPPERLIMIT_$WINDOW");

class SharedGetUpperLimit : public TempDataFolder { };

rt::Value number(int n)
{
    return rt::Decimal::fromInt(n);
}

TEST_F(SharedGetUpperLimit, ALimitBelowTheLowerValueIsRaisedAndOkStoresIt)
{
    // The upper value starts below the lower one, 5 against 10. The dialog must already show 10
    // when it opens, and OK without typing must store that 10 in the caller's variable.
    rt::Value upper = number(5);
    int answer = -1;
    ScriptedUser::run([&] { answer = GETUPPERLIMIT_(number(10), upper, QStringLiteral("@n5")); },
        [](ScriptedUser& user) {
            WindowDriver w = user.window(limitWindow);
            EXPECT_EQ(w.title(), QStringLiteral("Enter Upper Limit"));
            EXPECT_EQ(w.contents(QStringLiteral("&Lower Limit:")).trimmed(), QStringLiteral("10"));
            EXPECT_EQ(w.contents(QStringLiteral("&Upper Limit:")).trimmed(), QStringLiteral("10"));
            // The leading blank belongs to the caption by which the button is found.
            w.press(QStringLiteral(" &OK"));
        });
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(upper, number(10));
}

TEST_F(SharedGetUpperLimit, OkStoresTheTypedLimitButNotTheLowerOne)
{
    // Here 15 is already above 10, so nothing is raised. Different numbers go into the two entries
    // to show which of them comes back: 20 from the upper one, not 1.
    rt::Value upper = number(15);
    int answer = -1;
    ScriptedUser::run([&] { answer = GETUPPERLIMIT_(number(10), upper, QStringLiteral("@n5")); },
        [](ScriptedUser& user) {
            WindowDriver w = user.window(limitWindow);
            w.type(QStringLiteral("&Lower Limit:"), QStringLiteral("1"));
            w.type(QStringLiteral("&Upper Limit:"), QStringLiteral("20"));
            w.press(QStringLiteral(" &OK"));
        });
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(upper, number(20));
}

TEST_F(SharedGetUpperLimit, CancelKeepsOnlyTheRaise)
{
    // Text limits follow the same rule as numbers: "A" is below "C" and is raised before the user
    // acts. Cancel answers 0 and drops the typed "Z", but the raise to "C" remains in the caller's
    // variable.
    rt::Value upper = QStringLiteral("A");
    int answer = -1;
    ScriptedUser::run([&] { answer = GETUPPERLIMIT_(QStringLiteral("C"), upper, QStringLiteral("@s15")); },
        [](ScriptedUser& user) {
            WindowDriver w = user.window(limitWindow);
            EXPECT_EQ(w.contents(QStringLiteral("&Upper Limit:")).trimmed(), QStringLiteral("C"));
            w.type(QStringLiteral("&Upper Limit:"), QStringLiteral("Z"));
            w.press(QStringLiteral("&Cancel"));
        });
    EXPECT_EQ(answer, 0);
    EXPECT_EQ(upper, rt::Value(QStringLiteral("C")));
}

} // namespace
