/*
 * Ties two check boxes to the bShowGrid flags of the working copy's axes, read whenever the page
 * is shown and written together after a click on either.
 */
#include "dialogs/options/CTabSelGrid.h"

#include "core/model/CChartData.h"
#include "resources/ResourceIds.h"

namespace
{
// Both boxes have the same caption, so the group titles tell the axes apart and each box has its
// own access key.
constexpr ControlLabel kLabels[] = {
    {IDC_CATEGORY_GRID_GROUP, IDS_CATEGORY_AXIS_LABEL},
    {IDC_SHOW_CATEGORY_GRID, IDS_SHOW_GRIDLINES, L"(&M)"},
    {IDC_VALUE_GRID_GROUP, IDS_VALUE_AXIS_LABEL},
    {IDC_SHOW_VALUE_GRID, IDS_SHOW_GRIDLINES, L"(&O)"},
};
} // namespace

IMPLEMENT_DYNAMIC(CTabSelGrid, COptionPage)

CTabSelGrid::CTabSelGrid(CChart& chart) : COptionPage(chart, IDD_OPTIONS_GRIDLINES, IDS_GRIDLINES, kLabels) {}

void CTabSelGrid::ShowOptions()
{
    SetChecked(IDC_SHOW_CATEGORY_GRID, m_workData.m_axisX.bShowGrid);
    SetChecked(IDC_SHOW_VALUE_GRID, m_workData.m_axisY.bShowGrid);
}

void CTabSelGrid::StoreOptions()
{
    m_workData.m_axisX.bShowGrid = IsChecked(IDC_SHOW_CATEGORY_GRID);
    m_workData.m_axisY.bShowGrid = IsChecked(IDC_SHOW_VALUE_GRID);
}
