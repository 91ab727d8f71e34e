#include "runtime/ui/FontTable.h"
#include "runtime/ui/testing/TestApplication.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <gtest/gtest.h>

using namespace rt;

namespace {

TEST(UiFonts, DefinitionFamiliesMapToInstalledOnes)
{
    rt::testing::ensureApplication();
    QString desktop = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    struct Case {
        const char* from;
        QString to;
    };
    for (const Case& c : { Case { "Arial", "Liberation Sans" }, Case { "arial", "Liberation Sans" },
             Case { "Times New Roman", "Liberation Serif" }, Case { "MS Serif", "Liberation Serif" },
             Case { "Courier New", "Liberation Mono" }, Case { "MS Sans Serif", desktop },
             Case { "System", desktop }, Case { "Americana XBdCn BT", "Liberation Sans" },
             Case { "Lucida Console", "Liberation Mono" }, Case { "Book Antiqua", "Liberation Serif" } }) {
        EXPECT_EQ(installedFamily(c.from), c.to) << c.from;
    }
    // The stand-ins are really there.
    QFont f = toQFont({ "Courier New", 10, true }, QFont());
    EXPECT_EQ(QFontInfo(f).family(), "Liberation Mono");
    EXPECT_TRUE(QFontInfo(f).bold());
    // A face that is bold by design draws bold though its definition does not say so.
    EXPECT_TRUE(QFontInfo(toQFont({ "Americana XBdCn BT", 20 }, QFont())).bold());
    EXPECT_FALSE(QFontInfo(toQFont({ "Arial", 20 }, QFont())).bold());
}

TEST(UiFonts, SymbolFontCodesBecomeTheSignsTheyDraw)
{
    // The match-type signs of the search forms.
    QString codes = QString("=") + QChar(0xB9) + QChar(0xB3) + QChar(0xA3) + QChar(0xAB) + QChar(0xE0)
        + QChar(0xAE) + QChar(0xAC) + QChar(0xD9) + QChar(0xDA) + "<>";
    EXPECT_EQ(symbolText(codes), QString::fromUtf8("=≠≥≤↔◊→←∧∨<>"));
    EXPECT_EQ(symbolText("abgW"), QString::fromUtf8("αβγΩ"));
    EXPECT_TRUE(isSymbolFont("symbol"));
    EXPECT_FALSE(isSymbolFont("System"));
}

} // namespace
