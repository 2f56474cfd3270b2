/*
 * Holds a plot's elements in one list and runs their recalculation and painting. Series form the
 * tail of that list, so their positions are counted back from its end, and nothing else may be
 * added once a series is in. A draw first matches the series to the data, then settles both axes,
 * then paints in passes over the whole list. Stacks and category labels are worked out once and
 * shared by the elements through the frame.
 */
#include "elements/frame/CChartFrame.h"

#include "core/chart/CChart.h"
#include "elements/axes/CChartXAxis.h"
#include "elements/axes/CChartXGrid.h"
#include "elements/axes/CChartYAxis.h"
#include "elements/axes/CChartYGrid.h"
#include "elements/frame/CChartOutFrame.h"
#include "elements/series/CChartSeries.h"

template <class Element, class Owner>
Element& CChartFrame::Add(Owner& owner)
{
    auto element = std::make_unique<Element>(owner);
    // The element stays at its address when its pointer moves into the list, so this reference
    // outlives the move and the list's growth.
    Element& added = *element;
    m_elements.Add(std::move(element));
    return added;
}

// The percent flag counts only along with the stacked one.
CChartFrame::CChartFrame(CChart& chart)
    : CChartElement(chart), m_dwType(chart.GetChartType()), m_bHorizontal(m_dwType & CHART_TYPE_HORIZONTAL),
      m_bStacked(m_dwType & CHART_TYPE_STACKED), m_bPercent(m_bStacked && (m_dwType & CHART_TYPE_PERCENT)),
      m_bMarkersOnly(m_dwType & CHART_TYPE_MARKERONLY), m_bNoMarkers(m_dwType & CHART_TYPE_NOMARKER),
      m_bColumnType(m_dwType & CHART_TYPE_COLUMN)
{
    InitLayout();
    InitReferenceSize();
    // First in the list, so that it is drawn beneath all the others.
    m_pPlotArea = &Add<CChartOutFrame>(*this);
}

CChartFrame::~CChartFrame() = default;

void CChartFrame::AddCategoryAxis()
{
    m_pCategoryAxis = &Add<CChartXAxis>(*this);
    Add<CChartXGrid>(*m_pCategoryAxis);
}

void CChartFrame::AddValueAxis()
{
    m_pValueAxis = &Add<CChartYAxis>(*this);
    Add<CChartYGrid>(*m_pValueAxis);
}

void CChartFrame::AddSeries()
{
    m_elements.Add(CreateSeries(m_nSeriesCount));
    ++m_nSeriesCount;
}

void CChartFrame::SyncSeries()
{
    DropSurplusSeries();
    while (m_nSeriesCount < Data().SeriesCount())
        AddSeries();
}

void CChartFrame::DropSurplusSeries()
{
    // Taken from the end, so that no remaining series needs a new index.
    while (m_nSeriesCount > Data().SeriesCount())
        RemoveSeries(m_nSeriesCount - 1);
}

void CChartFrame::RemoveSeries(int nSeries)
{
    if (!GetSeries(nSeries))
        return;
    // With 8 elements and 3 series the first series is at 5, so series 1 is at 6. Taking it out
    // must lower the list and the count together: 7 - 2 is still 5.
    const int position = FirstSeriesPosition() + nSeries;
    std::unique_ptr<CChartFrameElement> removed = std::move(m_elements[position]);
    m_elements.RemoveAt(position);
    --m_nSeriesCount;
    if (m_stacks)
        m_stacks->DropSeries(nSeries);
    for (int later = nSeries; later < m_nSeriesCount; ++later)
        GetSeries(later)->SetIndex(later);
    Chart().Retire(std::move(removed));
}

int CChartFrame::GetSeriesCount() const
{
    return m_nSeriesCount;
}

int CChartFrame::FirstSeriesPosition() const
{
    return m_elements.GetSize() - m_nSeriesCount;
}

CChartSeries* CChartFrame::GetSeries(int nSeries) const
{
    if (nSeries < 0 || nSeries >= m_nSeriesCount)
        return nullptr;
    // The cast holds because the tail contains nothing but series.
    return static_cast<CChartSeries*>(m_elements[FirstSeriesPosition() + nSeries].get());
}

std::vector<CChartFrameElement*> CChartFrame::Elements() const
{
    std::vector<CChartFrameElement*> elements;
    for (const auto& element : m_elements)
        elements.push_back(element.get());
    return elements;
}

void CChartFrame::DrawElements()
{
    if (Data().IsEmpty())
        return;
    SyncSeries();

    // Everything is settled before anything is painted, so that axes and series agree on one scale. That scale is
    // damped; an axis that is shown takes two steps a draw towards its final one.
    m_pCategoryAxis->Recalc();
    m_pValueAxis->Recalc();
    if (m_pValueAxis->IsVisible())
        m_pValueAxis->Recalc();
    PaintElements();
}

void CChartFrame::PaintElements()
{
    // Once for all: each series would otherwise sum the ones below it, and each label all the series.
    m_stacks.emplace(Data(), GetStackRule(), m_nSeriesCount);
    // Made again at the first request, from the scale just settled.
    m_categoryLabels.reset();
    // The data labels claim their room as they are drawn, for this paint alone.
    m_takenLabels.emplace(Data().m_rcChart);
    const struct EndOfPaint
    {
        // The destructor also runs when an element throws, so no claimed boxes outlast the paint.
        CChartFrame& frame;
        ~EndOfPaint() { frame.m_takenLabels.reset(); }
    } endOfPaint{*this};
    // Each pass ends before the next begins, so trackers and titles lie over every series, not
    // just their own.
    for (const auto& element : m_elements)
        element->Draw();
    for (const auto& element : m_elements)
        element->DrawOverSeries();
    for (const auto& element : m_elements)
        element->DrawTracker();
    for (const auto& element : m_elements)
        element->DrawTitles();
}

StackRule CChartFrame::GetStackRule() const
{
    return {.stacked = m_bStacked, .percent = m_bPercent, .signsApart = m_bColumnType};
}

const ChartStacks& CChartFrame::Stacks() const
{
    // Serves requests before the first paint; each paint then replaces the result.
    if (!m_stacks)
        m_stacks.emplace(Data(), GetStackRule(), m_nSeriesCount);
    return *m_stacks;
}

const CategoryLabels& CChartFrame::GetCategoryLabels()
{
    if (!m_categoryLabels)
    {
        // Stays empty, and is not sought again before the next paint, where there is no category
        // axis.
        CategoryLabels& labels = m_categoryLabels.emplace();
        if (m_pCategoryAxis)
        {
            const CRect strip = m_pCategoryAxis->GetAxisRect();
            labels = {m_pCategoryAxis->LabelBoxes(), m_bHorizontal ? strip.right : strip.top, m_bHorizontal};
        }
    }
    return *m_categoryLabels;
}

bool CChartFrame::TakeDataLabelRoom(const CRect& box, int gap, bool mustStand)
{
    // Outside a paint nothing is recorded and every label gets its room.
    if (!m_takenLabels)
        return true;
    TakenLabelBoxes& taken = *m_takenLabels;
    // A label that must stand is recorded even over others, so later ones still avoid it. The gap
    // counts in the test alone, not in the box recorded.
    if (!mustStand && taken.Covers(box + CRect(gap, 0, gap, 0)))
        return false;
    taken.Take(box);
    return true;
}

CChartData& CChartFrame::Data() const
{
    return Chart().Data();
}

CPoint CChartFrame::GetChartOrigin() const
{
    return Chart().m_ptOrigin;
}

CChartDC* CChartFrame::GetChartDC() const
{
    return &Chart().m_dc;
}

CClientDC CChartFrame::GetWindowDC() const
{
    return CClientDC(Chart().m_pWnd);
}
