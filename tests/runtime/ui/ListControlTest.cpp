// The list control as a user and a screen reader meet it: cells without the blanks that pad
// them, columns that fit show no horizontal bar, and the rows that fit are known at once
// after a resize, the same as the view shows once it has been laid out.

#include "runtime/ui/ListControl.h"
#include "runtime/ui/Window.h"
#include "runtime/ui/WindowImpl.h"
#include "runtime/ui/testing/ScriptedUser.h"

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>
#include <gtest/gtest.h>

using namespace rt;
using rt::testing::ScriptedUser;
using rt::testing::WindowDriver;

namespace {

const QString kWindow = QStringLiteral("LIST$QUICKWINDOW");

ListColumn column(const char* header, int width, Align align)
{
    ListColumn c;
    c.header = QLatin1String(header);
    c.width = width;
    c.align = align;
    c.indent = 1;
    c.rightBorder = true;
    return c;
}

// A window with one list of the given columns, `width` dialog units wide.
void runList(
    std::vector<ListColumn> columns, int width, const std::function<void(ScriptedUser&, Window&)>& script)
{
    WindowDef def;
    def.name = kWindow;
    def.size = DluSize { width + 20, 140 };
    def.resizable = true;
    def.add(ControlDef::list(std::move(columns)).pageAtATime().at(10, 10, width, 112));
    ScriptedUser::run(
        [&] {
            Window w(def);
            w.open();
            while (w.nextEvent()) { }
        },
        [&](ScriptedUser& user) {
            WindowDriver d = user.window(kWindow);
            script(user, d.window());
            d.close();
        });
}

ListControl& listOf(Window& w)
{
    return *w.impl().at(1).list;
}

QString cellName(Window& w, int row, int column)
{
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(listOf(w).view());
    if (!table || !table->tableInterface())
        return QStringLiteral("<no table>");
    QAccessibleInterface* cell = table->tableInterface()->cellAt(row, column);
    return cell ? cell->text(QAccessible::Name) : QStringLiteral("<no cell>");
}

TEST(UiListControl, CellsShowAndAreNamedWithoutTheirPadding)
{
    runList({ column("City", 80, Align::Left), column("Area Code", 40, Align::Right),
                column("Zone", 40, Align::Left) },
        170, [](ScriptedUser&, Window& w) {
            // As the pictures format them: "@s30", "@n3", "@s10".
            w.setRows(1,
                { { "Washington                    ", "202", "Eastern   " },
                    { "Birmingham                    ", "  7", "  Central " } });
            QAbstractItemModel* m = listOf(w).view()->model();
            struct Cell {
                int row, column;
                const char* text;
            };
            const Cell cells[] = {
                { 0, 0, "Washington" }, { 0, 1, "202" },
                { 1, 1, "7" }, // a right-aligned number loses the blanks that pushed it right
                { 1, 2, "  Central" }, // a left-aligned text keeps its own leading blanks
            };
            for (const Cell& c : cells) {
                EXPECT_EQ(m->index(c.row, c.column).data(Qt::DisplayRole).toString(), c.text);
                EXPECT_EQ(cellName(w, c.row, c.column), c.text);
            }
            EXPECT_EQ(w.row(1, 2), (QStringList { "Birmingham", "7", "  Central" }));
            w.setRow(1, 2, { "Seattle                       ", "206", "Pacific   " });
            EXPECT_EQ(cellName(w, 1, 0), "Seattle");
        });
}

struct FitCase {
    const char* name;
    int columnsWidth; // dialog units, the list's three columns together
    int listWidth;
    bool horizontalBar;
};

class UiListColumns : public ::testing::TestWithParam<FitCase> { };

TEST_P(UiListColumns, ColumnsThatFitShowNoHorizontalBar)
{
    const FitCase& c = GetParam();
    const int third = c.columnsWidth / 3;
    runList({ column("A", third, Align::Left), column("B", third, Align::Left),
                column("C", c.columnsWidth - 2 * third, Align::Right) },
        c.listWidth, [&](ScriptedUser& user, Window& w) {
            ListControl& list = listOf(w);
            user.settle();
            EXPECT_EQ(list.needsHorizontalBar(), c.horizontalBar);
            EXPECT_EQ(list.view()->horizontalScrollBar()->isVisible(), c.horizontalBar);
            int total = 0;
            for (int i = 0; i < 3; ++i)
                total += list.view()->horizontalHeader()->sectionSize(i);
            if (!c.horizontalBar) {
                EXPECT_LE(total, list.view()->viewport()->width());
            }
        });
}

// The zip list's columns take 130 of its 140 units, which with the vertical bar overran the
// control by a pixel.
INSTANTIATE_TEST_SUITE_P(Widths, UiListColumns,
    ::testing::Values(FitCase { "WellInside", 100, 140, false }, FitCase { "TheZipList", 130, 140, false },
        FitCase { "FarTooWide", 200, 140, true }),
    [](const auto& info) { return std::string(info.param.name); });

// The list's rows as the frame asks for them right after a move (before any layout has run)
// and as the view shows them once it has.
TEST(UiListControl, RowsThatFitAreKnownAtOnceAfterEveryResize)
{
    runList({ column("City", 80, Align::Left), column("Zip", 40, Align::Right) }, 140,
        [](ScriptedUser& user, Window& w) {
            ListControl& list = listOf(w);
            const int rowHeight = list.view()->verticalHeader()->defaultSectionSize();
            const DluRect start = w.position(1);
            const int heights[] = { 112, 150, 61, 200, 113, 90, 112 };
            for (int h : heights) {
                w.setPosition(1, { start.x, start.y, start.width, h });
                const int atOnce = list.rowsThatFit();
                user.settle();
                EXPECT_EQ(list.rowsThatFit(), atOnce) << h;
                EXPECT_EQ(atOnce, list.view()->viewport()->height() / rowHeight)
                    << "at " << h << " units the view shows whole rows: " << list.view()->viewport()->height()
                    << " pixels of rows " << rowHeight << " high";
            }
        });
}

} // namespace
