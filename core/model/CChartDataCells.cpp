// Building a chart's series from the host's cells, and reading them again.
#include "core/model/CChartData.h"

#include "core/model/SeriesBlock.h"
#include "resources/ResourceIds.h"

#include <algorithm>

/// The details in which a block that the host names is read differently from one that the user enters.
struct CChartData::BlockRules
{
    bool namesFromNumbers; ///< A number in a name cell is written out by us, not taken as the host shows it.
    UINT defaultNameId;
};

namespace
{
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

// Gives one label for each cell, so that labels and values keep the same index. A blank cell is
// numbered by its place: "Q1", "", "Q3" become "Q1", "2", "Q3".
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

/// The part of a reference before its ':'; all of a single cell.
CString FirstCorner(const CString& reference)
{
    const int colon = reference.Find(L':');
    return colon < 0 ? reference : reference.Left(colon);
}

/// The part of a reference after its ':'; all of a single cell.
CString LastCorner(const CString& reference)
{
    // Without a ':' Find gives -1, so Mid starts at 0 and the whole text is returned.
    return reference.Mid(reference.Find(L':') + 1);
}
} // namespace

CHostCells CChartData::Cells() const
{
    return m_pChart ? m_pChart->Cells() : CHostCells();
}

std::optional<CellRange> CChartData::SeriesRange(int series) const
{
    // There may be fewer texts than series, so the index is tested against the texts.
    return series < m_arrRanges.GetSize() ? Cells().Parse(m_arrRanges[series]) : std::nullopt;
}

// Without a range that is a single row or column, every value counts as plotted.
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
    // Only the first and the last text are used; those between them add nothing. "Sheet1!B2:B5"
    // and "Sheet1!D2:D5" give "Sheet1!B2:D5".
    if (m_arrRanges.GetSize() <= 1)
        return m_arrRanges.IsEmpty() ? CString() : m_arrRanges[0];

    const CString start = FirstCorner(m_arrRanges[0]) + L':';
    const CString end = LastCorner(m_arrRanges[m_arrRanges.GetUpperBound()]);
    // A single cell brings its sheet name along, which not every host accepts after the ':'.
    const int sheetMark = end.ReverseFind(L'!');
    // For the single cells "Sheet1!B2" and "Sheet1!D2" the joined text is "Sheet1!B2:Sheet1!D2".
    // If the host cannot parse that, "Sheet1!B2:D2" is returned.
    return sheetMark < 0 || Cells().Parse(start + end) ? start + end : start + end.Mid(sheetMark + 1);
}

bool CChartData::GetDataFromCells(const CHostCells& cells, bool seriesInRows)
{
    // Raised before anything has changed.
    if (m_arrRanges.IsEmpty())
        AfxThrowInvalidArgException();

    // The block must be parsed before the series go, because its reference is put together from
    // their range texts.
    const auto block = cells.Parse(DataAreaText());
    RemoveAllSeries();
    if (!block)
        return false;
    ReadBlock(cells, *block, seriesInRows, HeadersInCorner(cells, *block, seriesInRows, false),
              {.namesFromNumbers = true, .defaultNameId = IDS_SERIES});
    // This says only that the block was parsed. A block without a plotted line also ends here,
    // with no series.
    return true;
}

bool CChartData::ApplyDataArea(const CString& reference, bool seriesInRows)
{
    const CHostCells cells = Cells();
    const auto block = cells.Parse(reference);
    if (!block)
        return false;

    // The block is read into a copy, which replaces this data only once it has a series. Every
    // failure therefore leaves the chart as it was.
    CChartData rebuilt(*this);
    rebuilt.RemoveAllSeries();
    rebuilt.ReadBlock(cells, *block, seriesInRows, HeadersInCorner(cells, *block, seriesInRows, true),
                      {.namesFromNumbers = false, .defaultNameId = IDS_SERIES_PAGE});
    if (rebuilt.IsEmpty())
        return false;
    *this = std::move(rebuilt);
    return true;
}

SeriesCells CChartData::CellsOfSeries(const CHostCells& cells, const CellRange& block) const
{
    SeriesCells seen;
    seen.block = block;
    seen.inRows = m_bSeriesInRows != FALSE;
    seen.labels = cells.Parse(m_strCategoryRange);
    for (int series = 0; series < SeriesCount(); ++series)
        seen.series.push_back(SeriesRange(series));
    // Names are handed on for all series or for none: with three series and two references the
    // list stays empty.
    if (m_arrNameRefs.GetSize() >= SeriesCount())
    {
        for (int series = 0; series < SeriesCount(); ++series)
            seen.names.push_back(cells.Parse(m_arrNameRefs[series]));
    }
    return seen;
}

bool CChartData::TurnSeries(bool seriesInRows)
{
    const CHostCells cells = Cells();
    const auto block = cells.Parse(DataAreaText());
    // Each series needs its own range text. DataAreaText ends at the last text, so one without a
    // series could stretch the block beyond the series.
    if (!block || IsEmpty() || m_arrRanges.GetSize() != SeriesCount())
        return false;
    const auto turned = TurnBlock(CellsOfSeries(cells, *block));
    if (!turned)
        return false;

    CChartData rebuilt(*this);
    rebuilt.RemoveAllSeries();
    // ReadBlock clears the name references only when the headers bring new ones. With default
    // names, the old ones would stay and point at cells that name no series of the turned block.
    rebuilt.m_arrNameRefs.RemoveAll();
    // For numbered labels ReadBlock only fills up the list. The old labels, which belonged to the
    // other direction, would otherwise be kept in front.
    if (turned->headers.labels == BlockHeaders::Labels::Numbered)
    {
        rebuilt.m_arrCategories.RemoveAll();
        rebuilt.m_strCategoryRange.Empty();
    }
    rebuilt.ReadBlock(cells, turned->block, seriesInRows, turned->headers,
                      {.namesFromNumbers = false, .defaultNameId = IDS_SERIES_PAGE});
    if (rebuilt.IsEmpty())
        return false;
    *this = std::move(rebuilt);
    return true;
}

BlockHeaders CChartData::HeadersInCorner(const CHostCells& cells, const CellRange& block, bool seriesInRows,
                                         bool emptyBlockHasHeaders)
{
    // A wholly empty block has an empty corner too and would pass for one with headers, so the
    // caller decides that case.
    const bool headers = CornerMarksHeaders(cells, block) && (emptyBlockHasHeaders || !cells.IsRangeEmpty(block));
    if (!headers)
        return {};
    // A single line cannot be both the labels and the series. It stays a series with all its cells
    // as values, its first cell also gives the name, and the category labels are left alone.
    if (OrientedBlock(block, seriesInRows).LineCount() == 1)
        return {.labels = BlockHeaders::Labels::Kept, .names = BlockHeaders::Names::FirstValues};
    // With series in rows, A1:D4 gives the labels B1:D1, the names A2 to A4 and the values B2:D2
    // to B4:D4.
    return {.labels = BlockHeaders::Labels::FirstLine, .names = BlockHeaders::Names::FirstCells};
}

/// Fills data that has no series from a block of cells.
void CChartData::ReadBlock(const CHostCells& cells, const CellRange& block, bool seriesInRows,
                           const BlockHeaders& headers, const BlockRules& rules)
{
    using Labels = BlockHeaders::Labels;
    using Names = BlockHeaders::Names;
    const OrientedBlock lines(block, seriesInRows);
    // A line's values: all its cells, less a first cell that holds its name and no value.
    const auto values = [&](int line) {
        return headers.names == Names::FirstCells ? lines.Body(line) : lines.Line(line);
    };

    switch (headers.labels)
    {
    case Labels::FirstLine:
        // Going through values(0) leaves out the corner when the first cells hold names, so that
        // the labels line up with the values.
        m_strCategoryRange = cells.RangeText(values(0));
        m_arrCategories = ReadHeaderLabels(cells, values(0));
        break;
    case Labels::Apart:
        m_strCategoryRange = cells.RangeText(headers.labelsApart);
        m_arrCategories = ReadHeaderLabels(cells, headers.labelsApart);
        break;
    case Labels::Numbered:
        // Labels already there are kept: two labels and four values add "3" and "4".
        while (m_arrCategories.GetSize() < values(0).CellCount())
            m_arrCategories.Add(NumberLabel(m_arrCategories.GetSize()));
        break;
    case Labels::Kept:
        break;
    }
    if (headers.names != Names::Default)
        m_arrNameRefs.RemoveAll();

    // Must run after AppendSeries, since it names the last series.
    const auto nameLastSeries = [&](const CellAddress& cell) {
        const CellContent content = cells.Read(cell);
        CString name = rules.namesFromNumbers ? content.AsName() : content.text;
        // Trim changes the name itself, so the stored name has no outer blanks. The series is
        // already counted here, so default numbers start at 1.
        if (name.Trim().IsEmpty())
            name.Format(L"%s%d", LoadText(rules.defaultNameId), SeriesCount());
        SetSeriesName(SeriesCount() - 1, name);
        m_arrNameRefs.Add(cells.CellText(cell));
    };

    const int firstSeries = headers.labels == Labels::FirstLine ? 1 : 0;
    for (int n = firstSeries; n < lines.LineCount(); ++n)
    {
        const CellRange range = values(n);
        // A line without plotted cells makes no series and adds no range text or name reference,
        // which keeps their indexes equal.
        if (cells.CountPlotted(range) == 0)
            continue;
        AppendSeries(std::make_unique<CValueArray>(cells.ReadNumbers(range)));
        m_arrRanges.Add(cells.RangeText(range));
        if (headers.names == Names::FirstCells || headers.names == Names::FirstValues)
            nameLastSeries(lines.Line(n).Cell(0));
        else if (headers.names == Names::Apart)
            nameLastSeries(headers.namesApart.Cell(n - firstSeries));
    }

    // Comes after the loop, because the new series and their points need base heights too; the
    // next rescale computes their fonts from these.
    UpdateBaseFontHeights();
    m_axisX.nDivisions = IsEmpty() ? 0 : GetValueCount(0);
    m_bSeriesInRows = seriesInRows;
}

// Keeps the set of series as it is; only ReadBlock builds new ones.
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
        // A reference that parses but yields no name empties the series' name; one that does not
        // parse leaves it.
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
        // The array must grow before the copy, which writes every number read: six numbers for an
        // array of four would run past its end. SyncSeriesProperty then supplies the records for
        // the added values.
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
        // The list grows as needed, and labels beyond the range stay. Texts are stored as read,
        // without the trimming and numbering of ReadHeaderLabels.
        for (int n = 0; n < range->CellCount(); ++n)
            m_arrCategories.SetAtGrow(n, cells.Read(range->Cell(n)).text);
    }
}
