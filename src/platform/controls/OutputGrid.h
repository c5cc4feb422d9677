#pragma once

#include <QTableWidget>

#include <vector>

namespace platform {

// How the texts of a grid column stand in their cells.
enum class CellAlignment { Default, LeftTop, LeftMiddle, RightMiddle };

// A read-only text table of the output windows: no headers, lines, border or
// scroll bars, button-face background, laid out in twips. Headings and unit
// texts are ordinary cells; a cell that nothing writes stays empty.
class OutputGrid : public QTableWidget
{
    Q_OBJECT
public:
    // Heights are reckoned at 250 twips a row less a margin, while a row is
    // drawn 240 twips high, the grid's own row height at its font; where the
    // margin leaves less than that, the rows share the height, so the last
    // row still shows.
    static constexpr int HeightPerRowTwips = 250;
    static constexpr int RowHeightTwips = 240;

    // parentTopTwips: where the parent's top edge lies in the coordinates that
    // left and top are given in (a tab page starts below its tab strip).
    explicit OutputGrid(QWidget *parent = nullptr, int parentTopTwips = 0);

    // The plain read-only look, applied before anything is written.
    void restyle();

    void setColumns(int columns);
    // Sets the number of columns and each column's width.
    void setColumnWidthsTwips(const std::vector<int> &widths);
    int columnWidthsSumTwips() const;
    // Rows of RowHeightTwips each.
    void setRows(int rows);

    // Width: the sum of the column widths less the margin; height: rows × 250
    // less the margin.
    void setWidthLessMargin(int marginTwips);
    void setHeightLessMargin(int marginTwips);
    void setLeftTwips(int left);
    // A top above the parent's top edge (into a tab strip) places the grid
    // at that edge, where all of it shows.
    void setTopTwips(int top);
    // Top in the vertical middle of a container of the given height, plus an offset.
    void centreVertically(int containerHeightTwips, int offsetTwips = 0);

    int leftTwips() const { return m_left; }
    int topTwips() const { return m_top; }
    int widthTwips() const { return m_width; }
    int heightTwips() const { return m_height; }

    void setColumnAlignment(int column, CellAlignment alignment);
    Qt::Alignment columnAlignment(int column) const;

    // Equal neighbouring texts of this row show as one cell across the columns.
    void setMergeRow(int row);

    // Writes one cell; a cell outside the grid is ignored.
    void setText(int row, int column, const QString &text);
    QString text(int row, int column) const;

private:
    void applyGeometry();
    void fitRows();
    void mergeRow(int row);

    int m_parentTop = 0;
    int m_left = 0;
    int m_top = 0;
    int m_width = 0;
    int m_height = 0;
    std::vector<int> m_columnWidths;
    std::vector<Qt::Alignment> m_alignments;
    int m_mergeRow = -1;
};

}
