#include "runtime/devices/ProgramTable.h"

#include <gtest/gtest.h>

TEST(DevicesProgramTable, CommandLinesMatchWithoutCaseOrTrailingBlanks)
{
    struct Case {
        const char* commandLine;
        const char* kind; // nullptr: not a program the system starts
    };
    const Case cases[] = {
        { "calc.exe ", "calc.exe" },
        { "CALC.EXE", "calc.exe" },
        { "winfile.exe ", "winfile.exe" },
        { "Pbrush.exe ", "Pbrush.exe" },
        { "Write ruzedu.wri", "Write ruzedu.wri" },
        { " calc.exe", nullptr },
        { "calc.exe; rm -rf ~", nullptr },
        { "cmd.exe", nullptr },
        { "", nullptr },
    };
    for (const Case& c : cases) {
        const rt::ProgramKind* kind = rt::findProgramKind(c.commandLine);
        if (!c.kind)
            EXPECT_EQ(kind, nullptr) << c.commandLine;
        else
            EXPECT_TRUE(kind && kind->commandLine == c.kind) << c.commandLine;
    }
}
