/*
 * Makes a legend of the points of one series, where the base class has an entry for each series.
 * It replaces the steps that count, measure, name and format entries, and leaves layout, drawing
 * and selection to the base class. Names come from the categories, while fonts and patterns come
 * from the points' records.
 */
#include "elements/legend/CChartPieLegend.h"

#include "core/chart/CChart.h"
#include "core/model/Numeric.h"

#include <algorithm>

namespace
{

/// The room that an entry keeps for its symbol, as a share of the chart's width.
constexpr double kSymbolRoomRatio = 0.06;

} // namespace

// The base constructor runs before m_nSeries is set and uses its own versions of the virtual
// methods, so it measures series, not points.
CChartPieLegend::CChartPieLegend(CChart& chart, int series) : CChartLegend(chart), m_nSeries(series) {}

// Checks nothing: the series must exist and the index must be below EntryCount.
tagPOINTPROPERTY& CChartPieLegend::Point(int index) const
{
    return Data().m_arrSeries[m_nSeries].points[index];
}

int CChartPieLegend::EntryCount() const
{
    const CChartData& data = Data();
    // The series may have been removed since; the legend then counts as empty and is not drawn.
    if (m_nSeries >= data.SeriesCount())
        return 0;
    // The host may have added values to its array, which have no records until it says so.
    return std::min(data.GetValueCount(m_nSeries), data.m_arrSeries[m_nSeries].points.GetSize());
}

// Independent of the font, so shrinking the text does not narrow it: a chart 410 wide gives 24.
int CChartPieLegend::SymbolRoom(int /*textHeight*/) const
{
    return Truncate(kSymbolRoomRatio * Data().m_rcChart.Width());
}

LegendSizes CChartPieLegend::MeasureEntries(const TextScale& scale, int limit) const
{
    const int count = std::min(EntryCount(), limit);
    if (count <= 0)
        return {};

    const std::vector<bool> plotted = Data().PlottedPoints(m_nSeries);
    const CSize symbolRoom(SymbolRoom(0), 0);

    LegendSizes sizes;
    sizes.entries.reserve(count);
    for (int index = 0; index < count; ++index)
    {
        const LOGFONTW font = scale.Apply(Point(index).font.lf);
        // A point that is not plotted gets a zero size instead of being skipped, so that indexes
        // still match the points.
        sizes.Add(plotted[index] ? TextExtent(font, SliceName(index)) + symbolRoom : CSize());
    }
    return sizes;
}

CString CChartPieLegend::SliceName(int index) const
{
    const CStringArray& categories = Data().m_arrCategories;
    return categories.IsValidIndex(index) ? categories[index] : NewSeriesName(index);
}

tagFONTPROPERTY CChartPieLegend::EntryText(int index) const
{
    tagFONTPROPERTY text = Point(index).font;
    text.strText = SliceName(index);
    return text;
}

const tagPATTERNPROPERTY& CChartPieLegend::EntryPattern(int index) const
{
    return Point(index).pattern;
}

// Limits the spread of the legend's font and colour to this one series and its points. The span is
// empty once the series is gone.
std::span<tagSERIESPROPERTY> CChartPieLegend::CoveredSeries() const
{
    const std::span<tagSERIESPROPERTY> all = CChartLegend::CoveredSeries();
    return m_nSeries < std::ssize(all) ? all.subspan(m_nSeries, 1) : all.first(0);
}

void CChartPieLegend::SetEntryText(int index, const tagFONTPROPERTY& text, int baseHeight)
{
    Point(index).font = text;
    Point(index).nBaseHeight = baseHeight;
}

void CChartPieLegend::SetEntryPattern(int index, const tagPATTERNPROPERTY& pattern)
{
    Point(index).pattern = pattern;
    // Here the point keeps the chosen fill mode and its marker follows it, whereas the base class
    // sets the fill of points to automatic.
    Point(index).pattern.nMarkerMode = pattern.nFillMode;
}
