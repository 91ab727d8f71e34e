// The end after a "Halt": the box, the failure exit code for the caller of the main line, and
// nothing half written left behind.
#include "shared/procedure/ProgramEnd.h"

#include "runtime/storage/Transaction.h"
#include "runtime/ui/MessageBox.h"
#include "runtime/ui/Scheduler.h"
#include "shared/TempDataFolder.h"

#include <vector>

namespace {

// Records each box and answers OK in place of a real user. The handler captures the fixture, so
// TearDown has to put the previous one back before the fixture goes away, in the reverse order of
// SetUp.
class SharedProgramEnd : public testing_shared::TempDataFolder {
protected:
    void SetUp() override
    {
        TempDataFolder::SetUp();
        previous = rt::setMessageHandler([this](const rt::MessageRequest& box) {
            shown.push_back(box);
            return int(rt::ButtonOk);
        });
    }
    void TearDown() override
    {
        rt::setMessageHandler(std::move(previous));
        TempDataFolder::TearDown();
    }

    std::vector<rt::MessageRequest> shown;
    rt::MessageHandler previous;
};

TEST_F(SharedProgramEnd, HaltsAndEndsWithAFailureCodeUndoingTheHalfDoneTransaction)
{
    makeCards(1);
    bool wentOn = false;
    const int exitCode = rt::runMainLine([&] {
        ASSERT_TRUE(data::CARDS.open());
        ASSERT_TRUE(rt::beginTransaction(data::CARDS, 2));
        data::CARDS.clear();
        data::CAR_NAME.set(u"Half written");
        ASSERT_TRUE(data::CARDS.add());
        // Ends the main line from inside the open transaction. The bar in the text turns into a
        // line break in the box.
        shared::EndProgram(QStringLiteral("Disk Error|Call for help"));
        wentOn = true;
    });

    EXPECT_EQ(exitCode, shared::failureExitCode);
    EXPECT_FALSE(wentOn);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].caption, QStringLiteral("Halt"));
    EXPECT_EQ(shown[0].text, QStringLiteral("Disk Error\nCall for help"));
    EXPECT_EQ(shown[0].icon, rt::MessageIcon::Stop);
    EXPECT_EQ(shown[0].buttons, int(rt::ButtonOk));
    // Just the card from makeCards(1) is left, so the one added in the transaction was rolled
    // back.
    EXPECT_EQ(cardTitles().size(), 1);
}

} // namespace
