/*
 * Steps the chart wizard through its sheets, holding one at a time. Back and Next choose the
 * neighbouring step from m_nStep; the method for that step names its pages and caption, and
 * ShowStep builds the new sheet before it lets go of the old one. What the user enters outlives a
 * sheet because the pages write to the chart's working copy. Finish and Cancel leave the sheets
 * alone and call the chart's owner.
 */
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
    return ShowChartTypeStep();
}

void CPropSheetGroup::Back()
{
    if (m_nStep == kOptionsStep)
        ShowSourceDataStep();
    else if (m_nStep == kSourceDataStep)
        ShowChartTypeStep();
}

void CPropSheetGroup::Next()
{
    if (m_nStep == kChartTypeStep)
        ShowSourceDataStep();
    else if (m_nStep == kSourceDataStep)
        ShowOptionsStep();
}

void CPropSheetGroup::Finish()
{
    m_chart.m_pOwner->ApplySheetOf(m_chart);
}

void CPropSheetGroup::Cancel()
{
    // DestroyChart takes this wizard away with the chart, so no member may be used after it.
    CSheetChart& owner = *m_chart.m_pOwner;
    owner.DestroyChart(owner.IndexOf(m_chart));
}

template <class... Pages>
bool CPropSheetGroup::ShowStep(int step, UINT captionId)
{
    // CreateWizard asks CanGoBack and CanGoNext which buttons to enable, so the step must change
    // first: on the way from 0 to 1 both must already answer true.
    const int previousStep = std::exchange(m_nStep, step);
    auto sheet = std::make_unique<CChartSheet>(LoadText(captionId), m_chart);
    sheet->AddChartPages<Pages...>();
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
    // The old sheet is destroyed on return. After Back or Next it is the one whose button request
    // is still running.
    return true;
}

bool CPropSheetGroup::ShowChartTypeStep()
{
    return ShowStep<CStdTypeDlg>(kChartTypeStep, IDS_WIZARD_STEP_TYPE);
}

bool CPropSheetGroup::ShowSourceDataStep()
{
    return ShowStep<CDataAreaDlg, CDataSeriesDlg>(kSourceDataStep, IDS_WIZARD_STEP_SOURCE);
}

bool CPropSheetGroup::ShowOptionsStep()
{
    // This reads the working copy, so going back and choosing another type changes the set of
    // pages.
    if (IsPieChart(m_chart.m_pWorkData.get()))
        return ShowStep<CTabSelTitle, CTabSelDataTitle, CTabSelLegend>(kOptionsStep, IDS_WIZARD_STEP_OPTIONS);
    return ShowStep<CTabSelTitle, CTabSelAxis, CTabSelGrid, CTabSelDataTitle, CTabSelLegend>(kOptionsStep,
                                                                                             IDS_WIZARD_STEP_OPTIONS);
}
