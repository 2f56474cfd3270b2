#include "elements/series/CSeriesDrag.h"

#include "classlib/gdi/CSaveDCGuard.h"
#include "classlib/window/CCaptureLoop.h"
#include "core/chart/CChart.h"
#include "core/model/Numeric.h"
#include "elements/frame/CChartFrame.h"
#include "elements/series/CChartSeries.h"
#include "elements/series/CDragToolTip.h"

#include <utility>

namespace
{

/// Where the tip opens, relative to the mouse.
constexpr CRect kTipRect(10, 10, 50, 30);

} // namespace

double RoundForCell(double value, double decimalScale)
{
    const double rounded = decimalScale > 0 ? std::trunc(decimalScale * value + kRoundingBias) / decimalScale : value;
    if (rounded == 0)
        return 0; // not -0, which a host would show with its sign
    return std::isfinite(rounded) ? rounded : value;
}

CSeriesDrag::CSeriesDrag(CChartSeries& series, int index) : m_series(series), m_nIndex(index) {}

void CSeriesDrag::DragPoint(CPoint press)
{
    const CWnd* window = m_series.Chart().m_pWnd;
    if (window && m_series.Chart().ClaimDrag() && TrackMouse(*window, press) != press && HasValue())
        ApplyDrag();
}

CPoint CSeriesDrag::TrackMouse(const CWnd& window, CPoint press)
{
    CCaptureLoop loop(window);
    CDragToolTip tip;
    CPoint position = press;
    bool moved = false;
    bool cancelled = false;
    for (MSG message; loop.Next(message);)
    {
        // As in moving a chart, Esc gives the drag up. The ghost and the tip go at once, but the drag keeps the mouse
        // until the release, which would otherwise reach the series as a click and change what is selected.
        if (message.message == WM_KEYDOWN && message.wParam == VK_ESCAPE && !cancelled)
        {
            cancelled = true;
            if (std::exchange(moved, false))
                EraseDragFeedback();
            if (tip.GetSafeHwnd())
                tip.DestroyWindow();
            // Also what the ghost left where the drag began.
            m_series.Chart().InvalidateWindow();
            continue;
        }
        if (message.message != WM_MOUSEMOVE && message.message != WM_LBUTTONUP)
        {
            DispatchMessageW(&message);
            continue;
        }
        if (cancelled)
        {
            if (message.message == WM_LBUTTONUP)
                break;
            continue;
        }

        // Windows reports moves that go nowhere, as when the capture is taken.
        const CPoint next = Constrain(press, CPoint(message.lParam) - m_series.Frame().GetChartOrigin());
        if (next != position)
        {
            DrawDragFeedback(std::exchange(position, next), next);
            ShowDragTip(tip, next);
            moved = true;
        }
        if (message.message == WM_LBUTTONUP)
        {
            if (!moved)
                DispatchMessageW(&message);
            break;
        }
    }
    if (moved)
        EraseDragFeedback();
    return loop.MetQuit() || cancelled ? press : position;
}

void CSeriesDrag::DrawDragFeedback(CPoint from, CPoint to)
{
    ToggleGhost();
    MoveGhost(from, to);
    ToggleGhost();
}

bool CSeriesDrag::HasValue() const
{
    return m_series.IsInChart() && m_nIndex < m_series.Data().GetValueCount(m_series.GetIndex());
}

void CSeriesDrag::ToggleGhost() const
{
    CClientDC dc = m_series.Frame().GetWindowDC();
    const CSaveDCGuard state(dc);
    dc.SetROP2(R2_XORPEN);
    dc.SelectStockObject(NULL_BRUSH);
    DrawGhost(dc, m_series.Frame().GetChartOrigin());
}

void CSeriesDrag::ShowDragTip(CDragToolTip& tip, CPoint point) const
{
    const CString text = HasValue() ? TipText() : CString();
    if (text.IsEmpty())
        return;

    if (!tip.GetSafeHwnd())
    {
        CPoint onScreen = point + m_series.Frame().GetChartOrigin();
        m_series.Chart().m_pWnd->ClientToScreen(&onScreen);
        tip.Create(WS_POPUP | WS_VISIBLE, kTipRect + onScreen, &m_series);
    }
    tip.ShowText(text);
}

void CSeriesDrag::WriteBackPoint(double value, std::optional<double> decimalScale) const
{
    const PointValue point[] = {{m_nIndex, value}};
    WriteBack(point, decimalScale);
}

void CSeriesDrag::WriteBack(std::span<const PointValue> values, std::optional<double> decimalScale) const
{
    CChartData& data = m_series.Data();
    const int series = m_series.GetIndex();
    const std::vector<bool> plotted = data.PlottedPoints(series);
    std::vector<PointValue> accepted;
    for (const PointValue& point : values)
    {
        if (!plotted[point.index] || !std::isfinite(point.value))
            continue;
        data.Values(series)[point.index] = point.value;
        data.m_bModified = true;
        accepted.push_back(point);
    }

    // The host may do anything while it takes a value, so the data is not touched from here on.
    const std::optional<CellRange> range = data.SeriesRange(series);
    const CHostCells cells = data.Cells();
    const double scale = decimalScale.value_or(data.GetDecimalScale());
    if (range)
    {
        for (const PointValue& point : accepted)
            cells.Write(*range, point.index, RoundForCell(point.value, scale));
    }
    m_series.Chart().m_requests.reload = true; // to show what the host has made of the values
}
