// The window resize functions: the worked numbers of the zip-code window, the factors'
// rounding, the anchoring rules, and a real window that records, rescales and restores.
#include "shared/lists/ControlLayout.h"

#include "runtime/ui/Window.h"
#include "runtime/ui/testing/ScriptedUser.h"
#include "runtime/ui/testing/TestApplication.h"

#include <gtest/gtest.h>

namespace {

using shared::ControlLayoutEntry;

ControlLayoutEntry button(int x, int y, int w, int h)
{
    ControlLayoutEntry e;
    e.type = rt::ControlKind::Button;
    e.anchoring = shared::AnchorAutoX | shared::AnchorAutoY;
    e.fixedSize = shared::KeepWidth | shared::KeepHeight;
    e.x = std::int16_t(x);
    e.y = std::int16_t(y);
    e.width = std::uint16_t(w);
    e.height = std::uint16_t(h);
    return e;
}

ControlLayoutEntry scaled(rt::ControlKind kind, std::int16_t fixed, int x, int y, int w, int h)
{
    ControlLayoutEntry e = button(x, y, w, h);
    e.type = kind;
    e.anchoring = shared::AnchorProportional;
    e.fixedSize = fixed;
    return e;
}

const rt::DluSize kZipWindow { 162, 198 };

struct RescaleCase {
    const char* name;
    ControlLayoutEntry entry;
    rt::DluSize now;
    rt::DluRect expected;
};

class SharedControlLayoutRescale : public ::testing::TestWithParam<RescaleCase> { };

TEST_P(SharedControlLayoutRescale, PlacesTheControl)
{
    const RescaleCase& c = GetParam();
    EXPECT_EQ(shared::rescaledRect(c.entry, kZipWindow, c.now), c.expected);
}

INSTANTIATE_TEST_SUITE_P(ZipWindow, SharedControlLayoutRescale,
    ::testing::Values(
        // 243 wide: "&Select" is nearer the right edge and keeps its distance to it.
        RescaleCase { "SelectKeepsItsRightGap", button(98, 158, 45, 14), { 243, 198 }, { 179, 158, 45, 14 } },
        // "Close" has as much room left as right: a tie goes to the left.
        RescaleCase { "CloseStaysLeft", button(7, 177, 148, 12), { 243, 198 }, { 7, 177, 148, 12 } },
        RescaleCase { "ListGrowsInProportion", scaled(rt::ControlKind::List, 0, 7, 20, 148, 130),
            { 243, 198 }, { 10, 20, 222, 130 } },
        // 297 high: "Close" keeps its distance to the bottom edge and its height.
        RescaleCase { "CloseKeepsItsBottomGap", button(7, 177, 148, 12), { 162, 297 }, { 7, 276, 148, 12 } },
        // 200 / 162 = 1.2346: 10 moves to 12.346, truncated.
        RescaleCase { "FactorOfFourPlaces", scaled(rt::ControlKind::Box, 0, 10, 0, 10, 10), { 200, 198 },
            { 12, 0, 12, 10 } },
        RescaleCase { "EntryKeepsItsHeight",
            scaled(rt::ControlKind::Entry, shared::KeepHeight, 20, 40, 60, 12), { 324, 396 },
            { 40, 80, 120, 12 } },
        RescaleCase { "CheckBoxMovesButKeepsItsSize",
            scaled(rt::ControlKind::Check, shared::KeepWidth | shared::KeepHeight, 20, 40, 60, 12),
            { 324, 396 }, { 40, 80, 60, 12 } },
        RescaleCase {
            "RecordedSizeRestoresEverything", button(98, 158, 45, 14), kZipWindow, { 98, 158, 45, 14 } }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SharedControlLayout, FactorsRoundHalfAwayFromZeroToFourPlaces)
{
    EXPECT_EQ(shared::layoutFactor(243, 162), 15000);
    EXPECT_EQ(shared::layoutFactor(200, 162), 12346);
    EXPECT_EQ(shared::layoutFactor(1, 3), 3333);
    EXPECT_EQ(shared::layoutFactor(2, 3), 6667);
    EXPECT_EQ(shared::layoutFactor(50, 0), 0);
}

TEST(SharedControlLayout, FixedAndCentreModes)
{
    ControlLayoutEntry e = scaled(rt::ControlKind::Box, 0, 60, 10, 40, 10);
    e.anchoring = shared::AnchorFixedX | shared::AnchorCentreY;
    // centre line: 396 / 2 + (10 - 99) * 2 = 20
    EXPECT_EQ(shared::rescaledRect(e, kZipWindow, { 324, 396 }), (rt::DluRect { 60, 20, 80, 20 }));
    e.fixedSize = shared::KeepHeight;
    // kept height: 198 + (10 - 99) = 109
    EXPECT_EQ(shared::rescaledRect(e, kZipWindow, { 324, 396 }).y, 109);
}

// The resize functions on a real window: whatever size the window system settles on, each
// control lands where the rules put it, a move alone changes nothing, and the recorded size
// gives every control back its recorded place.
TEST(SharedControlLayout, RescalesARealWindowAndRestoresIt)
{
    rt::testing::ensureApplication();
    rt::WindowDef def;
    def.name = QStringLiteral("LAYOUTTEST$WINDOW");
    def.size = kZipWindow;
    def.resizable = true;
    def.add(rt::ControlDef::list({ rt::ListColumn {} }).at(7, 20, 148, 130));
    def.add(rt::ControlDef::button(QStringLiteral("&Select")).at(98, 158, 45, 14));
    def.add(rt::ControlDef::button(QStringLiteral("Close")).at(7, 177, 148, 12));

    rt::testing::ScriptedUser::run(
        [&] {
            rt::Window w(def);
            w.open();
            shared::ControlLayout layout;
            shared::SaveControlLayout(layout, w, shared::StrategyByControlType);
            ASSERT_TRUE(layout.entries);
            ASSERT_EQ(layout.entries->size(), 3u);
            const rt::DluRect recorded = w.geometry();
            const std::vector<ControlLayoutEntry> entries = *layout.entries;

            w.setGeometry({ recorded.x + 30, recorded.y + 20, recorded.width, recorded.height });
            shared::RescaleControlLayout(layout, w);
            for (const ControlLayoutEntry& e : entries)
                EXPECT_EQ(w.position(e.control), (rt::DluRect { e.x, e.y, e.width, e.height }));

            w.setGeometry({ recorded.x, recorded.y, recorded.width * 3 / 2, recorded.height * 3 / 2 });
            shared::RescaleControlLayout(layout, w);
            const rt::DluRect now = w.geometry();
            for (const ControlLayoutEntry& e : entries)
                EXPECT_EQ(w.position(e.control), shared::rescaledRect(e, recorded.size(), now.size()));
            EXPECT_EQ(w.position(2).width, 45);

            w.setGeometry(recorded);
            shared::RescaleControlLayout(layout, w);
            if (w.geometry().size() == recorded.size()) {
                for (const ControlLayoutEntry& e : entries)
                    EXPECT_EQ(w.position(e.control), (rt::DluRect { e.x, e.y, e.width, e.height }));
            }

            shared::FreeControlLayout(layout);
            EXPECT_FALSE(layout.entries);
            w.close();
        },
        [](rt::testing::ScriptedUser& user) { user.settle(); });
}

} // namespace
