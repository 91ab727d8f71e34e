#include "runtime/ui/DialogUnits.h"
#include "runtime/ui/FontTable.h"
#include "runtime/ui/testing/TestApplication.h"

#include <QFontMetrics>
#include <gtest/gtest.h>

using namespace rt;

namespace {

TEST(UiDialogUnits, ScaleRoundsAsTheWindowSystemDoes)
{
    // The classic 8-point sans: 6 by 13 pixels a character.
    DialogUnitScale s(6, 13);
    struct Case {
        int dlu, xPx, yPx;
    };
    for (Case c : { Case { 0, 0, 0 }, Case { 1, 2, 2 }, Case { 4, 6, 7 }, Case { 7, 11, 11 },
             Case { 162, 243, 263 }, Case { -3, -5, -5 } }) {
        EXPECT_EQ(s.xToPixels(c.dlu), c.xPx) << c.dlu;
        EXPECT_EQ(s.yToPixels(c.dlu), c.yPx) << c.dlu;
        EXPECT_EQ(s.xFromPixels(c.xPx), c.dlu) << c.dlu;
        EXPECT_EQ(s.yFromPixels(c.yPx), c.dlu) << c.dlu;
    }
    // Rectangles convert their edges, so neighbours stay flush.
    EXPECT_EQ(s.toPixels(DluRect { 1, 1, 1, 1 }), QRect(2, 2, 1, 1));
    EXPECT_EQ(s.toPixels(DluRect { 1, 1, 2, 2 }), QRect(2, 2, 3, 3));
    EXPECT_EQ(s.fromPixels(s.toPixels(DluRect { 189, 28, 156, 14 })), (DluRect { 189, 28, 156, 14 }));
}

TEST(UiDialogUnits, ScaleFollowsTheFontsAverageLetterWidthAndHeight)
{
    rt::testing::ensureApplication();
    QFont f = toQFont({ "Arial", 10 }, QFont());
    QFontMetrics m(f);
    DialogUnitScale s = DialogUnitScale::forFont(f);
    int letters = m.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    EXPECT_EQ(s.averageCharWidth(), (letters / 26 + 1) / 2);
    EXPECT_EQ(s.charHeight(), m.height());
    EXPECT_GT(
        DialogUnitScale::forFont(toQFont({ "Arial", 18 }, QFont())).averageCharWidth(), s.averageCharWidth());
}

} // namespace
