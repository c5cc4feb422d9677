/*
 * Tests for OutputGrid: after restyle() it acts as a plain, read-only table, and its widths,
 * heights and place on its page are reckoned in twips. Column alignments cover cells written both
 * before and after they are set. A merge row joins only equal neighbouring cells, and writes
 * outside the grid are dropped. Most tests follow the order a caller would: restyle, column
 * widths, rows, margins, then placement. Each test builds its own grid.
 */
#include "platform/controls/OutputGrid.h"
#include "platform/windows/Twips.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QWidget>

#include <gtest/gtest.h>

using platform::CellAlignment;
using platform::OutputGrid;
using platform::twips;

TEST(OutputGridTest, RestyledAsPlainReadOnlyTable)
{
    QWidget page;
    OutputGrid grid(&page);
    grid.restyle();
    EXPECT_EQ(grid.frameShape(), QFrame::NoFrame);
    EXPECT_FALSE(grid.horizontalHeader()->isVisibleTo(&grid));
    EXPECT_FALSE(grid.verticalHeader()->isVisibleTo(&grid));
    EXPECT_FALSE(grid.showGrid());
    EXPECT_EQ(grid.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(grid.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(grid.focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(grid.editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_TRUE(grid.isEnabled());
    // The table's background takes the page's button colour, so the grid does not stand out as a
    // white box.
    EXPECT_EQ(grid.palette().color(QPalette::Base), grid.palette().color(QPalette::Button));

    grid.setColumnWidthsTwips({ 1000 });
    grid.setRows(1);
    grid.setText(0, 0, "x");
    // Cells written after restyle() come out read-only too, so the user cannot edit them.
    EXPECT_FALSE(grid.item(0, 0)->flags() & Qt::ItemIsEditable);
}

// Sizes in twips: width = column widths less a margin, height = rows × 250
// less a margin; a grid on a tab page is placed from the tab control's top.
TEST(OutputGridTest, LaysOutInTwips)
{
    QWidget page;
    // The second argument is taken off the reckoned top when the grid is placed: the geometry
    // check below expects y = twips(917 - 360).
    OutputGrid grid(&page, 360);
    grid.restyle();
    grid.setColumnWidthsTwips({ 1800, 1000, 1100 });
    grid.setWidthLessMargin(100);
    grid.setRows(15);
    grid.setHeightLessMargin(150);
    grid.setLeftTwips(360);
    // Worked numbers: width = 1800 + 1000 + 1100 - 100 = 3800; height = 15 × 250 - 150 = 3600; top
    // = (4935 - 3600) / 2 + 250 = 667 + 250 = 917.
    grid.centreVertically(4935, 250);

    EXPECT_EQ(grid.columnCount(), 3);
    EXPECT_EQ(grid.rowCount(), 15);
    EXPECT_EQ(grid.columnWidth(1), twips(1000));
    // 3600 twips shared over 15 rows gives exactly 240 twips a row, the last row included.
    EXPECT_EQ(grid.rowHeight(14), twips(240));
    EXPECT_LE(15 * grid.rowHeight(0), grid.height()) << "the last row shows";
    EXPECT_EQ(grid.widthTwips(), 3800);
    EXPECT_EQ(grid.heightTwips(), 3600);
    EXPECT_EQ(grid.topTwips(), (4935 - 3600) / 2 + 250);
    EXPECT_EQ(grid.geometry(), QRect(twips(360), twips(917 - 360), twips(3800), twips(3600)));
}

// Fewer than 15 rows, or a wider margin, leave less than 240 twips a row; a
// top reckoned from the tab control's top may lie inside the tab strip.
TEST(OutputGridTest, EveryRowShowsInsideTheGridAndTheGridOnItsPage)
{
    QWidget page;
    OutputGrid grid(&page, 360);
    grid.restyle();
    grid.setColumnWidthsTwips({ 2000 });
    grid.setWidthLessMargin(100);
    struct Case
    {
        int rows, margin;
    };
    // Heights: 12 × 250 - 150 = 2850, which is 237.5 a row; 19 × 250 - 230 = 4520, about 237.9 a
    // row; only 15 rows with margin 150 give a whole 240. The 15-row case runs last so the check
    // after the loop sees it.
    for (const Case c : { Case { 12, 150 }, Case { 19, 230 }, Case { 15, 150 } }) {
        SCOPED_TRACE(c.rows);
        grid.setRows(c.rows);
        grid.setHeightLessMargin(c.margin);
        // Together these checks mean the rows are all the same height, none is cut off at the
        // bottom, and none is shorter than a line of the grid's font.
        EXPECT_LE(c.rows * grid.rowHeight(c.rows - 1), grid.height()) << "the last row shows";
        EXPECT_EQ(grid.rowHeight(0), grid.rowHeight(c.rows - 1));
        EXPECT_GE(grid.rowHeight(0), QFontMetrics(grid.font()).height());
    }
    EXPECT_EQ(grid.rowHeight(0), twips(240)) << "15 rows keep the grid's own row height";

    grid.centreVertically(4935, 100);
    EXPECT_EQ(grid.topTwips(), (4935 - 3600) / 2 + 100);
    grid.setRows(19);
    grid.setHeightLessMargin(230);
    // 19 rows with margin 230 make the grid 4520 twips high, so the top is (4935 - 4520) / 2 + 100
    // = 207 + 100 = 307. Less the 360 offset this is -53, so the grid is held at the page's top
    // edge.
    grid.centreVertically(4935, 100);
    EXPECT_EQ(grid.topTwips(), 307) << "the top as reckoned";
    EXPECT_EQ(grid.y(), 0) << "placed at the page's top, not under the tab strip";
}

TEST(OutputGridTest, ColumnAlignmentHoldsForCellsWrittenBeforeAndAfter)
{
    OutputGrid grid;
    grid.setColumns(3);
    grid.setRows(2);
    grid.setText(0, 1, "before");
    // Column 1 already holds "before" here, so this checks that an alignment reaches an existing
    // cell as well as later ones.
    grid.setColumnAlignment(1, CellAlignment::RightMiddle);
    grid.setColumnAlignment(2, CellAlignment::LeftTop);
    // widths set after the alignments keep them
    grid.setColumnWidthsTwips({ 900, 900, 900 });
    grid.setText(1, 1, "after");
    grid.setText(1, 2, "top");
    grid.setText(1, 0, "default");

    EXPECT_EQ(grid.item(0, 1)->textAlignment(), int(Qt::AlignRight | Qt::AlignVCenter));
    EXPECT_EQ(grid.item(1, 1)->textAlignment(), int(Qt::AlignRight | Qt::AlignVCenter));
    EXPECT_EQ(grid.item(1, 2)->textAlignment(), int(Qt::AlignLeft | Qt::AlignTop));
    // Column 0 was never given an alignment, so it shows the default: left and vertically centred.
    EXPECT_EQ(grid.item(1, 0)->textAlignment(), int(Qt::AlignLeft | Qt::AlignVCenter));
}

TEST(OutputGridTest, MergeRowJoinsEqualNeighboursOnly)
{
    OutputGrid grid;
    grid.setColumnWidthsTwips({ 900, 900, 900, 900 });
    grid.setRows(3);
    // Only row 1 is marked. Row 2 gets the same text in every column and serves as the control.
    grid.setMergeRow(1);
    for (int c = 0; c < 4; ++c) {
        grid.setText(1, c, "heading");
        grid.setText(2, c, "same");
    }
    EXPECT_EQ(grid.columnSpan(1, 0), 4);
    EXPECT_EQ(grid.columnSpan(2, 0), 1) << "a row not marked stays apart";
    EXPECT_EQ(grid.text(1, 3), "heading") << "each cell keeps its own text";

    // After this write, columns 0-1 still match and join, but column 3 is separated from them by
    // "other", so it stands alone even though it holds the same text as 0-1.
    grid.setText(1, 2, "other");
    EXPECT_EQ(grid.columnSpan(1, 0), 2);
    EXPECT_EQ(grid.columnSpan(1, 2), 1);
    EXPECT_EQ(grid.columnSpan(1, 3), 1);
}

TEST(OutputGridTest, UnwrittenCellsStayEmptyAndOutsideWritesAreIgnored)
{
    OutputGrid grid;
    grid.setColumnWidthsTwips({ 900, 900 });
    grid.setRows(2);
    // Row 2, column 2 and row -1 all lie outside a 2 × 2 grid. The checks below expect the grid
    // not to grow and no cell to change.
    grid.setText(2, 0, "below");
    grid.setText(0, 2, "right");
    grid.setText(-1, 0, "above");
    EXPECT_EQ(grid.rowCount(), 2);
    EXPECT_EQ(grid.columnCount(), 2);
    EXPECT_EQ(grid.text(1, 1), "");
    // Reading a cell far outside the grid gives an empty text, not an error.
    EXPECT_EQ(grid.text(5, 5), "");
}
