/*
 * Turns the end of a slice's arc with the mouse and converts the new angle into a value for the
 * slice's cell. The other values stay as they are, so the value is solved from the wanted share
 * and their sum.
 */
#include "elements/pie/CResizeDrag.h"

#include "core/model/CChartData.h"
#include "core/model/Numeric.h"
#include "elements/pie/CChart4Series.h"
#include "elements/pie/PieGeometry.h"

namespace
{

/// Beyond this many decimals a value is written as it is.
constexpr int kMostDecimals = 20;

} // namespace

CString FormatShare(double share)
{
    return FormatText(L" %5.2f%% ", share * 100);
}

RoundedValue ValueForShare(double share, double others)
{
    // Solves share = value / (value + others). A share of 0.3 beside others of 100 gives 42.857;
    // 43 would show 30.07% and 42.9 30.02%, so the loop settles on 42.86, which shows 30.00%.
    const double exact = share * others / (1 - share);
    if (share <= 0 || !std::isfinite(exact))
        return {share <= 0 ? 0.0 : exact, 0};

    const CString shown = FormatShare(share);
    double scale = 1;
    for (int decimals = 0; decimals <= kMostDecimals; ++decimals, scale *= 10)
    {
        const double value = RoundForCell(exact, scale);
        // A tiny share may round to 0 and still show the same text, so 0 is refused.
        if (value > 0 && FormatShare(value / (value + others)) == shown)
            return {value, scale};
    }
    return {exact, 0};
}

void CResizeDrag::MoveGhost(CPoint /*from*/, CPoint to)
{
    m_turn = AngleToMouse(m_slice, to);
    m_ghost.ptEnd = TurnedArcEnd(m_slice, m_turn.value_or(0));
    m_ghost.dShare = GetSweepAngle(m_ghost) / kFullTurn;
}

double CResizeDrag::Share() const
{
    const double sweep = GetSweepAngle(m_slice) - m_turn.value_or(0);
    // The added turn keeps the result from being negative: a quarter less a half gives three
    // quarters.
    return std::fmod(sweep + kFullTurn, kFullTurn) / kFullTurn;
}

CString CResizeDrag::TipText() const
{
    return FormatShare(Share());
}

void CResizeDrag::SetValueFromAngle() const
{
    const CValueArray& values = m_pie.Data().Values(0);
    double others = 0;
    for (int index = 0; index < values.GetSize(); ++index)
        others += index == m_nIndex ? 0 : std::abs(FiniteOrZero(values[index]));

    const double share = Share();
    // With no other value the slice is the whole pie whatever its value.
    if (others == 0 || share >= 1)
        return;
    const RoundedValue rounded = ValueForShare(share, others);
    WriteBackPoint(rounded.value, rounded.decimalScale);
}

void CResizeDrag::ApplyDrag()
{
    // The slices follow at the next draw, when the host has said what it made of the value.
    if (m_turn)
        SetValueFromAngle();
}
