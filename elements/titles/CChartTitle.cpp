#include "elements/titles/CChartTitle.h"

#include "core/chart/CChart.h"
#include "elements/titles/CInPlaceEdit.h"
#include "elements/titles/TitleLayout.h"
#include "resources/ResourceIds.h"

CChartTitle::CChartTitle(CChart& chart) : CChartTitle(chart, IDS_FORMAT_CHART_TITLE, kLargeHandle)
{
    CChartTitle::PlaceDefault();
    SyncTracker();
}

CChartTitle::CChartTitle(CChart& chart, UINT nameId, int handleSize)
    : m_chart(chart), m_nNameId(nameId), m_tracker(chart, handleSize)
{
    // The tracker is consulted and drawn only while the title is selected.
    m_tracker.ShowHandles(true);
}

CChartTitle::~CChartTitle()
{
    EndEdit();
}

tagTITLEPROPERTY* CChartTitle::FindRecord() const
{
    return m_chart.m_pData ? &m_chart.m_pData->m_title : nullptr;
}

bool CChartTitle::IsShown() const
{
    const tagTITLEPROPERTY* record = FindRecord();
    return record && record->bShow;
}

TitleState CChartTitle::GetState() const
{
    if (m_pEditor)
        return TITLE_STATE_EDITING;
    return m_bSelected ? TITLE_STATE_SELECTED : TITLE_STATE_NONE;
}

CSize CChartTitle::TextExtent(const tagTITLEPROPERTY& record) const
{
    return m_chart.MeasureText(record.lf, record.szText);
}

void CChartTitle::PlaceDefault()
{
    tagTITLEPROPERTY* record = FindRecord();
    if (!record || !record->rect.IsRectEmpty())
        return;

    const CRect& chart = m_chart.Data().m_rcChart;
    const int margin = m_chart.GetMargin();
    const CSize text = TextExtent(*record);
    record->rect = IsVertical(record->lf) ? VerticalTitleRect(text, chart.left + margin, chart.CenterPoint().y)
                                          : HorizontalTitleRect(text, chart.CenterPoint().x, chart.top + margin);
    SyncTracker();
}

CRect CChartTitle::GetRect() const
{
    const tagTITLEPROPERTY* record = FindRecord();
    return record ? record->rect + m_chart.m_ptOrigin : CRect();
}

void CChartTitle::SyncTracker()
{
    m_tracker.m_rect = GetRect();
}

void CChartTitle::RemeasureFromTracker(tagTITLEPROPERTY& record)
{
    const CRect horizontal(m_tracker.m_rect.TopLeft(), TextExtent(record));
    m_tracker.m_rect = IsVertical(record.lf) ? Turned(horizontal) : horizontal;
    record.rect = m_tracker.m_rect - m_chart.m_ptOrigin;
}

void CChartTitle::FitToText()
{
    tagTITLEPROPERTY* record = FindRecord();
    if (record && record->bShow && record->HasText() && !m_pEditor)
        RemeasureFromTracker(*record);
}

void CChartTitle::Draw()
{
    tagTITLEPROPERTY* record = FindRecord();
    if (!record || !record->bShow || !record->HasText() || m_pEditor)
        return;

    RemeasureFromTracker(*record);

    CChartDC& dc = m_chart.m_dc;
    const CRect& box = m_tracker.m_rect;
    dc.DrawBox(box, record->pattern);
    dc.UseFont(record->lf, record->crColor);
    if (record->lf.lfEscapement == 0)
        dc.Text(box.TopLeft(), record->szText);
    else if (IsVertical(record->lf))
        dc.Text(CPoint(box.left, box.bottom), record->szText);

    if (m_bSelected)
        m_tracker.Draw(&dc);
    DrawLeaderLine(dc);
}
