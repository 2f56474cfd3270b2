/*
 * Draws the marker of one point and runs the dialog for its own pattern, reaching both through
 * m_pSeries, which must be set and alive for either call.
 */
#include "elements/series/CChartPoint.h"

#include "core/model/CChartData.h"
#include "elements/frame/CChartFrame.h"
#include "elements/paint/CPointMarker.h"
#include "elements/series/CChartSeries.h"
#include "resources/ResourceIds.h"

void CChartPoint::Draw(CChartDC& dc) const
{
    // The marker mode decides whose pattern is used: when the point's own is automatic, the
    // series' pattern is taken.
    const tagPATTERNPROPERTY& pattern = m_pSeries->PatternInForce(m_nIndex, &tagPATTERNPROPERTY::nMarkerMode);
    const CPoint at = *this + m_pSeries->Frame().GetChartOrigin();
    DrawPatternMarker(dc, pattern, m_pSeries->AutomaticPointColor(m_nIndex), at);
}

void CChartPoint::Format() const
{
    tagPOINTPROPERTY* record = m_pSeries->FindPointRecord(m_nIndex);
    if (!record)
        return;

    const auto chosen =
        m_pSeries->AskPattern(record->pattern, IDS_FORMAT_POINT, m_pSeries->PointDialogAutomaticColor(m_nIndex));
    record = m_pSeries->FindPointRecord(m_nIndex); // a paint behind the dialog may have read the cells again
    // When nothing has changed, the record is left alone and the data is not marked modified.
    if (!chosen || !record || *chosen == record->pattern)
        return;

    record->pattern = *chosen;
    m_pSeries->Data().m_bModified = true;
}
