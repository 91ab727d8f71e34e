// Numbering the blank check stock: the plus-one step on number texts, PROCESSCHECKNUMBERS
// from LastCheckNumber, ZERO, and the dialog that starts it.
#include "PayeeFixture.h"

#include "checks/CheckNumbering.h"
#include "runtime/ui/MessageWindow.h"

namespace {

using namespace testing_checks;

// One row of the step table: `from` goes in untouched and `next` is what must come back once
// blanks around it are trimmed. `name` becomes the test's suffix, so it must be unique and made of
// letters and digits.
struct StepCase {
    const char* name;
    const char* from;
    const char* next;
};

class ChecksNextNumber : public ::testing::TestWithParam<StepCase> { };

TEST_P(ChecksNextNumber, ReadsTheLeadingNumberAndAddsOne)
{
    // Only the result is trimmed, so padding in the answer is accepted while " 100" still reaches
    // the function with its blank.
    EXPECT_EQ(checks::nextCheckNumber(QString::fromLatin1(GetParam().from)).trimmed(),
        QString::fromLatin1(GetParam().next));
}

// Text without a leading number counts as 0, hence "ABC" gives 1. Reading stops at the first
// character that cannot belong to the number, and a fraction survives the step: 12.5 becomes 13.5.
INSTANTIATE_TEST_SUITE_P(Texts, ChecksNextNumber,
    ::testing::Values(StepCase { "Plain", "1000", "1001" }, StepCase { "Blank", "", "1" },
        StepCase { "Letters", "ABC", "1" }, StepCase { "ADash", "-", "1" },
        StepCase { "LeadingBlank", " 100", "101" }, StepCase { "TrailingLetter", "100A", "101" },
        StepCase { "Fraction", "12.5", "13.5" }),
    [](const auto& info) { return std::string(info.param.name); });

class ChecksStockNumbering : public PayeeFixture {
protected:
    // Stock records with these check numbers ("" for an unnumbered sheet), in order.
    void addStock(const QStringList& numbers)
    {
        // A failed ASSERT leaves only this helper, so the calling test would carry on with
        // incomplete stock.
        ASSERT_TRUE(data::BLANK.create() && data::BLANK.open());
        int id = 0;
        for (const QString& n : numbers) {
            data::BLANK.clear();
            data::CHE1_CHECKID.set(++id);
            data::CHE1_FIRSTNAME.set(QStringLiteral("Sheet %1").arg(id));
            data::CHE1_CHECKNUMBER.set(n);
            ASSERT_TRUE(data::BLANK.add());
        }
        ASSERT_TRUE(data::BLANK.close());
    }
    // The check numbers by check id.
    static QStringList numbers()
    {
        QStringList result;
        EXPECT_TRUE(data::BLANK.open());
        // Walking by check id puts sheet n at index n - 1, whatever its check number has become.
        data::BLANK.setOrder(data::CHE1_KEYCHECKID);
        while (data::BLANK.next())
            result << data::CHE1_CHECKNUMBER.clippedText();
        data::BLANK.close();
        return result;
    }
    // Runs a process to its end, failing on any message; its answer.
    static std::int32_t run(void (*procedure)())
    {
        std::int32_t answer = -1;
        ScriptedUser::run(
            [&] {
                procedure();
                // Read straight after the procedure returns, before another call can overwrite the
                // shared answer.
                answer = data::globals().SharedResponse;
            },
            [&](ScriptedUser& user) {
                // The procedure has ended only when no window is left; settling lets it move on
                // between looks.
                while (!user.openWindowNames().isEmpty()) {
                    if (user.isOpen(QLatin1String(rt::kMessageBoxName)))
                        user.fail(QStringLiteral("unexpected message: %1").arg(user.message().text()));
                    user.settle();
                }
            });
        return answer;
    }
};

TEST_F(ChecksStockNumbering, NumbersTheNumberedSheetsOnFromTheLastNumberUsed)
{
    addStock({ "0", "", "0", "0" });
    data::globals().LastCheckNumber = QStringLiteral("1000");
    EXPECT_EQ(run(checks::PROCESSCHECKNUMBERS), shared::Completed);
    QStringList got = numbers();
    EXPECT_EQ(got.value(1), QString()); // an unnumbered sheet is not in the key: it stays blank
    // The blank goes before sorting, which would otherwise move it to the front.
    got.removeAt(1);
    // The three sheets share the number "0", so the test does not fix which of them gets 1001.
    got.sort();
    EXPECT_EQ(got, (QStringList { "1001", "1002", "1003" }));
    // The counter ends on the last number given, 1000 + 3, so a further run would go on from 1004.
    EXPECT_EQ(data::globals().LastCheckNumber.trimmed(), QStringLiteral("1003"));
}

TEST_F(ChecksStockNumbering, ZeroPutsEveryNumberedSheetBackToZero)
{
    addStock({ "1001", "", "1002" });
    EXPECT_EQ(run(checks::ZERO), shared::Completed);
    // No sorting is needed here, as both numbered sheets end up alike and the blank must stay
    // second.
    EXPECT_EQ(numbers(), (QStringList { "0", "", "0" }));
}

TEST_F(ChecksStockNumbering, WithoutNumberedSheetsBothEndAtOnceAnswering2)
{
    addStock({ "", "" });
    EXPECT_EQ(run(checks::ZERO), shared::Cancelled);
    EXPECT_EQ(run(checks::PROCESSCHECKNUMBERS), shared::Cancelled);
    EXPECT_EQ(numbers(), (QStringList { "", "" }));
}

TEST_F(ChecksStockNumbering, TheDialogShowsTheLastNumberAndNumbersOnOk)
{
    addStock({ "0", "0" });
    data::globals().LastCheckNumber = QStringLiteral("500");
    ScriptedUser::run(checks::STARTINGCHECKNUMBER, [](ScriptedUser& user) {
        auto w = user.window(QStringLiteral("STARTINGCHECKNUMBER$WINDOW"));
        EXPECT_EQ(w.title(), QStringLiteral("Enter Last Check Number Used"));
        EXPECT_EQ(w.contents("Enter Last Check Number Used:").trimmed(), QStringLiteral("500"));
        // The typed number must win over the stored one: 2000 leads to 2001 and 2002, where 500
        // would give 501 and 502.
        w.type("Enter Last Check Number Used:", QStringLiteral("2000"));
        w.press("OK");
        while (!user.openWindowNames().isEmpty()) {
            // Unlike `run`, this loop accepts messages and answers them with OK.
            if (user.isOpen(QLatin1String(rt::kMessageBoxName)))
                user.message().answer(rt::ButtonOk);
            user.settle();
        }
    });
    QStringList got = numbers();
    got.sort();
    EXPECT_EQ(got, (QStringList { "2001", "2002" }));
}

} // namespace
