#include "dialogs/wizard/CModalSheet.h"

#include "core/chart/CChart.h"
#include "dialogs/ControlLabels.h"
#include "resources/ResourceIds.h"

namespace
{
// The system labels its buttons in its own language, which need not be the one of the pages.
constexpr ControlLabel kLabels[] = {{IDOK, IDS_OK}, {IDCANCEL, IDS_CANCEL}};
} // namespace

IMPLEMENT_DYNAMIC(CModalSheet, CPropertySheet)

CModalSheet::CModalSheet(LPCTSTR caption, CChart& chart) : CChartSheetBase(caption, chart, chart.m_pWnd) {}

BOOL CModalSheet::OnInitDialog()
{
    const BOOL result = CPropertySheet::OnInitDialog();
    SetControlLabels(*this, kLabels);
    return result;
}
