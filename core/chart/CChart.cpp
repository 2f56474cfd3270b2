#include "core/chart/CChart.h"

#include "core/chart/CSheetChart.h"
#include "core/model/CSheetSnapshot.h"
#include "core/model/ChartType.h"
#include "core/model/ResourceText.h"
#include "dialogs/wizard/CChartSheet.h"
#include "dialogs/wizard/CPropSheetGroup.h"
#include "elements/frame/CLimitRectTracker.h"
#include "elements/legend/CChartPieLegend.h"
#include "elements/pie/CChart4Frame.h"
#include "elements/series/CChart1Frame.h"
#include "elements/series/CChart2Frame.h"
#include "elements/series/CChart3Frame.h"
#include "elements/titles/CChartTitle.h"

#include <tuple>

namespace
{

std::unique_ptr<CChartFrame> MakeFrame(CChart& chart)
{
    switch (FamilyOf(chart.GetChartType()))
    {
    case CHART_TYPE_COLUMN:
        return std::make_unique<CChart2Frame>(chart);
    case CHART_TYPE_AREA:
        return std::make_unique<CChart3Frame>(chart);
    case CHART_TYPE_PIE:
        return std::make_unique<CChart4Frame>(chart);
    default:
        return std::make_unique<CChart1Frame>(chart);
    }
}

} // namespace

bool IsPieChart(const CChartData* pData)
{
    return pData && FamilyOf(pData->m_dwType) == CHART_TYPE_PIE;
}

CChart::CChart() : CChart(nullptr, nullptr, nullptr) {}

CChart::CChart(CSheetChart* pOwner, CWnd* pWnd, CWnd* pHost) : m_pWnd(pWnd), m_pHost(pHost), m_pOwner(pOwner)
{
    if (pHost && !pHost->m_hWnd && pWnd)
        pHost->m_hWnd = ::GetParent(pWnd->m_hWnd);
    if (g_strResourceFile.IsEmpty())
        g_strResourceFile = GetResourceTextPath();
}

CChart::~CChart()
{
    CloseSheet();
    DropElements();
}

void CChart::SetHost(CWnd* pWnd, CWnd* pHost)
{
    m_pWnd = pWnd;
    m_pHost = pHost;
}

void CChart::AdoptData(std::unique_ptr<CChartData> data)
{
    if (data.get() == m_pData)
    {
        std::ignore = data.release(); // the chart owns it already
    }
    else
    {
        CloseSheet();
        DropElements();
        m_pOwnedData = std::move(data);
        m_pData = m_pOwnedData.get();
    }
    if (m_pData)
        m_pData->m_pChart = this;
}

void CChart::SetDataHandle(CChartData* pData)
{
    // The host holds the previous handle, and may give it to another chart.
    if (pData != m_pData)
        std::ignore = m_pOwnedData.release();
    AdoptData(std::unique_ptr<CChartData>(pData));
}

void CChart::DropElements()
{
    EndTitleEdit();
    Retire(std::move(m_pTitle));
    Retire(std::move(m_pLegend));
    Retire(std::move(m_pFrame));
    ForgetDrawnLayout();
}

void CChart::ForgetDrawnLayout()
{
    if (m_stage == ChartStage::Drawn)
        m_stage = ChartStage::New;
}

void CChart::ReplaceData(const CChartData* source)
{
    EndTitleEdit();
    CChartData& data = Data();
    const CRect ownRect = data.m_rcChart;
    const CPoint ownOrigin = data.m_ptOrg;
    const DWORD oldType = data.m_dwType;

    data.Copy(*source);
    data.m_pChart = this;
    data.m_ptOrg = ownOrigin;
    if (data.m_rcChart != ownRect)
        data.ScaleToRect(ownRect, IsPie());
    data.m_rcChart = ownRect; // data without series is not scaled
    if (data.m_dwType != oldType)
    {
        DropElements();
        m_stage = ChartStage::New;
    }

    m_nHit = CHART_HIT_CHARTAREA;
    InvalidateWindow();
}

CChartData& CChart::Data() const
{
    if (!m_pData)
        AfxThrowInvalidArgException();
    return *m_pData;
}

bool CChart::AddSeriesValues(CArray<double, double>* values, int nSeries)
{
    EndTitleEdit(); // The series of an edited label may get another index.
    return Data().AddSeriesValues(values, nSeries);
}

void CChart::RemoveSeries(int nSeries)
{
    EndTitleEdit();
    CChartData& data = Data();
    const unsigned id = data.m_arrSeries.IsValidIndex(nSeries) ? data.m_arrSeries[nSeries].nId : 0;
    if (m_pLegend)
        m_pLegend->RemoveEntry(nSeries);
    data.RemoveSeries(nSeries);
    if (m_pFrame)
        m_pFrame->RemoveSeries(nSeries);
    data.m_bModified = true;

    // An open sheet lists the chart's series, and must not offer one that is gone.
    CChartSheet* open = OpenSheet();
    if (const int edited = open ? m_pWorkData->FindSeries(id) : -1; edited >= 0)
    {
        m_pWorkData->RemoveSeries(edited);
        open->ShowWorkDataAgain();
    }
}

bool CChart::SetChartType(DWORD type)
{
    CChartData& data = Data();
    if (!IsChartType(type))
        return false;
    if (type == data.m_dwType)
        return true;

    // The scale and the boxes that a loaded chart would keep were made for its old type.
    if (data.m_bLoaded)
        ApplyStoredRects();
    data.m_bLoaded = false;
    m_stage = ChartStage::New;
    DropElements();
    data.m_dwType = type;
    if (!data.IsEmpty())
    {
        CreateLegend();
        CreateFrame(type);
    }
    return true;
}

DWORD CChart::GetChartType() const
{
    return Data().m_dwType;
}

bool CChart::IsPie() const
{
    return IsPieChart(m_pData);
}

bool CChart::IsHorizontalBar() const
{
    constexpr DWORD bar = CHART_TYPE_COLUMN | CHART_TYPE_HORIZONTAL;
    return (GetChartType() & bar) == bar;
}

void CChart::SetChartFont(const LOGFONTW* font)
{
    Data().SpreadFont(*font);
}

void CChart::SetFontColor(COLORREF color)
{
    Data().SpreadTextColor(color);
}

CHostCells CChart::Cells() const
{
    return {m_pHost, m_pOwner ? m_pOwner->m_nSheet : 0, m_pfnGetCellKind};
}

bool CChart::HasLegend() const
{
    return m_pLegend != nullptr;
}

void CChart::FreeLegendOf(CChartData& data) const
{
    if (HasLegend() && data.m_bShowLegend)
        data.m_bAutoLegend = TRUE;
}

void CChart::CreateLegend()
{
    if (m_pLegend || !m_pData)
        return;
    if (IsPie())
        m_pLegend = std::make_unique<CChartPieLegend>(*this);
    else
        m_pLegend = std::make_unique<CChartLegend>(*this);
    m_meter.Release();
}

void CChart::CreateFrame(DWORD type)
{
    EndTitleEdit();
    Retire(std::move(m_pFrame));
    Data().m_dwType = type;
    m_pFrame = MakeFrame(*this);
    m_meter.Release();
}

void CChart::EndTitleEdit()
{
    if (m_pEditedTitle)
        m_pEditedTitle->EndEdit();
}

void CChart::Retire(std::shared_ptr<void> element)
{
    if (m_nInputDepth > 0)
        m_retired.push_back(std::move(element));
}
