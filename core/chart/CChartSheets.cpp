// The chart's property sheets and its wizard. A chart has at most one of them open, and that one edits m_pWorkData.
#include "core/chart/CChart.h"

#include "core/model/CSheetSnapshot.h"
#include "dialogs/options/CTabSelAxis.h"
#include "dialogs/options/CTabSelDataTitle.h"
#include "dialogs/options/CTabSelGrid.h"
#include "dialogs/options/CTabSelLegend.h"
#include "dialogs/options/CTabSelTitle.h"
#include "dialogs/source/CDataAreaDlg.h"
#include "dialogs/source/CDataSeriesDlg.h"
#include "dialogs/wizard/CChartSheet.h"
#include "dialogs/wizard/CModalSheet.h"
#include "dialogs/wizard/CPropSheetGroup.h"
#include "dialogs/wizard/CStdTypeDlg.h"
#include "resources/ResourceIds.h"

#include <algorithm>

namespace
{
constexpr int kGridlinesPage = 2;

bool SamePointLabels(const tagSERIESPROPERTY& a, const tagSERIESPROPERTY& b)
{
    return std::ranges::equal(a.points, b.points, {}, &tagPOINTPROPERTY::nLabelKind, &tagPOINTPROPERTY::nLabelKind);
}

/// Differs, and what else the option pages can change: the gridlines, and custom labels that a choice has replaced.
bool OptionsDiffer(const CChartData& a, const CChartData& b)
{
    return a.Differs(b) || a.m_axisX.bShowGrid != b.m_axisX.bShowGrid || a.m_axisY.bShowGrid != b.m_axisY.bShowGrid ||
           !std::ranges::equal(a.m_arrSeries, b.m_arrSeries, SamePointLabels);
}
} // namespace

BOOL CChart::ChartTypeDialog()
{
    if (!BeginSheet())
        return TRUE;
    CModalSheet sheet(LoadText(IDS_CHART_TYPE), *this);
    sheet.AddChartPages<CStdTypeDlg>();
    const std::unique_ptr<CChartData> edited = RunModalSheet(sheet);
    if (!edited)
        return TRUE;
    if (edited->m_dwType == GetChartType())
        return FALSE;

    CChartData& data = Data();
    if (IsPieChart(edited.get()))
        data.m_rcPie = data.m_rcLayout;
    SetChartType(edited->m_dwType);
    data.m_bModified = true;
    Invalidate();
    return TRUE;
}

BOOL CChart::ChartOptionsDialog()
{
    if (m_nHit != CHART_HIT_CHARTAREA)
        return FALSE;
    if (!BeginSheet())
        return TRUE;
    CModalSheet sheet(LoadText(IDS_CHART_OPTIONS), *this);
    sheet.AddChartPages<CTabSelTitle, CTabSelAxis, CTabSelGrid, CTabSelDataTitle, CTabSelLegend>();
    if (IsPie())
        sheet.SetActivePage(kGridlinesPage);
    const CChartData before(*m_pWorkData);
    const std::unique_ptr<CChartData> edited = RunModalSheet(sheet);
    if (!edited)
        return TRUE;
    if (!OptionsDiffer(*edited, before))
        return FALSE;

    ReplaceData(edited.get());
    Data().m_bModified = true;
    return TRUE;
}

BOOL CChart::SourceDataDialog()
{
    if (!BeginSheet())
        return TRUE;
    BeginModelessSheet();
    m_pSourceSheet = std::make_unique<CChartSheet>(LoadText(IDS_SOURCE_DATA), *this);
    m_pSourceSheet->AddChartPages<CDataAreaDlg, CDataSeriesDlg>();
    if (m_pSourceSheet->CreateModeless(m_pWnd))
        m_pSourceSheet->ShowWindow(SW_SHOW);
    else
        CloseSheet();
    return TRUE;
}

BOOL CChart::RunWizard()
{
    if (!BeginSheet())
        return TRUE;
    BeginModelessSheet();
    m_bWizard = true;
    Invalidate();
    m_pWizard = std::make_unique<CPropSheetGroup>(*this);
    if (!m_pWizard->Start())
        CloseSheet();
    return TRUE;
}

/// Makes the working copy for a new sheet. When one is open already, brings that to the front and gives false.
bool CChart::BeginSheet()
{
    if (m_pWorkData)
    {
        if (CChartSheet* open = OpenSheet())
            open->BringWindowToTop();
        return false;
    }
    EndTitleEdit();
    // What a record holds is laid out for the old type and series, so only the chart's place is taken from it.
    if (Data().m_bLoaded)
        ApplyStoredRects();
    m_pWorkData = std::make_unique<CChartData>(Data());
    m_pWorkData->m_bLoaded = false;
    m_pWorkData->m_pChart = this;
    return true;
}

CChartSheet* CChart::OpenSheet() const
{
    return m_pWizard ? m_pWizard->CurrentSheet() : m_pSourceSheet.get();
}

/// A modeless sheet leaves the chart to its user and its host, who may change it before the sheet is done.
void CChart::BeginModelessSheet()
{
    m_pSheetStart = std::make_unique<CSheetSnapshot>(*m_pWorkData);
}

/// Gives the working copy after OK, else null. Either way the chart has none afterwards.
std::unique_ptr<CChartData> CChart::RunModalSheet(CModalSheet& sheet)
{
    const bool confirmed = sheet.DoModal() == IDOK;
    std::unique_ptr<CChartData> edited = std::move(m_pWorkData);
    return confirmed ? std::move(edited) : nullptr;
}

void CChart::ApplySheet()
{
    EndTitleEdit();
    CChartData& data = Data();
    const DWORD oldType = data.m_dwType;
    m_pSheetStart->ApplyChanges(*m_pWorkData, data);
    data.m_bLoaded = false;
    data.ReloadFromCells();
    data.m_bModified = true;
    if (data.m_dwType != oldType)
    {
        DropElements();
        m_stage = ChartStage::New;
    }
    m_requests.dataReplaced = true;
    m_nHit = CHART_HIT_CHARTAREA;
    InvalidateWindow();
    CloseSheet();
}

void CChart::CloseSheet()
{
    if (!m_pWizard && !m_pSourceSheet)
        return;
    if (std::exchange(m_bWizard, false))
        InvalidateWindow();
    // Closing a window lets the host call back in, so the chart is done with all three before any of them goes. The
    // pages go before the copy that they edit.
    const auto workData = std::move(m_pWorkData);
    const auto sheetStart = std::move(m_pSheetStart);
    const auto wizard = std::move(m_pWizard);
    const auto sourceSheet = std::move(m_pSourceSheet);
}
