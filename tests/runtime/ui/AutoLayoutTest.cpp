#include "runtime/ui/AutoLayout.h"

#include <gtest/gtest.h>

using namespace rt;

namespace {

// Every prompt 40 wide, everything else its kind's usual size.
DluSize fixedNatural(const WindowDef& def, int n)
{
    switch (def.control(n).kind()) {
    case ControlKind::Prompt:
        return { 40, 8 };
    case ControlKind::Entry:
        return { 120, 12 };
    case ControlKind::Button:
        return { 50, 14 };
    default:
        return { 30, 10 };
    }
}

Placement layout(const WindowDef& def)
{
    return placeControls(def, [&](int n) { return fixedNatural(def, n); });
}

TEST(UiAutoLayout, PromptsStandBesideTheirEntriesAndButtonsRunAtTheRight)
{
    QString v;
    WindowDef def;
    // As a dialog defines them: entry first, its prompt after it; then two buttons.
    int entry = def.add(ControlDef::entry(bindText(v, "LastCheckNumber", 10)));
    int prompt = def.add(ControlDef::prompt("Enter Starting Check Number:"));
    int cont = def.add(ControlDef::button("Continue"));
    int cancel = def.add(ControlDef::button("Cancel"));
    Placement p = layout(def);
    auto r = [&](int n) { return p.rects[static_cast<std::size_t>(n - 1)]; };
    EXPECT_EQ(r(prompt).x, 7);
    EXPECT_EQ(r(entry).x, 7 + 40 + 4);
    EXPECT_EQ(r(entry).width, 120);
    EXPECT_EQ(r(entry).y, 7);
    EXPECT_GT(r(prompt).y, r(entry).y) << "the prompt's text is centred on the entry's line";
    EXPECT_EQ(r(cont).y, r(entry).bottom() + 4);
    EXPECT_EQ(r(cancel).x, r(cont).right() + 4);
    EXPECT_EQ(r(cancel).right(), r(entry).right()) << "the button row ends at the right edge";
    EXPECT_EQ(p.client, (DluSize { r(cancel).right() + 7, r(cancel).bottom() + 7 }));
}

TEST(UiAutoLayout, ContainersWrapTheirContentsAndPlacedControlsStay)
{
    QString v;
    WindowDef def;
    int group = def.add(ControlDef::group("Totals"));
    int prompt = def.add(ControlDef::prompt("SubTotal:").in(group));
    int entry = def.add(ControlDef::entry(bindText(v, "ORD:SUBTOTAL")).in(group));
    int placed = def.add(ControlDef::button("OK").at(300, 200, 50, 14));
    Placement p = layout(def);
    auto r = [&](int n) { return p.rects[static_cast<std::size_t>(n - 1)]; };
    EXPECT_GT(r(prompt).x, r(group).x);
    EXPECT_GT(r(entry).y, r(group).y);
    EXPECT_LE(r(entry).right(), r(group).right());
    EXPECT_LE(r(entry).bottom(), r(group).bottom());
    EXPECT_EQ(r(placed), (DluRect { 300, 200, 50, 14 }));
    EXPECT_EQ(p.client, (DluSize { 357, 221 })) << "the window holds the placed control with its margin";
    def.size = DluSize { 100, 50 };
    EXPECT_EQ(layout(def).client, (DluSize { 100, 50 })) << "a definition's own size wins";
}

} // namespace
