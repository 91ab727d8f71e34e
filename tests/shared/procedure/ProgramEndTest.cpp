#include "shared/procedure/ProgramEnd.h"

#include <gtest/gtest.h>

namespace {

// The program ends because something failed, so it must not report success.
TEST(ProgramEndDeathTest, ExitsWithAFailureCode)
{
    EXPECT_EXIT(shared::EndProgram(QStringLiteral("Disk Error")),
        testing::ExitedWithCode(shared::failureExitCode), "");
}

TEST(ProgramEndDeathTest, EndsEvenWhenAHandlerReturns)
{
    EXPECT_EXIT(
        {
            shared::setProgramEndHandler([](const QString&) {});
            shared::EndProgram(QStringLiteral("Invalid File!"));
        },
        testing::ExitedWithCode(shared::failureExitCode), "");
}

} // namespace
