#include "dialogs/wizard/CPropSheetGroup.h"

#include "core/chart/CChart.h"
#include "core/chart/CSheetChart.h"
#include "dialogs/options/CTabSelAxis.h"
#include "dialogs/options/CTabSelDataTitle.h"
#include "dialogs/options/CTabSelGrid.h"
#include "dialogs/options/CTabSelLegend.h"
#include "dialogs/options/CTabSelTitle.h"
#include "dialogs/source/CDataAreaDlg.h"
#include "dialogs/source/CDataSeriesDlg.h"
#include "dialogs/wizard/CChartSheet.h"
#include "dialogs/wizard/CStdTypeDlg.h"
#include "resources/ResourceIds.h"

#include <utility>

namespace
{
constexpr UINT kStepCaptions[] = {IDS_WIZARD_STEP_TYPE, IDS_WIZARD_STEP_SOURCE, IDS_WIZARD_STEP_OPTIONS};

/// The user may have moved the wizard off the cells.
void TakePlaceOf(const CWnd& previous, CWnd& next)
{
    const CRect place = previous.GetWindowRect();
    next.SetWindowPos(nullptr, place.left, place.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}
} // namespace

CPropSheetGroup::CPropSheetGroup(CChart& chart) : m_chart(chart) {}

CPropSheetGroup::~CPropSheetGroup() = default;

bool CPropSheetGroup::Start()
{
    return ShowStep(kChartTypeStep);
}

void CPropSheetGroup::Back()
{
    if (CanGoBack())
        ShowStep(m_nStep - 1);
}

void CPropSheetGroup::Next()
{
    if (CanGoNext())
        ShowStep(m_nStep + 1);
}

void CPropSheetGroup::Finish()
{
    m_chart.ApplySheet();
}

void CPropSheetGroup::Cancel()
{
    CSheetChart& owner = *m_chart.m_pOwner;
    owner.DestroyChart(owner.IndexOf(m_chart));
}

/// The wizard stays where it is when the new sheet cannot be made.
bool CPropSheetGroup::ShowStep(int step)
{
    const int previousStep = std::exchange(m_nStep, step);
    auto sheet = std::make_unique<CChartSheet>(LoadText(kStepCaptions[step]), m_chart);
    AddStepPages(*sheet);
    if (!sheet->CreateWizard(*this))
    {
        m_nStep = previousStep;
        return false;
    }

    // The old sheet goes last, so that the activation never passes through the host.
    const std::unique_ptr<CChartSheet> previous = std::exchange(m_pSheet, std::move(sheet));
    if (previous)
        TakePlaceOf(*previous, *m_pSheet);
    m_pSheet->ShowWindow(SW_SHOW);
    return true;
}

void CPropSheetGroup::AddStepPages(CChartSheet& sheet) const
{
    if (m_nStep == kChartTypeStep)
        sheet.AddChartPages<CStdTypeDlg>();
    else if (m_nStep == kSourceDataStep)
        sheet.AddChartPages<CDataAreaDlg, CDataSeriesDlg>();
    else if (IsPieChart(m_chart.m_pWorkData.get()))
        sheet.AddChartPages<CTabSelTitle, CTabSelDataTitle, CTabSelLegend>();
    else
        sheet.AddChartPages<CTabSelTitle, CTabSelAxis, CTabSelGrid, CTabSelDataTitle, CTabSelLegend>();
}
