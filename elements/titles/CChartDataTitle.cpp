#include "elements/titles/CChartDataTitle.h"

#include "core/chart/CChart.h"
#include "elements/HandlePoints.h"
#include "elements/series/CChartSeries.h"
#include "elements/titles/TitleLayout.h"
#include "elements/titles/TitleTexts.h"
#include "resources/ResourceIds.h"

#include <algorithm>
#include <cstdint>

CChartDataTitle::CChartDataTitle(CChartSeries& series, int pointIndex)
    : CChartTitle(series.Chart(), IDS_FORMAT_DATA_LABEL, kSmallHandle), m_series(series), m_nPoint(pointIndex)
{
}

CChartDataTitle::~CChartDataTitle()
{
    EndEdit();
}

tagPOINTPROPERTY* CChartDataTitle::FindPoint() const
{
    return m_series.FindPointRecord(m_nPoint);
}

tagTITLEPROPERTY* CChartDataTitle::FindRecord() const
{
    tagPOINTPROPERTY* point = FindPoint();
    return point ? &point->label : nullptr;
}

void CChartDataTitle::Update(CPoint anchor, double value, double share)
{
    tagPOINTPROPERTY* point = FindPoint();
    if (!point)
        return;

    m_ptAnchor = anchor;
    if (point->nLabelKind != LABEL_CUSTOM && GetState() != TITLE_STATE_EDITING)
        point->label.SetText(BuildLabelText(point->nLabelKind, m_nPoint, value, share));
    PlaceDefault();
    SyncTracker();
}

void CChartDataTitle::PlaceDefault()
{
    tagPOINTPROPERTY* point = FindPoint();
    if (!point)
        return;

    tagTITLEPROPERTY& label = point->label;
    const CSize text = TextExtent(label);
    const CRect atAnchor = DataLabelRect(IsVertical(label.lf) ? CSize(text.cy, text.cx) : text, m_ptAnchor);
    label.rect = m_series.PlaceDataLabel(m_nPoint, atAnchor + point->ptLabelOffset);
    // Where the user put a label, it stays. Otherwise it keeps a blank from the category labels, so that side by side
    // the two do not read as one text, and it stays inside the plot.
    if (!point->bLabelMoved && point->ptLabelOffset == CPoint())
        label.rect = m_series.IntoPlot(
            m_series.ClearOfCategoryLabels(m_nPoint, label.rect, Chart().MeasureText(label.lf, L" ").cx));
    Chart().ClampElementRect(&label.rect);
}

bool CChartDataTitle::Contains(CPoint point) const
{
    const tagTITLEPROPERTY* label = FindRecord();
    return label && label->bShow && !m_bCrowdedOut && label->rect.PtInRect(point);
}

CPoint CChartDataTitle::NearestHandlePoint(CPoint to) const
{
    const tagTITLEPROPERTY* label = FindRecord();
    if (!label)
        return to;

    return std::ranges::min(GetHandlePoints(label->rect), {}, [to](CPoint handle) {
        const std::int64_t dx = handle.x - to.x;
        const std::int64_t dy = handle.y - to.y;
        return dx * dx + dy * dy;
    });
}

void CChartDataTitle::DrawLeaderLine(CChartDC& dc) const
{
    const tagPOINTPROPERTY& point = *FindPoint();
    if (!point.bLabelMoved)
        return;

    const CPoint handle = NearestHandlePoint(m_ptAnchor);
    if (m_series.NeedsLeaderLine(m_nPoint, point.label.rect, handle))
    {
        dc.UsePen(Stroke{});
        dc.Line(m_ptAnchor + Chart().m_ptOrigin, handle + Chart().m_ptOrigin);
    }
}

void CChartDataTitle::OnMoved(CPoint shift)
{
    tagPOINTPROPERTY& point = *FindPoint();
    point.ptLabelOffset += shift;
    point.bLabelMoved = TRUE;
}

void CChartDataTitle::OnTextEdited()
{
    FindPoint()->nLabelKind = LABEL_CUSTOM;
}

void CChartDataTitle::Hide()
{
    if (tagPOINTPROPERTY* point = FindPoint())
        point->nLabelKind = LABEL_NONE;
    CChartTitle::Hide();
}

CRect CChartDataTitle::Refit(const tagTITLEPROPERTY& /*record*/, const CRect& old, CSize size) const
{
    return {old.TopLeft(), size};
}
