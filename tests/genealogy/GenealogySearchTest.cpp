// The genealogy search through the scripted user: criteria and match types in, the tags in
// table 4, the answer and the records the scan read out; a read failure and a tag whose
// contact is gone; the hand-over of other requests to the genealogy form.
#include "genealogy/Genealogy.h"
#include "genealogy/GenealogySearch.h"

#include "GenealogyFixture.h"
#include "runtime/storage/ErrorState.h"
#include "runtime/storage/FaultInjection.h"
#include "runtime/ui/MessageBox.h"
#include "shared/search/SearchSteps.h"
#include "shared/search/SearchWindow.h"

namespace {

using namespace testing_genealogy;

const QString kSearch = QStringLiteral("SEARCHGENEALOGY$FORMWINDOW");

// A step: text typed into the entry a prompt labels (its n-th entry after the prompt's buddy),
// or, with no text, a match type chosen for the entry typed into last.
struct Step {
    const char* prompt;
    int after = 0;
    const char* text = nullptr;
    const char* matchType = nullptr;
};

struct SearchCase {
    const char* name;
    std::vector<Step> steps;
    const char* task;
    QStringList tags;
    int answer;
    int reads;
};

void PrintTo(const SearchCase& c, std::ostream* os)
{
    *os << c.name;
}

class GenealogySearch : public GenealogyFixture {
protected:
    void SetUp() override
    {
        GenealogyFixture::SetUp();
        std::vector<Member> members = organisation();
        members.push_back({ "Joe", "Zorn", "Fay", 6, day(2023, 1, 1), "TX", 0, "Austin" });
        members.push_back({ "jody", "Young", "Fay", 6, day(2023, 1, 2), "OK", 0, "Tulsa" });
        members.push_back({ "Kim", "King", "", 0, 0, "NM", 0, "Taos" });
        addMembers(members);
        ASSERT_TRUE(data::MAIL.open());
        ASSERT_TRUE(data::MAIL.get(numberOf("Fay")));
        data::MAI_NOTE1.set(u"Met at the spring fair");
        ASSERT_TRUE(data::MAIL.rewrite());
        ASSERT_TRUE(data::MAIL.close());
    }

    // Runs the search frame on the genealogy's definition, as SEARCHGENEALOGY does.
    void search(const ScriptedUser::Script& script)
    {
        ScriptedUser::run(
            [&] {
                rt::WindowDef window;
                const shared::SearchFormDef def = genealogy::genealogySearchDefinition(window);
                data::globals().SharedRequest = shared::SearchRecords;
                shared::SearchWindow form(def, window);
                form.run();
                response = data::globals().SharedResponse;
                reads = form.recordsRead();
            },
            script);
    }

    static void perform(ScriptedUser& user, WindowDriver& w, const std::vector<Step>& steps)
    {
        int last = 0;
        for (const Step& s : steps) {
            if (s.text) {
                last = w.control(QString::fromUtf8(s.prompt)) + s.after;
                w.type(last, QString::fromUtf8(s.text));
            } else {
                testing_search::chooseMatchType(w, user, last, QString::fromUtf8(s.matchType));
            }
        }
    }

    std::int64_t reads = -1;
};

class GenealogySearchCases : public GenealogySearch, public ::testing::WithParamInterface<SearchCase> { };

TEST_P(GenealogySearchCases, TagReadAndAnswer)
{
    const SearchCase& c = GetParam();
    if (QString::fromUtf8(c.task) == u"&Unselect")
        tag({ "Bob", "Joe", "Fay" });
    search([&](ScriptedUser& user) {
        WindowDriver w = user.window(kSearch);
        EXPECT_EQ(w.title(), QStringLiteral("Enter Search Criteria"));
        perform(user, w, c.steps);
        testing_search::beginSearch(w, user, QString::fromUtf8(c.task));
    });
    EXPECT_EQ(tagged(), c.tags);
    EXPECT_EQ(response, c.answer);
    EXPECT_EQ(reads, c.reads);
}

const char* const kName = "&First  + Last Name:";
const char* const kCity = "&City - State - Zip:";

INSTANTIATE_TEST_SUITE_P(Criteria, GenealogySearchCases,
    ::testing::Values(
        // Positioned by the first-name key at "JO", read to the first name past it.
        SearchCase { "FirstNameBeginsWithWhateverTheCase", { { kName, 0, "jo" } }, "&Select", { "Joe", "jody" }, -2,
            3 },
        // The sponsor key from "ANN" to Dee's sponsor, which ends the scan.
        SearchCase { "SponsorEqualsStopsAtTheNextSponsor",
            { { "Sponsor:", 0, "ann" }, { nullptr, 0, nullptr, "&Equals this" } }, "&Select", { "Bob", "Cal", "Hal" },
            -3, 4 },
        // The city cannot position; the state's key reads the eight Texans, the last state.
        SearchCase { "CityEndsWithPositionedByTheState",
            { { kCity, 0, "las" }, { nullptr, 0, nullptr, "E&nds with this" }, { kCity, 1, "tx" },
                { nullptr, 0, nullptr, "&Equals this" } },
            "&Select", { "Ann", "Dee", "Eve", "Fay", "Gus", "Hal", "Ivy" }, -7, 8 },
        SearchCase { "NoteContainsReadsTheWholeFile",
            { { "&Note 1:", 0, "FAIR" }, { nullptr, 0, nullptr, "&Contains this" } }, "&Select", { "Fay" }, -1, 12 },
        // Untags what it finds; Fay's tag is not found, Joe's is.
        SearchCase { "UnselectByKeyCountsWhatItFinds", { { kName, 0, "jo" } }, "&Unselect", { "Bob", "Fay" }, -2,
            3 }),
    [](const auto& info) { return std::string(info.param.name); });

// With no criterion that can position the scan, "&Unselect" walks the tags alone, passing
// over a tag whose contact was deleted meanwhile.
TEST_F(GenealogySearch, UnselectWalksOnlyTheTagsAndPassesOverAGoneContact)
{
    tag({ "Bob", "Cal", "Dee" });
    ASSERT_TRUE(data::MAIL.open());
    ASSERT_TRUE(data::MAIL.get(numberOf("Cal")));
    ASSERT_TRUE(data::MAIL.deleteRecord());
    ASSERT_TRUE(data::MAIL.close());
    search([&](ScriptedUser& user) {
        WindowDriver w = user.window(kSearch);
        perform(user, w, { { "&Address:", 0, "zzz" }, { nullptr, 0, nullptr, "Doe&s not contain this" } });
        testing_search::beginSearch(w, user, QStringLiteral("&Unselect"));
    });
    EXPECT_EQ(tagged(), QStringList { "Cal" }); // its tag stays: nothing could be read for it
    EXPECT_EQ(response, -2);
    EXPECT_EQ(reads, 3);
}

// A read failure mid-scan is told, not passed off as the end of the file; the tags written
// before it stay and count.
TEST_F(GenealogySearch, AReadFailureIsToldAndTheTagsSoFarCount)
{
    QString told;
    search([&](ScriptedUser& user) {
        WindowDriver w = user.window(kSearch);
        perform(user, w, { { "&Address:", 0, "zzz" }, { nullptr, 0, nullptr, "Doe&s not contain this" } });
        rt::injectFault(data::MAIL.diskName(), rt::FaultPoint::Read, rt::FileSystemError, 1, 4);
        testing_search::beginSearch(w, user, QStringLiteral("&Select"));
        rt::testing::MessageDriver m = user.message();
        told = m.caption();
        m.answer(rt::ButtonOk);
    });
    EXPECT_EQ(told, QStringLiteral("Record Retrieval Error"));
    EXPECT_EQ(tagged().size(), 4);
    EXPECT_EQ(response, -4);
}

// Every other request goes to the genealogy form as it came.
TEST_F(GenealogySearch, AChangeRequestIsHandedToTheGenealogyForm)
{
    run(
        [&] {
            shared::HeldFiles held;
            held.acquire(data::MAIL);
            ASSERT_TRUE(data::MAIL.get(numberOf("Gus")));
            genealogy::SEARCHGENEALOGY();
            held.releaseAll();
        },
        shared::ChangeRecord, [](ScriptedUser& user) {
            WindowDriver form = user.window(QStringLiteral("UPDATEGENEALOGY$FORMWINDOW"));
            EXPECT_EQ(form.contents(2).trimmed(), QStringLiteral("Gus"));
            form.type(6, QStringLiteral("Ann"));
            form.press(QStringLiteral("OK"));
        });
    EXPECT_EQ(response, shared::Completed);
    EXPECT_TRUE(stored().contains(QStringLiteral("Gus Gray Ann 0")));
}

} // namespace
