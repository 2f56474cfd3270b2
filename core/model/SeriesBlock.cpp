#include "core/model/SeriesBlock.h"

namespace
{
using Labels = BlockHeaders::Labels;
using Names = BlockHeaders::Names;

bool SeriesLieAlong(const SeriesCells& cells)
{
    if (cells.series.empty())
        return false;
    const OrientedBlock lines(cells.block, cells.inRows);
    const CellRange first = lines.Line(0);
    int previous = -1;
    for (const auto& range : cells.series)
    {
        if (!range)
            return false;
        // How far the series lies from the first line, and whether it has that line's length and place across.
        const int along = cells.inRows ? range->row1 - first.row1 : range->col1 - first.col1;
        const CellRange line = lines.Line(along);
        if (along <= previous || along >= lines.LineCount() || *range != line)
            return false;
        previous = along;
    }
    return true;
}

CellRange SingleCell(int col, int row, int sheet)
{
    return {col, row, col, row, sheet};
}

/// Whether each series is named by the cell just before its first cell.
bool NamedJustBefore(const SeriesCells& cells)
{
    if (cells.names.size() != cells.series.size())
        return false;
    const CellRange& block = cells.block;
    for (size_t series = 0; series < cells.series.size(); ++series)
    {
        const CellRange& range = *cells.series[series];
        const CellRange cell = cells.inRows ? SingleCell(block.col1 - 1, range.row1, block.sheet)
                                            : SingleCell(range.col1, block.row1 - 1, block.sheet);
        if (cells.names[series] != cell)
            return false;
    }
    return true;
}

/// Whether the labels are the line just before the block.
bool LabelledJustBefore(const SeriesCells& cells)
{
    const CellRange& block = cells.block;
    const CellRange line = cells.inRows
                               ? CellRange{block.col1, block.row1 - 1, block.col2, block.row1 - 1, block.sheet}
                               : CellRange{block.col1 - 1, block.row1, block.col1 - 1, block.row2, block.sheet};
    return cells.labels == line;
}

/// Labels further before the block, on its sheet, one for each cell of a line: what is left when the series next to
/// them were removed.
std::optional<CellRange> LabelsApart(const SeriesCells& cells)
{
    const auto& labels = cells.labels;
    const CellRange& block = cells.block;
    if (!labels || labels->sheet != block.sheet)
        return std::nullopt;
    const bool lies = cells.inRows ? labels->Rows() == 1 && labels->row1 < block.row1 && labels->col1 == block.col1 &&
                                         labels->col2 == block.col2
                                   : labels->Columns() == 1 && labels->col1 < block.col1 &&
                                         labels->row1 == block.row1 && labels->row2 == block.row2;
    return lies ? labels : std::nullopt;
}

/// Names further before the block, one cell for each series, all in one column before it (one row above it for
/// series in columns).
std::optional<CellRange> NamesApart(const SeriesCells& cells)
{
    if (cells.names.size() != cells.series.size())
        return std::nullopt;
    const CellRange& block = cells.block;
    std::optional<int> across;
    for (size_t series = 0; series < cells.series.size(); ++series)
    {
        const CellRange& range = *cells.series[series];
        const auto& name = cells.names[series];
        if (!name || name->CellCount() != 1 || name->sheet != block.sheet)
            return std::nullopt;
        const int at = cells.inRows ? name->col1 : name->row1;
        const bool beside =
            cells.inRows ? name->row1 == range.row1 && at < block.col1 : name->col1 == range.col1 && at < block.row1;
        if (!beside || (across && *across != at))
            return std::nullopt;
        across = at;
    }
    return cells.inRows ? CellRange{*across, block.row1, *across, block.row2, block.sheet}
                        : CellRange{block.col1, *across, block.col2, *across, block.sheet};
}
} // namespace

std::optional<TurnedBlock> TurnBlock(const SeriesCells& cells)
{
    if (!SeriesLieAlong(cells))
        return std::nullopt;

    TurnedBlock turned{.block = cells.block, .headers = {}};
    BlockHeaders& headers = turned.headers;
    // The names lie across the block and the labels along it, before its first cell; turned, they trade places.
    const bool namesBefore = NamedJustBefore(cells);
    const bool labelsBefore = LabelledJustBefore(cells);
    if (namesBefore)
    {
        headers.labels = Labels::FirstLine;
    }
    else if (const auto apart = NamesApart(cells))
    {
        headers.labels = Labels::Apart;
        headers.labelsApart = *apart;
    }
    if (labelsBefore)
    {
        headers.names = Names::FirstCells;
    }
    else if (const auto apart = LabelsApart(cells))
    {
        headers.names = Names::Apart;
        headers.namesApart = *apart;
    }

    const bool headerColumn = cells.inRows ? namesBefore : labelsBefore;
    const bool headerRow = cells.inRows ? labelsBefore : namesBefore;
    turned.block.col1 -= headerColumn ? 1 : 0;
    turned.block.row1 -= headerRow ? 1 : 0;
    return turned;
}
