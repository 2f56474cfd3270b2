// Making fonts, rectangles and offsets follow the size of the chart.
#include "core/model/CChartData.h"

#include "core/model/Numeric.h"

#include <algorithm>
#include <cstdlib>

namespace
{
int ShorterSide(const CRect& rect)
{
    return std::min(rect.Width(), rect.Height());
}

/// Calls visit(font, base height) for the labels and both titles of an axis.
template <class Visit>
void ForEachAxisFont(tagAXISPROPERTY& axis, Visit visit)
{
    visit(axis.lf, axis.nBaseHeight);
    visit(axis.title.lf, axis.title.nBaseHeight);
    visit(axis.unitTitle.lf, axis.unitTitle.nBaseHeight);
}

/// The same for every text but those of the value axis and the series names, which have rules of their own.
template <class Visit>
void ForEachCommonFont(CChartData& data, Visit visit)
{
    visit(data.m_lfChart, data.m_nChartBaseHeight);
    visit(data.m_lfLegend, data.m_nLegendBaseHeight);
    visit(data.m_title.lf, data.m_title.nBaseHeight);
    ForEachAxisFont(data.m_axisX, visit);
    for (tagSERIESPROPERTY& series : data.m_arrSeries)
    {
        for (tagPOINTPROPERTY& point : series.points)
        {
            visit(point.font.lf, point.nBaseHeight);
            visit(point.label.lf, point.label.nBaseHeight);
        }
    }
}

void ScaleFonts(CChartData& data, double factor)
{
    const auto scale = [factor](LOGFONTW& font, int baseHeight) {
        font.lfHeight = LimitFontHeight(Round(factor * baseHeight));
    };
    ForEachCommonFont(data, scale);
    ForEachAxisFont(data.m_axisY, scale);
    for (tagSERIESPROPERTY& series : data.m_arrSeries)
        scale(series.font.lf, series.nBaseHeight);
}

/// Data that has never had series has no base heights yet: its fonts are at the reference size, and are their own.
void TakeMissingBaseHeights(CChartData& data)
{
    const auto take = [&data](const LOGFONTW& font, int& baseHeight) {
        if (baseHeight == 0)
            baseHeight = data.Normalize(font.lfHeight);
    };
    ForEachCommonFont(data, take);
    ForEachAxisFont(data.m_axisY, take);
}

void ScaleLabelOffsets(CChartData& data, double sx, double sy)
{
    for (tagSERIESPROPERTY& series : data.m_arrSeries)
    {
        for (tagPOINTPROPERTY& point : series.points)
            point.ScaleLabelOffset(sx, sy);
    }
}

/// Where a point comes to lie when its anchor moves and its distance from the anchor is scaled.
CPoint Follow(CPoint point, CPoint oldAnchor, CPoint newAnchor, double factor)
{
    return CPoint(LimitCoordinate(newAnchor.x + RoundAway(factor * (point.x - oldAnchor.x))),
                  LimitCoordinate(newAnchor.y + RoundAway(factor * (point.y - oldAnchor.y))));
}
} // namespace

double CChartData::GetMinScale() const
{
    return std::min(Ratio(m_rcChart.Width(), m_sizeRef.cx), Ratio(m_rcChart.Height(), m_sizeRef.cy));
}

int CChartData::Normalize(int height) const
{
    return m_rcChart.Size() == m_sizeRef ? height : ScaleFontHeight(height);
}

int CChartData::ScaleFontHeight(int height) const
{
    if (m_sizeRef.cx <= 0 || m_sizeRef.cy <= 0)
        return height;
    const double factor = std::max(Ratio(m_sizeRef.cx, m_rcChart.Width()), Ratio(m_sizeRef.cy, m_rcChart.Height()));
    return Round(height * factor, kCoarseRoundingBias);
}

void CChartData::ScaleRect(RECT& rect, int x0, int y0, double sx, double sy) const
{
    // Corner and size are rounded apart, so that a rectangle keeps its size wherever it lies.
    const CRect old = rect;
    rect.left = LimitCoordinate(x0 + Round(sx * (old.left - m_rcChart.left)));
    rect.top = LimitCoordinate(y0 + Round(sy * (old.top - m_rcChart.top)));
    rect.right = LimitCoordinate(rect.left + Round(sx * old.Width()));
    rect.bottom = LimitCoordinate(rect.top + Round(sy * old.Height()));
}

void CChartData::ScaleAxisTitles(CPoint corner, double sx, double sy)
{
    for (tagAXISPROPERTY* axis : {&m_axisX, &m_axisY})
    {
        ScaleRect(axis->title.rect, corner.x, corner.y, sx, sy);
        ScaleRect(axis->unitTitle.rect, corner.x, corner.y, sx, sy);
    }
    // What the user has moved a title by follows only along its axis.
    for (CPoint* offset : {&m_axisX.ptTitleOffset, &m_axisX.ptUnitOffset})
        offset->x = Truncate(offset->x * sx);
    for (CPoint* offset : {&m_axisY.ptTitleOffset, &m_axisY.ptUnitOffset})
        offset->y = Truncate(offset->y * sy);
}

void CChartData::ScaleToRect(CRect chart, bool pie)
{
    if (!IsEmpty())
        ScaleToHostRect(chart, pie);
}

void CChartData::ScaleToHostRect(CRect chart, bool pie)
{
    if (IsEmpty())
        TakeMissingBaseHeights(*this);
    m_dScaleX = Ratio(chart.Width(), m_sizeRef.cx);
    m_dScaleY = Ratio(chart.Height(), m_sizeRef.cy);
    ScaleFonts(*this, std::min(m_dScaleX, m_dScaleY));

    // Geometry has no reference size: it goes from the old chart size to the new.
    const double sx = Ratio(chart.Width(), m_rcChart.Width());
    const double sy = Ratio(chart.Height(), m_rcChart.Height());
    ScaleLabelOffsets(*this, sx, sy);
    ScaleAxisTitles(chart.TopLeft(), sx, sy);
    for (CRect* rect : {&m_rcPlot, &m_rcLayout, &m_rcLegend, &m_title.rect})
        ScaleRect(*rect, chart.left, chart.top, sx, sy);
    if (pie)
        ScalePie(chart.left, chart.top, sx, sy);
    else
        ScaleRect(m_rcPie, chart.left, chart.top, sx, sy);
    m_rcChart = chart;
}

void CChartData::KeepChineseLegible(int least)
{
    const auto raise = [least](LOGFONTW& font, int /*baseHeight*/) {
        const bool chinese = font.lfCharSet == GB2312_CHARSET || font.lfCharSet == CHINESEBIG5_CHARSET;
        if (chinese && font.lfHeight != 0 && std::abs(font.lfHeight) < least)
            font.lfHeight = font.lfHeight < 0 ? -least : least;
    };
    ForEachCommonFont(*this, raise);
    ForEachAxisFont(m_axisY, raise);
    for (tagSERIESPROPERTY& series : m_arrSeries)
        raise(series.font.lf, series.nBaseHeight);
}

void CChartData::UpdateBaseFontHeights()
{
    const auto update = [this](const LOGFONTW& font, int& baseHeight) { baseHeight = Normalize(font.lfHeight); };
    ForEachCommonFont(*this, update);
    if (m_bValueAxis)
        ForEachAxisFont(m_axisY, update);
    // A series' name is an entry of the legend, and goes back to the legend's height.
    for (tagSERIESPROPERTY& series : m_arrSeries)
        update(m_lfLegend, series.nBaseHeight);
}

void CChartData::MovePie(const CRect& from, const CRect& to)
{
    const double factor = Ratio(ShorterSide(to), ShorterSide(from));
    for (tagPieItem& slice : m_arrPieItems)
    {
        const CPoint center = Follow(slice.ptCenter, from.CenterPoint(), to.CenterPoint(), factor);
        slice.ptStart = Follow(slice.ptStart, slice.ptCenter, center, factor);
        slice.ptEnd = Follow(slice.ptEnd, slice.ptCenter, center, factor);
        slice.ptCenter = center;
    }
}

void CChartData::ScalePie(int x0, int y0, double sx, double sy)
{
    const CRect old = m_rcPie;
    ScaleRect(m_rcPie, x0, y0, sx, sy);
    MovePie(old, m_rcPie);
}
