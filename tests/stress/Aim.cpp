/*
 * Chooses where in the window the next mouse action goes. Aim picks a chart and lets a Marksman
 * either take a fresh part of it or follow up the previous point. The Marksman works in the
 * chart's own coordinates, and its two public methods add the chart's top left corner to give
 * window coordinates. The chart data is only read, and all chance comes from the Dice passed in,
 * so the order of the draws decides what a seed plays.
 */
#include "tests/stress/Aim.h"

#include <algorithm>

namespace
{
constexpr CRect kWindow(CPoint(), TestHost::kSize);

/// The index of the data point of a selected chart at a place in the window, or -1.
int PointAt(const TestHost& host, CPoint place)
{
    int point = -1;
    int series = 0;
    int chart = 0;
    GetPointSeries(0, place.x, place.y, host.sheet, host.doc, &point, &series, &chart);
    return point;
}

/// Aims at the parts of one chart, in that chart's own coordinates.
class Marksman
{
public:
    // The chart must exist, because its data handle is dereferenced at once. Aim returns early
    // when the sheet has no charts.
    Marksman(const TestHost& host, int chart, Dice& dice)
        : m_host(host), m_data(*GetDataHandle(chart, host.sheet, host.doc)), m_rect(host.ChartRect(chart)), m_dice(dice)
    {
    }

    CPoint AnyPart()
    {
        // A part listed more often is hit more often: of 13 entries, three are data points, and
        // the title, legend and margin have two each.
        const auto part =
            m_dice.Pick({&Marksman::DataPoint, &Marksman::DataPoint, &Marksman::DataPoint, &Marksman::Handle,
                         &Marksman::Title, &Marksman::Label, &Marksman::Legend, &Marksman::Legend, &Marksman::Title,
                         &Marksman::Margin, &Marksman::Axis, &Marksman::Plot, &Marksman::Margin});
        return (this->*part)() + m_rect.TopLeft();
    }

    /// From a slice to the handle that resizes it; otherwise the same place.
    CPoint Onward(CPoint previous)
    {
        // The hit test takes window coordinates, which is what the previous point has. A miss
        // gives -1, which the index check has to turn away before the slice is read. Even on a
        // slice, half of the calls stay where they are.
        const int slice = PointAt(m_host, previous);
        if (m_data.m_dwType != CHART_TYPE_PIE || !m_data.m_arrPieItems.IsValidIndex(slice) || m_dice.OneIn(2))
            return previous;
        return m_dice.Near(m_data.m_arrPieItems[slice].ptEnd, 4) + m_rect.TopLeft();
    }

private:
    CPoint Plot() { return m_dice.PointIn(m_data.m_rcLayout); }
    CPoint Legend() { return m_dice.PointIn(m_data.m_rcLegend); }
    CPoint Margin() { return CPoint(m_dice.Between(0, 8), m_dice.Below(m_rect.Height())); }

    CPoint DataPoint()
    {
        // Points are tried at random until the hit test finds data under one. In an empty or
        // sparse chart none may be found, so after 300 tries any place in the layout will do.
        constexpr int kProbes = 300;
        for (int probe = 0; probe < kProbes; ++probe)
        {
            const CPoint candidate = Plot();
            if (PointAt(m_host, candidate + m_rect.TopLeft()) >= 0)
                return candidate;
        }
        return Plot();
    }

    CPoint Handle()
    {
        // Three x and three y positions make the corners, the middles of the edges and the centre.
        // The result is up to 3 pixels off in each direction, so that near misses are played too.
        const CRect r = m_dice.Pick({m_data.m_rcChart, m_data.m_rcPlot, m_data.m_rcPie, m_data.m_rcLegend});
        const int x = m_dice.Pick({r.left, r.CenterPoint().x, r.right});
        return m_dice.Near(CPoint(x, m_dice.Pick({r.top, r.CenterPoint().y, r.bottom})), 3);
    }

    CPoint Title()
    {
        const tagTITLEPROPERTY* title =
            m_dice.Pick({&m_data.m_title, &m_data.m_axisX.title, &m_data.m_axisY.title, &m_data.m_axisY.unitTitle});
        // A title that is not laid out has an empty rectangle, and the chart title's place stands
        // in for it.
        return m_dice.PointIn(title->rect.IsRectEmpty() ? m_data.m_title.rect : title->rect);
    }

    CPoint Label()
    {
        std::vector<CRect> labels;
        for (const tagSERIESPROPERTY& series : m_data.m_arrSeries)
        {
            for (const tagPOINTPROPERTY& point : series.points)
            {
                if (point.nLabelKind != LABEL_NONE)
                    labels.push_back(point.label.rect);
            }
        }
        // Without labels there is nothing to pick from, and PickFrom would read the first element
        // of an empty vector.
        return labels.empty() ? Title() : m_dice.PointIn(m_dice.PickFrom(labels));
    }

    /// The edges of the plot area hold the axes and the outermost gridlines.
    CPoint Axis()
    {
        const CRect& plot = m_data.m_rcPlot;
        const CPoint inside = m_dice.PointIn(plot);
        return m_dice.Near(m_dice.Pick({CPoint(plot.left, inside.y), CPoint(plot.right, inside.y),
                                        CPoint(inside.x, plot.top), CPoint(inside.x, plot.bottom)}),
                           1);
    }

    const TestHost& m_host;
    const CChartData& m_data;
    CRect m_rect;
    Dice& m_dice;
};
} // namespace

const CChartData* TopChartData(const TestHost& host)
{
    return GetDataHandle(GetCurChart(host.sheet, host.doc), host.sheet, host.doc);
}

CPoint Aim(const TestHost& host, Dice& dice, CPoint previous)
{
    // One call in 30 ignores the charts, so that bare window is hit as well.
    if (host.ChartCount() == 0 || dice.OneIn(30))
        return dice.PointIn(kWindow);
    const int chart = dice.OneIn(6) ? dice.Below(host.ChartCount()) : GetCurChart(host.sheet, host.doc);
    Marksman marksman(host, chart, dice);
    // Two calls in three stay with the previous point, unless it leads on to a slice's handle.
    const CPoint point = dice.OneIn(3) ? marksman.AnyPart() : marksman.Onward(previous);
    // Parts may lie outside the window, where a click would miss it; such a point is replaced by a
    // random one inside.
    return kWindow.PtInRect(point) ? point : dice.PointIn(kWindow);
}
