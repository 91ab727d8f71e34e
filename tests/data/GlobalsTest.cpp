// The start-up values of the globals, and the tag file's name following TagFileName.
#include "data/Globals.h"

#include <gtest/gtest.h>

namespace {

TEST(Globals, StartWithSpacesAndZerosAndTheTagFileName)
{
    data::Globals& g = data::globals();
    g.SharedRequest = 4;
    g.FileUseCounter[3] = 2;
    g.LastCheckNumber = QStringLiteral("1001");
    data::initGlobals();
    EXPECT_EQ(g.SharedRequest, 0);
    EXPECT_EQ(g.FileUseCounter[3], 0);
    EXPECT_EQ(g.LastCheckNumber, QString(10, u' '));
    EXPECT_EQ(g.SelectedCompanyName, QString(30, u' '));
    EXPECT_EQ(g.SelectedCompanyFax, QString(20, u' '));
    EXPECT_TRUE(g.SelectedCompanySalesTax.isZero());
    EXPECT_EQ(g.TagFileName.trimmed(), QStringLiteral("TagFile_.TPS"));
    EXPECT_EQ(g.TagFileName.size(), 50);
    EXPECT_EQ(g.TagFileOpenMode, 0x42);
    EXPECT_EQ(int(g.FileUseCounter.size()), int(data::allFiles().size()));
}

TEST(Globals, TheTagFileIsFoundUnderTheNameInTagFileName)
{
    data::initGlobals();
    EXPECT_EQ(data::TAGFILE.diskName(), QStringLiteral("TagFile_.TPS"));
    data::globals().TagFileName = QStringLiteral("Other.TPS");
    EXPECT_EQ(data::TAGFILE.diskName(), QStringLiteral("Other.TPS"));
    data::initGlobals();
    data::fileUseCounter(data::MAIL) = 1;
    EXPECT_EQ(data::globals().FileUseCounter[0], 1);
    data::initGlobals();
}

} // namespace
