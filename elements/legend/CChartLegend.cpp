#include "elements/legend/CChartLegend.h"

#include "core/chart/CChart.h"
#include "core/model/Numeric.h"
#include "core/model/Palette.h"

namespace
{

constexpr int kHandleSize = 7;

// The room that an entry keeps for its symbol, as a multiple of the text's height.
constexpr double kLineSampleRoom = 2.75;
constexpr double kSquareRoom = 1.25;

/// The box is painted this much wider than it is stored.
constexpr int kRightPadding = 3;

/// Measured in place of an empty text, so that its entry has a height.
constexpr std::wstring_view kStandInText = L"123";

} // namespace

CChartLegend::CChartLegend(CChart& chart) : m_chart(chart), m_tracker(chart, kHandleSize)
{
    m_sizes = CChartLegend::MeasureEntries();
    PlaceDefault();
    SyncTracker();
}

CChartData& CChartLegend::Data() const
{
    return m_chart.Data();
}

int CChartLegend::EntryCount() const
{
    return Data().SeriesCount();
}

tagFONTPROPERTY CChartLegend::EntryText(int index) const
{
    return Data().m_arrSeries[index].font;
}

const tagPATTERNPROPERTY& CChartLegend::EntryPattern(int index) const
{
    return Data().m_arrSeries[index].pattern;
}

bool CChartLegend::ShowsLineSamples() const
{
    return (Data().m_dwType & CHART_TYPE_LINE) != 0;
}

CSize CChartLegend::TextExtent(const LOGFONTW& font, const CString& text) const
{
    return m_chart.MeasureText(font, text.IsEmpty() ? kStandInText : text.View());
}

LegendSizes CChartLegend::MeasureEntries() const
{
    const double symbolRoom = ShowsLineSamples() ? kLineSampleRoom : kSquareRoom;
    LegendSizes sizes;
    for (const tagSERIESPROPERTY& series : Data().m_arrSeries)
    {
        const CSize text = TextExtent(series.font.lf, series.font.strText);
        sizes.Add(CSize(text.cx + Truncate(symbolRoom * text.cy), text.cy));
    }
    return sizes;
}

void CChartLegend::PlaceDefault()
{
    CChartData& data = Data();
    if (!data.m_rcLegend.IsRectEmpty() || data.m_bLoaded)
        return;

    data.m_rcLegend = DefaultLegendBox(m_sizes, data.m_rcChart, m_chart.GetMargin());
    SyncTracker();
}

void CChartLegend::SyncTracker()
{
    m_tracker.m_rect = Data().m_rcLegend + m_chart.m_ptOrigin;
}

void CChartLegend::AutoSize()
{
    m_sizes = MeasureEntries();
    if (Data().m_bAutoLegend && !Data().m_bLoaded)
        FitBoxToEntries();
    LayoutEntries();
}

void CChartLegend::FitBoxToEntries()
{
    PlaceDefault(); // The data may have been replaced by some that was never drawn.
    CChartData& data = Data();
    data.m_rcLegend = SingleColumnBox(data.m_rcLegend, m_sizes, data.m_rcChart.Size());
    m_chart.ClampElementRect(&data.m_rcLegend);
}

void CChartLegend::LayoutEntries()
{
    CChartData& data = Data();
    CRect bounds = data.m_rcChart;
    bounds.DeflateRect(1, 1);
    data.m_rcLegend.NormalizeRect();
    data.m_rcLegend = ClampRectInto(data.m_rcLegend, bounds);
    SyncTracker();
    m_entryRects = LayOutEntries(m_sizes, data.m_rcLegend);
}

CRect CChartLegend::SymbolRectOf(int index) const
{
    return SymbolRect(m_entryRects[index], m_sizes.entries[index].cy, ShowsLineSamples());
}

void CChartLegend::RemoveEntry(int index)
{
    Select(LEGEND_SEL_NONE);
    if (index < 0 || index >= std::ssize(m_entryRects))
        return;

    m_entryRects.erase(m_entryRects.begin() + index);
    m_sizes.entries.erase(m_sizes.entries.begin() + index);
}

void CChartLegend::Draw()
{
    if (!Data().m_bShowLegend || EntryCount() == 0)
        return;

    AutoSize();

    CChartDC& dc = m_chart.m_dc;
    CRect box = Data().m_rcLegend;
    m_chart.ClampElementRect(&box);
    box.right += kRightPadding;
    dc.DrawBox(box + m_chart.m_ptOrigin, Data().m_patLegend);
    if (m_selection == LEGEND_SEL_BOX)
        m_tracker.Draw(&dc);

    for (int index = 0; index < m_sizes.Count(); ++index)
        DrawEntry(dc, index);
}

void CChartLegend::DrawEntry(CChartDC& dc, int index) const
{
    const CRect symbol = SymbolRectOf(index);
    CRect insideChart = symbol;
    m_chart.ClampElementRect(&insideChart);
    if (symbol.IsRectEmpty() || insideChart != symbol)
        return;

    const CLegendItem item(m_entryRects[index] + m_chart.m_ptOrigin, symbol + m_chart.m_ptOrigin);
    item.Draw(dc, Data().m_dwType, EntryText(index), EntryPattern(index), AutomaticColor(index));
    if (index == m_nSelectedEntry && m_chart.ShowsHandles())
        item.DrawHandles(dc, m_selection);
}
