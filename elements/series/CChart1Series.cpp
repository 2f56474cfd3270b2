/*
 * Draws a series as runs of line segments with markers on top, and finds the marker or segment
 * under the mouse. Drawing and hit testing both walk JoinedPoints, so they agree on which points
 * each segment connects. The stored points are relative to the chart's origin, which is added only
 * for drawing.
 */
#include "elements/series/CChart1Series.h"

#include "core/chart/CChart.h"
#include "dialogs/format/CSeriesFormatDlg.h"
#include "elements/frame/CChartFrame.h"
#include "elements/series/PatternDialog.h"
#include "elements/series/Polyline.h"

#include <algorithm>
#include <optional>
#include <ranges>

namespace
{

/// How far above or below the line a click still hits it.
constexpr int kLineReach = 5;

} // namespace

void CChart1Series::DrawSeries(CChartDC& dc)
{
    if (!Frame().m_bMarkersOnly && Record().pattern.nLineMode != MODE_NONE && !m_points.empty())
        DrawLine(dc);
    // A lone value has no line to show it, so it shows its marker also where lines have none.
    if (!Frame().m_bNoMarkers || std::ranges::count_if(std::views::iota(0, GetPointCount()),
                                                       [this](int index) { return IsPlotted(index); }) == 1)
        DrawMarkers(dc);
}

void CChart1Series::DrawLine(CChartDC& dc) const
{
    // A segment takes the pen of the point that it ends at; those of one pen go to GDI together.
    const CPoint origin = Frame().GetChartOrigin();
    const std::vector<int> joined = JoinedPoints();
    std::vector<CPoint> run;
    run.reserve(joined.size());
    std::optional<Stroke> runStroke;
    const auto drawRun = [&] {
        dc.UsePen(runStroke);
        dc.Lines(run);
    };
    for (const int index : joined)
    {
        const CPoint at = m_points[index] + origin;
        if (!run.empty())
        {
            const std::optional<Stroke> stroke =
                LineStroke(PatternInForce(index, &tagPATTERNPROPERTY::nLineMode), AutomaticPointColor(index));
            // A run of one point has no segment and no pen yet, so it is never flushed. If B and C
            // are red and D is blue, reaching D draws A-B-C in red and keeps C, where the blue
            // segment starts.
            if (run.size() > 1 && stroke != runStroke)
            {
                drawRun();
                run.erase(run.begin(), run.end() - 1);
            }
            runStroke = stroke;
        }
        run.push_back(at);
    }
    if (run.size() > 1)
        drawRun();
}

void CChart1Series::DrawMarkers(CChartDC& dc)
{
    for (int index = 0; index < GetPointCount(); ++index)
    {
        if (IsPlotted(index))
            GetPoint(index).Draw(dc);
    }
}

bool CChart1Series::HitTestBody(CPoint point) const
{
    return PointAtPos(point) != kNone || HitTestLine(point) != kNone;
}

int CChart1Series::HitTestLine(CPoint point) const
{
    const std::vector<int> joined = JoinedPoints();
    std::vector<CPoint> corners;
    corners.reserve(joined.size());
    for (const int index : joined)
        corners.push_back(m_points[index]);

    // The reach is measured straight up and down, so 5 pixels off still hits and 6 do not, however
    // steep the segment.
    const std::optional<Crossing> crossing = InterpolateY(corners, point.x);
    const bool hit = crossing && Layout().plot.PtInRect(point) && std::abs(point.y - crossing->y) <= kLineReach;
    // The crossing counts within the joined points, not the series: if 0, 2 and 3 are joined, a
    // hit with left 0 returns point 2, whose segment starts at 0.
    return hit ? joined[crossing->left + 1] : kNone;
}

CString CChart1Series::GetTipText(CPoint point)
{
    if (PointAtPos(point) != kNone)
        return CChartSeries::GetTipText(point);
    const int segment = HitTestLine(point);
    return segment == kNone ? CString() : PointName(segment);
}

std::optional<tagPATTERNPROPERTY> CChart1Series::AskPattern(const tagPATTERNPROPERTY& current, UINT captionId,
                                                            COLORREF automatic) const
{
    return RunPatternDialog<CSeriesFormatDlg>(Chart().m_pWnd, current, captionId, automatic);
}
