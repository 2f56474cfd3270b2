/*
 * Ties two check boxes to the visibility flags of the working copy's axes; the base page calls
 * ShowOptions when the page appears and StoreOptions after a click.
 */
#include "dialogs/options/CTabSelAxis.h"

#include "core/model/CChartData.h"
#include "resources/ResourceIds.h"

namespace
{
constexpr ControlLabel kLabels[] = {
    {IDC_OPTIONS_GROUP, IDS_SHOW_AXES, L"(&T)"},
    {IDC_SHOW_CATEGORY_AXIS, IDS_CATEGORY_AXIS_LABEL, L"(&G)"},
    {IDC_SHOW_VALUE_AXIS, IDS_VALUE_AXIS_LABEL, L"(&V)"},
};
} // namespace

IMPLEMENT_DYNAMIC(CTabSelAxis, COptionPage)

CTabSelAxis::CTabSelAxis(CChart& chart) : COptionPage(chart, IDD_OPTIONS_AXES, IDS_AXES, kLabels) {}

void CTabSelAxis::ShowOptions()
{
    SetChecked(IDC_SHOW_CATEGORY_AXIS, m_workData.m_axisX.bVisible);
    SetChecked(IDC_SHOW_VALUE_AXIS, m_workData.m_axisY.bVisible);
}

void CTabSelAxis::StoreOptions()
{
    // Either click writes both flags; the box that was not clicked writes back the value it
    // already mirrors.
    m_workData.m_axisX.bVisible = IsChecked(IDC_SHOW_CATEGORY_AXIS);
    m_workData.m_axisY.bVisible = IsChecked(IDC_SHOW_VALUE_AXIS);
}
