/*
 * Binds one check box to the working copy's m_bShowLegend: read each time the page is shown,
 * written after a click, when the base page also repaints the preview.
 */
#include "dialogs/options/CTabSelLegend.h"

#include "core/model/CChartData.h"
#include "resources/ResourceIds.h"

namespace
{
constexpr ControlLabel kLabels[] = {
    {IDC_SHOW_LEGEND, IDS_SHOW_LEGEND, L"(&S)"},
};
} // namespace

IMPLEMENT_DYNAMIC(CTabSelLegend, COptionPage)

CTabSelLegend::CTabSelLegend(CChart& chart) : COptionPage(chart, IDD_OPTIONS_LEGEND, IDS_LEGEND, kLabels) {}

void CTabSelLegend::ShowOptions()
{
    SetChecked(IDC_SHOW_LEGEND, m_workData.m_bShowLegend);
}

void CTabSelLegend::StoreOptions()
{
    m_workData.m_bShowLegend = IsChecked(IDC_SHOW_LEGEND);
}
