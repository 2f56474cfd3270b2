#include "core/chart/CChart.h"

#include "core/model/Numeric.h"
#include "core/model/Rectangles.h"
#include "elements/axes/CChartXAxis.h"
#include "elements/frame/CChartFrame.h"
#include "elements/frame/CLimitRectTracker.h"
#include "elements/legend/CChartLegend.h"
#include "elements/titles/CChartTitle.h"

namespace
{

constexpr double kAspectRatio = 1.5;
constexpr double kMarginRatio = 0.03;
constexpr double kClampInsetRatio = 0.01;
constexpr int kChartHandleSize = 6;
/// A share of a length: one part in so many, in whole pixels.
struct OnePartIn
{
    int parts;

    constexpr int Of(int length) const { return length / parts; }
};

/// However large its texts, the plot keeps at least this share of the chart's width and height.
constexpr OnePartIn kLeastPlotShare{4};

// The legend takes at most a third of the chart's width, and no more than leaves the plot half of it; but it keeps a
// sixth, which shows the start of its names, however little room the other texts leave.
constexpr OnePartIn kWidestLegendShare{3};
constexpr OnePartIn kLeastPlotShareBesideLegend{2};
constexpr OnePartIn kLeastLegendShare{6};

/// The default size where there is room for it, and otherwise half of the side that is short.
CSize SensibleSize(CSize room)
{
    const CSize standard = kDefaultChartSize;
    if (room.cx > standard.cx && room.cy > standard.cy)
        return standard;
    const CSize half(room.cx / 2, room.cy / 2);
    if (room.cx > room.cy * kAspectRatio)
        return {Truncate(half.cy * kAspectRatio), half.cy};
    return {half.cx, Truncate(half.cx / kAspectRatio)};
}

/// Moves the span from low to high between two bounds. One that does not fit loses what sticks out, and keeps the
/// rest of its place; one that lies wholly outside them as well fills them.
void ClampSpan(LONG& low, LONG& high, LONG lowBound, LONG highBound)
{
    const LONG length = high - low;
    if (length < highBound - lowBound)
    {
        low = std::min(std::max(low, lowBound), highBound - length);
        high = low + length;
    }
    else if (low >= highBound || high <= lowBound)
    {
        low = lowBound;
        high = highBound;
    }
    else
    {
        low = std::max(low, lowBound);
        high = std::min(high, highBound);
    }
}

/// Widens the span from low to high to at least `least`, within bounds that hold it, by taking room from the texts
/// before and after it: the one that asks for less keeps all of its room where that is no more than half of what is
/// left, so that one text too large for the chart does not squeeze out the others.
void KeepSpan(LONG& low, LONG& high, LONG lowBound, LONG highBound, LONG least)
{
    if (high - low >= least)
        return;
    const LONG room = std::max<LONG>(highBound - lowBound - least, 0);
    const LONG before = std::max<LONG>(low - lowBound, 0);
    const LONG after = std::max<LONG>(highBound - high, 0);
    const LONG given = before <= after ? std::min(before, room / 2) : room - std::min(after, room / 2);
    low = lowBound + given;
    high = low + least;
}

/// The room that a title takes at the chart's edge, with the margin that parts it from the plot.
CSize RoomFor(const tagTITLEPROPERTY& title, int margin)
{
    if (!title.Shows())
        return {};
    return {title.rect.Width() + margin, title.rect.Height() + margin};
}

} // namespace

void CChart::InitRect(int left, int top, int right, int bottom)
{
    if (!m_pWnd || !m_pData)
        return;
    if (m_pData->m_rcChart.IsRectNull())
    {
        CRect area(CPoint(), kDefaultChartSize);
        if (m_pWnd->m_hWnd)
        {
            ::GetClientRect(m_pWnd->m_hWnd, area);
            if (area.IsRectEmpty())
                area.SetRect(left, top, right, bottom);
        }
        SetDefaultRect(area.left, area.top, area.right, area.bottom);
    }
    if (!m_pTracker)
        InitTracker();
}

void CChart::SetDefaultRect(int left, int top, int right, int bottom)
{
    const CRect area = LimitRect({left, top, right, bottom});
    const CSize size = SensibleSize(area.Size());
    CChartData& data = Data();
    m_ptOrigin = area.CenterPoint() - CSize(size.cx / 2, size.cy / 2);
    data.m_ptOrg = m_ptOrigin;
    data.m_rcChart = CRect(CPoint(), size);
    data.m_sizeRef = size;
}

void CChart::InitTracker()
{
    const CRect& rect = Data().m_rcChart;
    CreateTracker(rect.left, rect.top, rect.right, rect.bottom);
}

void CChart::CreateTracker(int left, int top, int right, int bottom)
{
    m_pTracker = std::make_unique<CLimitRectTracker>(*this, kChartHandleSize, Data().m_sizeMin, m_rectLimit);
    m_pTracker->m_rect = CRect(left, top, right, bottom) + m_ptOrigin;
}

void CChart::ApplyTrackerRect()
{
    CChartData& data = Data();
    const CRect target = m_rectTrack.value_or(m_pTracker->m_rect);
    m_ptOrigin = target.TopLeft();
    if (data.m_ptOrg != m_ptOrigin)
    {
        data.m_ptOrg = m_ptOrigin;
        data.m_bModified = true;
    }

    CRect rect = target - m_ptOrigin;
    rect.NormalizeRect();
    if (rect != data.m_rcChart && IsLargeEnough(rect.Size()))
    {
        data.ScaleToHostRect(rect, IsPie());
        data.m_bModified = true;
        // A chart that has not been drawn yet builds its frame from the data.
        if (m_pFrame)
        {
            m_pFrame->UpdatePlotRect();
            m_pFrame->UpdateReferenceSize(false);
        }
    }
    // A size that the chart cannot take is given up, or it would count as a change at every draw.
    if (!IsTracking())
        m_pTracker->m_rect = WindowRect();
    SyncElementTrackers();
}

void CChart::TakeHostPlace()
{
    if (!AwaitsHostPlace())
        return;
    ApplyTrackerRect();
    m_hostPlace.awaited = false;
}

bool CChart::AwaitsHostPlace() const
{
    const CChartData* data = m_pData;
    return m_hostPlace.awaited && m_pTracker && data && m_pTracker->m_rect != data->m_rcChart + data->m_ptOrg;
}

void CChart::ApplyStoredRects()
{
    m_ptOrigin = Data().m_ptOrg;
    if (m_stage != ChartStage::Drawn)
        m_stage = ChartStage::Restored;
    if (m_pTracker)
    {
        m_pTracker->m_rect = WindowRect();
        m_pTracker->m_rectLimit = m_rectLimit;
    }
    SyncElementTrackers();
}

void CChart::SyncElementTrackers()
{
    if (m_pFrame)
        m_pFrame->SyncRects();
    if (m_pTitle)
        m_pTitle->SyncTracker();
    if (m_pLegend)
        m_pLegend->SyncTracker();
}

void CChart::Layout()
{
    CChartData& data = Data();
    if (data.m_rcChart.IsRectEmpty() || !data.m_bAutoLayout || IsPreview() || IsEditingTitle())
        return;

    // A title takes the room of its text as the draw will size it, not that of its last draw, so that one draw settles
    // the layout.
    if (m_pTitle)
        m_pTitle->FitToText();
    m_pFrame->FitTitlesToText();

    const CSize insets = m_pFrame->PlotInsets();
    // Below the plot the category labels keep enough of their room to be read, whatever the titles ask.
    const CChartXAxis* categories = m_pFrame->CategoryAxis();
    const CRect layout = LayoutArea(insets + CSize(0, categories ? categories->LeastRoomBelowPlot() : 0));
    // The plot keeps its insets at the right and the top; its axis places its other edges.
    CRect plot = FollowEdges(data.m_rcPlot, data.m_rcLayout, layout);
    plot.right = layout.right - insets.cx;
    plot.top = layout.top + insets.cy;
    data.m_rcPlot = Uncrossed(plot);
    data.m_rcLayout = layout;

    if (IsPie() && data.m_rcPie != layout)
    {
        data.MovePie(data.m_rcPie, layout);
        data.m_rcPie = layout;
        m_pFrame->SetPlotRect({}, PlotRect::Layout); // the frame cuts a new square from it
    }
    m_pFrame->InitReferenceSize();
}

/// What the legend and the titles leave of the chart, with room for a plot of the least size inside these insets.
CRect CChart::LayoutArea(CSize plotInsets)
{
    const CChartData& data = Data();
    const int margin = GetMargin();
    int legendWidth = 0;
    if (IsLegendShown())
    {
        m_pLegend->AutoSize();
        legendWidth = data.m_rcLegend.Width();
    }

    const bool bar = IsHorizontalBar();
    const tagTITLEPROPERTY& leftTitle = (bar ? data.m_axisX : data.m_axisY).title;
    const tagTITLEPROPERTY& bottomTitle = (bar ? data.m_axisY : data.m_axisX).title;

    CRect area = data.m_rcChart;
    area.DeflateRect(margin, margin);
    const CRect inner = area;
    area.DeflateRect(RoomFor(leftTitle, margin).cx, RoomFor(data.m_title, margin).cy, margin + legendWidth,
                     RoomFor(bottomTitle, margin).cy);
    // Texts too large for the chart give up some of their room rather than leave the plot less than its least.
    const CSize least = LeastPlotSize() + plotInsets;
    KeepSpan(area.left, area.right, inner.left, inner.right, std::clamp<LONG>(least.cx, 0, std::max(inner.Width(), 0)));
    KeepSpan(area.top, area.bottom, inner.top, inner.bottom,
             std::clamp<LONG>(least.cy, 0, std::max(inner.Height(), 0)));
    return area;
}

int CChart::GetMargin()
{
    m_nMargin = Truncate(Data().m_rcChart.Height() * kMarginRatio);
    return m_nMargin;
}

CSize CChart::LeastPlotSize() const
{
    const CSize chart = Data().m_rcChart.Size();
    return {kLeastPlotShare.Of(chart.cx), kLeastPlotShare.Of(chart.cy)};
}

int CChart::LegendRoom()
{
    const CChartData& data = Data();
    const int width = data.m_rcChart.Width();
    const int margin = GetMargin();
    const tagTITLEPROPERTY& leftTitle = (IsHorizontalBar() ? data.m_axisX : data.m_axisY).title;
    // Beside the plot and the legend: the margins, the title at the left, and the plot's labels.
    const int beside = 3 * margin + RoomFor(leftTitle, margin).cx + (m_pFrame ? m_pFrame->RoomBesidePlot() : 0);
    const int leftForLegend = width - kLeastPlotShareBesideLegend.Of(width) - beside;
    return std::clamp(leftForLegend, kLeastLegendShare.Of(width), kWidestLegendShare.Of(width));
}

CRect CChart::TitleRoom(TitlePlace place)
{
    const CChartData& data = Data();
    const CRect& layout = data.m_rcLayout;
    // Previews draw the layout that they keep, which was not made for their titles.
    if (m_mode != ChartMode::Live || !data.m_bAutoLayout || layout.IsRectEmpty())
        return {};

    const CRect bounds = ElementBounds();
    const tagTITLEPROPERTY& bottomTitle = (IsHorizontalBar() ? data.m_axisY : data.m_axisX).title;
    CRect room = bounds;
    switch (place)
    {
    case TitlePlace::AbovePlot:
        room.bottom = layout.top;
        break;
    case TitlePlace::LeftOfPlot:
        // Beside the plot, between the chart's title and the title below the plot, where they are shown.
        room.right = layout.left;
        if (data.m_title.Shows())
            room.top = layout.top;
        if (bottomTitle.Shows())
            room.bottom = layout.bottom;
        break;
    case TitlePlace::BelowPlot:
        room.top = layout.bottom;
        break;
    }
    // Left of a legend beside the plot that reaches into the room.
    if (const CRect& legend = data.m_rcLegend;
        IsLegendShown() && !(legend & room).IsRectEmpty() && legend.left > layout.left)
        room.right = std::min(room.right, legend.left);
    return room & bounds;
}

CRect CChart::ElementBounds() const
{
    CRect bounds = Data().m_rcChart;
    const int inset = Truncate(bounds.Width() * kClampInsetRatio);
    bounds.DeflateRect(inset, inset);
    return bounds;
}

void CChart::ClampElementRect(CRect* rect) const
{
    const CRect bounds = ElementBounds();
    ClampSpan(rect->left, rect->right, bounds.left, bounds.right);
    ClampSpan(rect->top, rect->bottom, bounds.top, bounds.bottom);
}

CRect CChart::WindowRect() const
{
    return m_pData ? m_pData->m_rcChart + m_ptOrigin : CRect();
}
