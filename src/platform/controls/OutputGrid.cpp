/*
 * A read-only text grid placed and sized in twips. The setters for left, top and the two sizes
 * each store a twips value and call applyGeometry. applyGeometry places the grid relative to its
 * parent's top and refits the row heights. The sizes are computed from the columns and rows
 * already set, so setColumnWidthsTwips and setRows must come before setWidthLessMargin,
 * setHeightLessMargin and centreVertically. Cells are created when first written. Their alignment
 * comes from the column. One marked row can show runs of equal texts as spanned cells.
 */
#include "platform/controls/OutputGrid.h"

#include "platform/windows/Twips.h"

#include <QHeaderView>
#include <QPalette>

#include <algorithm>
#include <numeric>

namespace platform {

namespace {
Qt::Alignment toQt(CellAlignment alignment)
{
    // LeftMiddle and Default both fall through to the left, vertically centred alignment below.
    switch (alignment) {
    case CellAlignment::LeftTop:
        return Qt::AlignLeft | Qt::AlignTop;
    case CellAlignment::RightMiddle:
        return Qt::AlignRight | Qt::AlignVCenter;
    case CellAlignment::LeftMiddle:
    case CellAlignment::Default:
        break;
    }
    // the grids hold texts only, and texts stand left by default
    return Qt::AlignLeft | Qt::AlignVCenter;
}
}

OutputGrid::OutputGrid(QWidget *parent, int parentTopTwips)
    : QTableWidget(parent)
    , m_parentTop(parentTopTwips)
{
    setFont(dialogFont());
}

void OutputGrid::restyle()
{
    setFrameShape(QFrame::NoFrame);
    QPalette palette = this->palette();
    // The Base role fills the cells, so giving it the Button colour paints the grid in the button
    // face.
    palette.setColor(QPalette::Base, palette.color(QPalette::Button));
    setPalette(palette);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setShowGrid(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::NoFocus);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone);
    // Without a minimum of 1, Qt would widen very narrow twips columns and short rows to its
    // default minimum section size.
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(twips(RowHeightTwips));
    setEnabled(true);
}

void OutputGrid::setColumns(int columns)
{
    // alignments already set survive, as a grid keeps them when it grows
    m_alignments.resize(columns, toQt(CellAlignment::Default));
    m_columnWidths.resize(columns, 0);
    setColumnCount(columns);
}

void OutputGrid::setColumnWidthsTwips(const std::vector<int> &widths)
{
    // Going through setColumns first keeps the alignment list as long as the width list.
    setColumns(static_cast<int>(widths.size()));
    m_columnWidths = widths;
    for (int c = 0; c < columnCount(); ++c)
        setColumnWidth(c, twips(widths[c]));
}

int OutputGrid::columnWidthsSumTwips() const
{
    return std::accumulate(m_columnWidths.begin(), m_columnWidths.end(), 0);
}

void OutputGrid::setRows(int rows)
{
    setRowCount(rows);
    fitRows();
}

void OutputGrid::fitRows()
{
    // Each row gets at most RowHeightTwips, or an equal share of the grid's height if that is
    // smaller. For example, 5 rows with a margin of 100 give 5 × 250 - 100 = 1150 twips, and 1150
    // / 5 = 230 < 240, so every row gets about 230. With no margin, 1250 / 5 = 250, and the rows
    // keep 240.
    int height = twips(RowHeightTwips);
    if (m_height > 0 && rowCount() > 0)
        height = std::min(height, twips(m_height) / rowCount());
    for (int r = 0; r < rowCount(); ++r)
        setRowHeight(r, height);
}

void OutputGrid::setWidthLessMargin(int marginTwips)
{
    m_width = columnWidthsSumTwips() - marginTwips;
    applyGeometry();
}

void OutputGrid::setHeightLessMargin(int marginTwips)
{
    // rowCount is read here, so the height follows whatever setRows last set.
    m_height = rowCount() * HeightPerRowTwips - marginTwips;
    applyGeometry();
}

void OutputGrid::setLeftTwips(int left)
{
    m_left = left;
    applyGeometry();
}

void OutputGrid::setTopTwips(int top)
{
    m_top = top;
    applyGeometry();
}

void OutputGrid::centreVertically(int containerHeightTwips, int offsetTwips)
{
    // m_height must already be set. A container of 3000 twips and a height of 1150 give a top of
    // (3000 - 1150) / 2 = 925, plus the offset.
    setTopTwips((containerHeightTwips - m_height) / 2 + offsetTwips);
}

void OutputGrid::setColumnAlignment(int column, CellAlignment alignment)
{
    // An out-of-range column is ignored, the same as for setText.
    if (column < 0 || column >= static_cast<int>(m_alignments.size()))
        return;
    m_alignments[column] = toQt(alignment);
    // Cells already written are realigned here; cells written later take the alignment in setText.
    for (int r = 0; r < rowCount(); ++r) {
        if (QTableWidgetItem *cell = item(r, column))
            cell->setTextAlignment(m_alignments[column]);
    }
}

Qt::Alignment OutputGrid::columnAlignment(int column) const
{
    if (column < 0 || column >= static_cast<int>(m_alignments.size()))
        return toQt(CellAlignment::Default);
    return m_alignments[column];
}

void OutputGrid::setMergeRow(int row)
{
    m_mergeRow = row;
    mergeRow(row);
}

void OutputGrid::setText(int row, int column, const QString &text)
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return;
    QTableWidgetItem *cell = item(row, column);
    // Cells exist only once written, and their only flag is ItemIsEnabled, so they can be neither
    // selected nor edited.
    if (!cell) {
        cell = new QTableWidgetItem;
        cell->setFlags(Qt::ItemIsEnabled);
        setItem(row, column, cell);
    }
    cell->setText(text);
    cell->setTextAlignment(columnAlignment(column));
    // Writing into the marked row changes which neighbours match, so its spans are laid again
    // after each write.
    if (row == m_mergeRow)
        mergeRow(row);
}

QString OutputGrid::text(int row, int column) const
{
    const QTableWidgetItem *cell = item(row, column);
    return cell ? cell->text() : QString();
}

void OutputGrid::applyGeometry()
{
    // Positions are given in the parent's coordinates shifted by m_parentTop. With a parent top of
    // 400 and a top of 300, the result is negative, so the grid sits at 0.
    placeTwips(this, m_left, std::max(m_top - m_parentTop, 0), m_width, m_height);
    fitRows();
}

// Only the marked row has spans, so they can all be laid anew.
void OutputGrid::mergeRow(int row)
{
    // Spans are cleared even when the row is out of range, so calling setMergeRow(-1) removes them
    // all.
    clearSpans();
    if (row < 0 || row >= rowCount())
        return;
    int start = 0;
    while (start < columnCount()) {
        const QString first = text(row, start);
        int end = start + 1;
        // An empty text never starts a run. The row A, A, B, B, B gives spans of 2 and 3 columns,
        // while an empty cell stays on its own.
        while (end < columnCount() && !first.isEmpty() && text(row, end) == first)
            ++end;
        if (end - start > 1)
            setSpan(row, start, 1, end - start);
        start = end;
    }
}

}
