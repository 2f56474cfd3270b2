/*
 * Keeps the unit note of a value axis and the divisor of that axis' labels in step. The
 * constructor settles an exponent, from the data range or from the saved text, and GetDivisor
 * turns it into the divisor while the note is shown. ChooseUnit replaces exponent and text
 * together. The record belongs to the axis, while the exponent lives only in this object and is
 * recovered from the text.
 */
#include "elements/titles/CChartUnitTitle.h"

#include "core/chart/CChart.h"
#include "core/model/Numeric.h"
#include "dialogs/format/CDlgUnit.h"
#include "elements/PopupMenu.h"
#include "elements/axes/CChartAxis.h"
#include "elements/titles/TitleTexts.h"
#include "resources/ResourceIds.h"

#include <algorithm>
#include <cmath>

namespace
{

/// Values from this power of ten on get a unit without the user's asking.
constexpr int kAutomaticUnitExponent = 17;

constexpr int kRightPadding = 5;

int MagnitudeOf(double value)
{
    // The 1 added keeps zero away from log10(0): 0 gives 0, and 5e17 gives 17.
    return Truncate(std::log10(std::abs(FiniteOrZero(value)) + 1.0));
}

} // namespace

CChartUnitTitle::CChartUnitTitle(CChartAxis& axis) : CChartAxisTitle(axis, IDS_FORMAT_UNIT_TITLE, kSmallHandle)
{
    tagAXISPROPERTY& scale = axis.GetAxisProperty();
    tagTITLEPROPERTY& record = scale.unitTitle;
    record.lf.lfEscapement = 0;

    // With dMin 0 and dMax 3e18 the larger magnitude, 18, wins; the text then ends in 1E+18 and
    // replaces whatever was saved.
    m_nExponent = std::max(MagnitudeOf(scale.dMax), MagnitudeOf(scale.dMin));
    if (m_nExponent >= kAutomaticUnitExponent)
        record.SetText(UnitText(m_nExponent));
    else // The text is all that is saved of a unit, and the labels must agree with it.
        m_nExponent = UnitExponent(record.szText);

    CChartUnitTitle::PlaceDefault();
    SyncTracker();
}

CChartUnitTitle::~CChartUnitTitle()
{
    // An editor still open commits through the virtual FindRecord, which reaches the unit's record
    // only until this destructor ends.
    EndEdit();
}

double CChartUnitTitle::GetDivisor() const
{
    return IsShown() ? PowerOfTen(m_nExponent) : 1.0;
}

tagTITLEPROPERTY* CChartUnitTitle::FindRecord() const
{
    tagAXISPROPERTY* axis = FindAxisRecord();
    return axis ? &axis->unitTitle : nullptr;
}

void CChartUnitTitle::PlaceDefault()
{
    tagAXISPROPERTY* axis = FindAxisRecord();
    if (!axis)
        return;

    tagTITLEPROPERTY& record = axis->unitTitle;
    const CRect& plot = Chart().Data().m_rcPlot;
    const CSize text = TextExtent(record);
    record.rect = CRect(plot.left, plot.top - text.cy, plot.left + text.cx + kRightPadding, plot.top);
    // The clamp that follows changes only the rectangle, so ptUnitOffset keeps the user's full
    // shift.
    record.rect += axis->ptUnitOffset;
    Chart().ClampElementRect(&record.rect);
}

void CChartUnitTitle::OnMoved(CPoint shift)
{
    FindAxisRecord()->ptUnitOffset += shift;
}

void CChartUnitTitle::ShowMenu(CPoint windowPoint) const
{
    ShowPopupMenu(Chart().m_pWnd, windowPoint, TPM_RIGHTBUTTON,
                  {FormatItem(IDS_FORMAT_UNIT_TITLE, ID_FORMAT_TITLE),
                   {IDS_DISPLAY_UNIT, L"(&S)...", ID_FORMAT_UNIT},
                   kMenuSeparator,
                   ClearItem(ID_CHART_CLEAR)});
}

void CChartUnitTitle::RunCommand(UINT command)
{
    if (command == ID_FORMAT_UNIT)
        ChooseUnit();
    else
        CChartAxisTitle::RunCommand(command);
}

void CChartUnitTitle::ChooseUnit()
{
    // An editor left open would write its own text over the new unit when it closes.
    EndEdit();
    CDlgUnit dialog(Chart().m_pWnd, m_nExponent);
    tagTITLEPROPERTY* record = dialog.DoModal() == IDOK ? FindRecord() : nullptr;
    if (!record)
        return;

    m_nExponent = dialog.GetExponent();
    const CString text = UnitText(m_nExponent);
    if (text != record->szText)
        Chart().Data().m_bModified = true;
    record->SetText(text);
    // The labels change in width, so nothing is where the mouse would look for it until the next draw.
    Chart().ForgetDrawnLayout();
}
