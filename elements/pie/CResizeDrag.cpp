#include "elements/pie/CResizeDrag.h"

#include "core/model/CChartData.h"
#include "core/model/Numeric.h"
#include "elements/pie/CChart4Series.h"
#include "elements/pie/PieGeometry.h"

void CResizeDrag::MoveGhost(CPoint /*from*/, CPoint to)
{
    m_turn = AngleToMouse(m_slice, to);
    m_ghost.ptEnd = TurnedArcEnd(m_slice, m_turn.value_or(0));
    m_ghost.dShare = GetSweepAngle(m_ghost) / kFullTurn;
}

CString CResizeDrag::TipText() const
{
    const double sweep = GetSweepAngle(m_slice) - m_turn.value_or(0);
    return FormatText(L" %5.2f%% ", std::fmod(sweep + kFullTurn, kFullTurn) / kFullTurn * 100);
}

void CResizeDrag::SetValueFromAngle() const
{
    const CValueArray& values = m_pie.Data().Values(0);
    double others = 0;
    for (int index = 0; index < values.GetSize(); ++index)
        others += index == m_nIndex ? 0 : std::abs(FiniteOrZero(values[index]));

    const double share = m_ghost.dShare;
    if (others != 0 && share < 1)
        WriteBackPoint(share * others / (1 - share));
}

void CResizeDrag::ApplyDrag()
{
    // The slices follow at the next draw, when the host has said what it made of the value.
    if (m_turn)
        SetValueFromAngle();
}
