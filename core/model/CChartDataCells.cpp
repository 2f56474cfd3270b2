// Building a chart's series from the host's cells, and reading them again.
#include "core/model/CChartData.h"

#include "resources/ResourceIds.h"

#include <algorithm>

/// The details in which a block that the host names is read differently from one that the user enters.
struct CChartData::BlockRules
{
    bool namesFromNumbers; ///< A number in a name cell is written out by us, not taken as the host shows it.
    UINT defaultNameId;
};

/// Which cells of a block hold labels rather than values, seen along its series.
struct CChartData::BlockHeaders
{
    bool labelLine = false;   ///< The first line holds the category labels.
    bool nameCells = false;   ///< The first cell of each line holds its series' name.
    bool nameIsValue = false; ///< And its first value too, as in a block of one line.
    /// Labels or names that lie apart from the block, one cell for each of its cells or lines: they are what is left
    /// when the series next to them were removed.
    std::optional<CellRange> labelsApart = std::nullopt;
    std::optional<CellRange> namesApart = std::nullopt;
};

namespace
{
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

/// An empty corner, or one split like "Region|Quarter", says that the first row and column are headers.
bool CornerMarksHeaders(const CHostCells& cells, const CellRange& block)
{
    const CellContent corner = cells.Read(block.Cell(0));
    return corner.type == CELL_EMPTY || corner.text.Find(L'|') >= 0;
}

CString NumberLabel(int index)
{
    return FormatText(L"%d", index + 1);
}

CStringArray ReadHeaderLabels(const CHostCells& cells, const CellRange& line)
{
    CStringArray labels;
    for (int n = 0; n < line.CellCount(); ++n)
    {
        const CString text = cells.Read(line.Cell(n)).text.Trim();
        labels.Add(text.IsEmpty() ? NumberLabel(n) : text);
    }
    return labels;
}

/// Whether the series are the lines of one block, each further along it than the one before: only such series can be
/// read again the other way round.
bool SeriesLieAlong(const CChartData& data, const CellRange& block)
{
    if (data.IsEmpty() || data.m_arrRanges.GetSize() != data.SeriesCount())
        return false;
    const OrientedBlock lines(block, data.m_bSeriesInRows);
    const CellRange first = lines.Line(0);
    int previous = -1;
    for (int series = 0; series < data.SeriesCount(); ++series)
    {
        const auto range = data.SeriesRange(series);
        if (!range)
            return false;
        // How far the series lies from the first line, and whether it has that line's length and place across.
        const int along = data.m_bSeriesInRows ? range->row1 - first.row1 : range->col1 - first.col1;
        const CellRange line = lines.Line(along);
        if (along <= previous || along >= lines.LineCount() || *range != line)
            return false;
        previous = along;
    }
    return true;
}

/// The part of a reference before its ':'; all of a single cell.
CString FirstCorner(const CString& reference)
{
    const int colon = reference.Find(L':');
    return colon < 0 ? reference : reference.Left(colon);
}

/// The part of a reference after its ':'; all of a single cell.
CString LastCorner(const CString& reference)
{
    return reference.Mid(reference.Find(L':') + 1);
}
} // namespace

CHostCells CChartData::Cells() const
{
    return m_pChart ? m_pChart->Cells() : CHostCells();
}

std::optional<CellRange> CChartData::SeriesRange(int series) const
{
    return series < m_arrRanges.GetSize() ? Cells().Parse(m_arrRanges[series]) : std::nullopt;
}

std::vector<bool> CChartData::PlottedPoints(int series) const
{
    const int count = GetValueCount(series);
    std::vector<bool> plotted(count, true);
    if (const auto range = SeriesRange(series); range && range->IsLine())
    {
        const CHostCells cells = Cells();
        for (int n = 0; n < count; ++n)
            plotted[n] = cells.IsPlotted(range->Cell(n));
    }
    return plotted;
}

int CChartData::CountRangeCells(int series) const
{
    const auto range = SeriesRange(series);
    return range && range->IsLine() ? Cells().CountPlotted(*range) : -1;
}

int CChartData::GetRangeCellKind(int n, int series) const
{
    const auto range = SeriesRange(series);
    return range && range->IsLine() ? Cells().Kind(range->Cell(n)) : CELL_EMPTY;
}

CString CChartData::DataAreaText() const
{
    if (m_arrRanges.GetSize() <= 1)
        return m_arrRanges.IsEmpty() ? CString() : m_arrRanges[0];

    const CString start = FirstCorner(m_arrRanges[0]) + L':';
    const CString end = LastCorner(m_arrRanges[m_arrRanges.GetUpperBound()]);
    // A single cell brings its sheet name along, which not every host accepts after the ':'.
    const int sheetMark = end.ReverseFind(L'!');
    return sheetMark < 0 || Cells().Parse(start + end) ? start + end : start + end.Mid(sheetMark + 1);
}

bool CChartData::GetDataFromCells(const CChartDataOwner& chart, bool seriesInRows)
{
    if (chart.HasLegend() && m_bShowLegend)
        m_bAutoLegend = TRUE;
    if (m_arrRanges.IsEmpty())
        AfxThrowInvalidArgException();

    const CHostCells cells = chart.Cells();
    const auto block = cells.Parse(DataAreaText());
    RemoveAllSeries();
    if (!block)
        return false;
    ReadBlock(cells, *block, seriesInRows, HeadersInCorner(cells, *block, seriesInRows, false),
              {.namesFromNumbers = true, .defaultNameId = IDS_SERIES});
    return true;
}

bool CChartData::ApplyDataArea(const CString& reference, bool seriesInRows)
{
    const CHostCells cells = Cells();
    const auto block = cells.Parse(reference);
    if (!block)
        return false;

    CChartData rebuilt(*this);
    rebuilt.RemoveAllSeries();
    rebuilt.ReadBlock(cells, *block, seriesInRows, HeadersInCorner(cells, *block, seriesInRows, true),
                      {.namesFromNumbers = false, .defaultNameId = IDS_SERIES_PAGE});
    if (rebuilt.IsEmpty())
        return false;
    *this = std::move(rebuilt);
    return true;
}

bool CChartData::TurnSeries(bool seriesInRows)
{
    const CHostCells cells = Cells();
    auto block = cells.Parse(DataAreaText());
    if (!block || !SeriesLieAlong(*this, *block))
        return false;

    // The names lie across the block and the labels along it, before its first cell; turned, they trade places.
    const BlockHeaders beside = HeadersBeside(cells, *block);
    const bool headerColumn = m_bSeriesInRows ? beside.nameCells : beside.labelLine;
    const bool headerRow = m_bSeriesInRows ? beside.labelLine : beside.nameCells;
    block->col1 -= headerColumn ? 1 : 0;
    block->row1 -= headerRow ? 1 : 0;
    const BlockHeaders turned{.labelLine = beside.nameCells,
                              .nameCells = beside.labelLine,
                              .labelsApart = beside.namesApart,
                              .namesApart = beside.labelsApart};

    CChartData rebuilt(*this);
    rebuilt.RemoveAllSeries();
    rebuilt.m_arrNameRefs.RemoveAll();
    if (!turned.labelLine && !turned.labelsApart)
    {
        rebuilt.m_arrCategories.RemoveAll();
        rebuilt.m_strCategoryRange.Empty();
    }
    rebuilt.ReadBlock(cells, *block, seriesInRows, turned,
                      {.namesFromNumbers = false, .defaultNameId = IDS_SERIES_PAGE});
    if (rebuilt.IsEmpty())
        return false;
    if (m_pChart && m_pChart->HasLegend() && m_bShowLegend)
        rebuilt.m_bAutoLegend = TRUE;
    *this = std::move(rebuilt);
    return true;
}

CChartData::BlockHeaders CChartData::HeadersInCorner(const CHostCells& cells, const CellRange& block, bool seriesInRows,
                                                     bool emptyBlockHasHeaders)
{
    const bool headers = CornerMarksHeaders(cells, block) && (emptyBlockHasHeaders || !cells.IsRangeEmpty(block));
    const bool oneLine = OrientedBlock(block, seriesInRows).LineCount() == 1;
    return {.labelLine = headers && !oneLine, .nameCells = headers, .nameIsValue = headers && oneLine};
}

CChartData::BlockHeaders CChartData::HeadersBeside(const CHostCells& cells, const CellRange& block) const
{
    const bool inRows = m_bSeriesInRows;
    const CellRange labels = inRows ? CellRange{block.col1, block.row1 - 1, block.col2, block.row1 - 1, block.sheet}
                                    : CellRange{block.col1 - 1, block.row1, block.col1 - 1, block.row2, block.sheet};
    bool names = !IsEmpty() && m_arrNameRefs.GetSize() >= SeriesCount();
    for (int series = 0; names && series < SeriesCount(); ++series)
    {
        const auto range = SeriesRange(series);
        const CellAddress cell = !range   ? CellAddress{}
                                 : inRows ? CellAddress{block.col1 - 1, range->row1, block.sheet}
                                          : CellAddress{range->col1, block.row1 - 1, block.sheet};
        names = range &&
                cells.Parse(m_arrNameRefs[series]) == CellRange{cell.col, cell.row, cell.col, cell.row, cell.sheet};
    }
    BlockHeaders headers{.labelLine = cells.Parse(m_strCategoryRange) == labels, .nameCells = names};
    if (!headers.labelLine)
        headers.labelsApart = LabelsApart(cells, block);
    if (!headers.nameCells)
        headers.namesApart = NamesApart(cells, block);
    return headers;
}

std::optional<CellRange> CChartData::LabelsApart(const CHostCells& cells, const CellRange& block) const
{
    const auto labels = cells.Parse(m_strCategoryRange);
    if (!labels || labels->sheet != block.sheet)
        return std::nullopt;
    const bool lies = m_bSeriesInRows ? labels->Rows() == 1 && labels->row1 < block.row1 &&
                                            labels->col1 == block.col1 && labels->col2 == block.col2
                                      : labels->Columns() == 1 && labels->col1 < block.col1 &&
                                            labels->row1 == block.row1 && labels->row2 == block.row2;
    return lies ? labels : std::nullopt;
}

std::optional<CellRange> CChartData::NamesApart(const CHostCells& cells, const CellRange& block) const
{
    if (IsEmpty() || m_arrNameRefs.GetSize() < SeriesCount())
        return std::nullopt;
    // One cell for each series, all in one column before the block (one row above it for series in columns).
    std::optional<int> across;
    for (int series = 0; series < SeriesCount(); ++series)
    {
        const auto range = SeriesRange(series);
        const auto name = cells.Parse(m_arrNameRefs[series]);
        if (!range || !name || name->CellCount() != 1 || name->sheet != block.sheet)
            return std::nullopt;
        const int at = m_bSeriesInRows ? name->col1 : name->row1;
        const bool beside = m_bSeriesInRows ? name->row1 == range->row1 && at < block.col1
                                            : name->col1 == range->col1 && at < block.row1;
        if (!beside || (across && *across != at))
            return std::nullopt;
        across = at;
    }
    return m_bSeriesInRows ? CellRange{*across, block.row1, *across, block.row2, block.sheet}
                           : CellRange{block.col1, *across, block.col2, *across, block.sheet};
}

/// Fills data that has no series from a block of cells.
void CChartData::ReadBlock(const CHostCells& cells, const CellRange& block, bool seriesInRows,
                           const BlockHeaders& headers, const BlockRules& rules)
{
    const OrientedBlock lines(block, seriesInRows);
    const auto withoutName = [&](int line) { return headers.nameCells ? lines.Body(line) : lines.Line(line); };

    if (headers.labelLine)
    {
        m_strCategoryRange = cells.RangeText(withoutName(0));
        m_arrCategories = ReadHeaderLabels(cells, withoutName(0));
    }
    else if (headers.labelsApart)
    {
        m_strCategoryRange = cells.RangeText(*headers.labelsApart);
        m_arrCategories = ReadHeaderLabels(cells, *headers.labelsApart);
    }
    else if (!headers.nameIsValue) // a header block of one line leaves the labels as they are
    {
        while (m_arrCategories.GetSize() < withoutName(0).CellCount())
            m_arrCategories.Add(NumberLabel(m_arrCategories.GetSize()));
    }
    if (headers.nameCells || headers.namesApart)
        m_arrNameRefs.RemoveAll();

    const auto nameLastSeries = [&](const CellAddress& cell) {
        const CellContent content = cells.Read(cell);
        CString name = rules.namesFromNumbers ? content.AsName() : content.text;
        if (name.Trim().IsEmpty())
            name.Format(L"%s%d", LoadText(rules.defaultNameId), SeriesCount());
        SetSeriesName(SeriesCount() - 1, name);
        m_arrNameRefs.Add(cells.CellText(cell));
    };

    for (int n = headers.labelLine ? 1 : 0; n < lines.LineCount(); ++n)
    {
        const CellRange range = headers.nameIsValue ? lines.Line(n) : withoutName(n);
        if (cells.CountPlotted(range) == 0)
            continue;
        AppendSeries(std::make_unique<CValueArray>(cells.ReadNumbers(range)));
        m_arrRanges.Add(cells.RangeText(range));
        if (headers.nameCells)
            nameLastSeries(lines.Line(n).Cell(0));
        else if (headers.namesApart)
            nameLastSeries(headers.namesApart->Cell(headers.labelLine ? n - 1 : n));
    }

    UpdateBaseFontHeights();
    m_axisX.nDivisions = IsEmpty() ? 0 : GetValueCount(0);
    m_bSeriesInRows = seriesInRows;
}

void CChartData::ReloadFromCells()
{
    GetSeriesNamesFromCells();
    GetValuesFromCells();
    GetCategoriesFromCells();
}

void CChartData::GetSeriesNamesFromCells()
{
    const CHostCells cells = Cells();
    for (int series = 0; series < std::min(SeriesCount(), m_arrNameRefs.GetSize()); ++series)
    {
        if (const auto range = cells.Parse(m_arrNameRefs[series]))
            SetSeriesName(series, cells.ReadName(*range).value_or(CString()));
    }
}

void CChartData::GetValuesFromCells()
{
    const CHostCells cells = Cells();
    for (int series = 0; series < SeriesCount(); ++series)
    {
        const auto range = SeriesRange(series);
        if (!range)
            continue;
        const CValueArray numbers = cells.ReadNumbers(*range);
        if (numbers.GetSize() > GetValueCount(series))
        {
            Values(series).SetSize(numbers.GetSize());
            SyncSeriesProperty(series);
        }
        std::ranges::copy(numbers, Values(series).begin());
    }
}

void CChartData::GetCategoriesFromCells()
{
    const CHostCells cells = Cells();
    if (const auto range = cells.Parse(m_strCategoryRange))
    {
        for (int n = 0; n < range->CellCount(); ++n)
            m_arrCategories.SetAtGrow(n, cells.Read(range->Cell(n)).text);
    }
}
