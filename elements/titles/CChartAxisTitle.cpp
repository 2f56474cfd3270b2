#include "elements/titles/CChartAxisTitle.h"

#include "core/chart/CChart.h"
#include "elements/axes/CChartAxis.h"
#include "elements/frame/CChartFrame.h"
#include "elements/titles/TitleLayout.h"
#include "resources/ResourceIds.h"

CChartAxisTitle::CChartAxisTitle(CChartAxis& axis) : CChartAxisTitle(axis, IDS_FORMAT_AXIS_TITLE, kLargeHandle)
{
    ApplyEscapementRule(axis.GetAxisProperty().title);
    CChartAxisTitle::PlaceDefault();
    SyncTracker();
}

CChartAxisTitle::CChartAxisTitle(CChartAxis& axis, UINT nameId, int handleSize)
    : CChartTitle(axis.Chart(), nameId, handleSize), m_bValueAxis(axis.GetAxisKind() == AxisKind::Value),
      m_bBarChart(axis.Frame().m_bHorizontal && axis.Frame().m_bColumnType)
{
}

CChartAxisTitle::~CChartAxisTitle()
{
    EndEdit();
}

tagAXISPROPERTY* CChartAxisTitle::FindAxisRecord() const
{
    CChartData* data = Chart().m_pData;
    if (!data)
        return nullptr;
    return m_bValueAxis ? &data->m_axisY : &data->m_axisX;
}

tagTITLEPROPERTY* CChartAxisTitle::FindRecord() const
{
    tagAXISPROPERTY* axis = FindAxisRecord();
    return axis ? &axis->title : nullptr;
}

void CChartAxisTitle::ApplyEscapementRule(tagTITLEPROPERTY& record) const
{
    record.lf.lfEscapement = m_bValueAxis != m_bBarChart ? kVerticalEscapement : 0;
}

void CChartAxisTitle::PlaceDefault()
{
    tagAXISPROPERTY* axis = FindAxisRecord();
    if (!axis)
        return;

    tagTITLEPROPERTY& record = axis->title;
    // The chart's font, spread over all texts, keeps only the value-axis title's direction.
    if (m_bBarChart)
        ApplyEscapementRule(record);

    const CRect& layout = Chart().Data().m_rcLayout;
    const CPoint plotCentre = Chart().Data().m_rcPlot.CenterPoint();
    const int margin = Chart().GetMargin();
    const CSize text = TextExtent(record);
    record.rect = IsVertical(record.lf) ? VerticalTitleRect(text, layout.left - text.cy - margin, plotCentre.y)
                                        : HorizontalTitleRect(text, plotCentre.x, layout.bottom + margin);
    record.rect += axis->ptTitleOffset;
    Chart().ClampElementRect(&record.rect);
}

void CChartAxisTitle::OnMoved(CPoint shift)
{
    FindAxisRecord()->ptTitleOffset += shift;
}

CRect CChartAxisTitle::Refit(const tagTITLEPROPERTY& record, const CRect& old, CSize size) const
{
    return KeepInside(CRect(old.TopLeft(), size), IsVertical(record.lf));
}

CRect CChartAxisTitle::LayoutRoom(const tagTITLEPROPERTY& record) const
{
    return Chart().TitleRoom(IsVertical(record.lf) ? TitlePlace::LeftOfPlot : TitlePlace::BelowPlot);
}
