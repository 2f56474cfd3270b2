// A block of cells seen along its series: which of its cells, or of the cells apart from it, label and name the
// series, and how the series turn to be read the other way round.
#pragma once

#include "core/model/CellRange.h"

#include <optional>
#include <vector>

/// A block of cells seen along its series, so that one reading serves series in rows and in columns.
class OrientedBlock
{
public:
    OrientedBlock(const CellRange& block, bool seriesInRows) : m_block(block), m_bInRows(seriesInRows) {}

    int LineCount() const { return m_bInRows ? m_block.Rows() : m_block.Columns(); }
    int LineLength() const { return m_bInRows ? m_block.Columns() : m_block.Rows(); }
    CellRange Line(int n) const { return m_bInRows ? m_block.Row(n) : m_block.Column(n); }

    /// A line without its header cell, unless that is its only cell.
    CellRange Body(int n) const
    {
        CellRange line = Line(n);
        if (LineLength() > 1)
            ++(m_bInRows ? line.col1 : line.row1);
        return line;
    }

private:
    CellRange m_block;
    bool m_bInRows;
};

/// Where the category labels and the series names of a block come from, seen along its series. Each comes from one
/// place. A block of one line whose first cell is its name and a value as well (`Names::FirstValues`) leaves the
/// labels as they are (`Labels::Kept`), and only such a block does.
struct BlockHeaders
{
    enum class Labels
    {
        Numbered,  ///< No cells: the labels are numbered, as far as the first series reaches.
        FirstLine, ///< The block's first line, which holds no series.
        Apart,     ///< `labelsApart`, one cell for each cell of a line, which lies apart from the block.
        Kept,      ///< No cells, and the labels stay as they are.
    };

    enum class Names
    {
        Default,     ///< No cells: the series keep the names that new series get.
        FirstCells,  ///< The first cell of each line, which holds no value.
        FirstValues, ///< The first cell of each line, which is its first value as well.
        Apart,       ///< `namesApart`, one cell for each line, which lies apart from the block.
    };

    Labels labels = Labels::Numbered;
    Names names = Names::Default;
    CellRange labelsApart{};
    CellRange namesApart{};

    bool operator==(const BlockHeaders&) const = default;
};

/// Where a chart's series lie and the cells that it takes their names and labels from, as the host resolves the
/// references: what decides whether and how the series turn.
struct SeriesCells
{
    CellRange block; ///< From the first cell of the first series to the last cell of the last.
    bool inRows = true;
    std::vector<std::optional<CellRange>> series; ///< Each series' cells; nothing where the host cannot tell them.
    std::vector<std::optional<CellRange>> names;  ///< Each series' name; empty unless every series has a reference.
    std::optional<CellRange> labels;              ///< The category labels.
};

/// What the series read from when they are turned: their block, grown by the line of labels or the cells of names
/// that lie just before it, and what labels and names them once turned.
struct TurnedBlock
{
    CellRange block;
    BlockHeaders headers;

    bool operator==(const TurnedBlock&) const = default;
};

/// The series turned: category labels become series names and names category labels, from the cells just before
/// the block or from those apart from it. Nothing unless the series are the lines of one block, each further along
/// it than the one before: only such series can be read again the other way round.
std::optional<TurnedBlock> TurnBlock(const SeriesCells& cells);
