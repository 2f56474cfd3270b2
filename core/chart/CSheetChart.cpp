// The list of charts, their stacking order, and saving and loading them.

#include "core/chart/CSheetChart.h"

#include "classlib/base/CFile.h"
#include "core/chart/CChart.h"
#include "core/storage/FileVersion.h"
#include "core/storage/Transfer.h"

#include <algorithm>
#include <cstdint>

namespace
{
bool WriteCount(CFile& file, std::int32_t count)
{
    return Succeeds([&] { file.Write(&count, sizeof count); });
}

bool ReadCount(CFile& file, std::int32_t& count)
{
    UINT bytesRead = 0;
    return Succeeds([&] { bytesRead = file.Read(&count, sizeof count); }) && bytesRead == sizeof count;
}
} // namespace

CSheetChart::CSheetChart(int sheet) : m_nSheet(sheet)
{
    g_nFileLayoutFlag = 1;
}

CSheetChart::~CSheetChart()
{
    while (GetCount() > 0)
        DestroyChart(GetCount() - 1);
}

int CSheetChart::GetCount() const
{
    return m_charts.GetSize();
}

CChart& CSheetChart::ChartAt(int index) const
{
    return *m_charts[index];
}

CChart* CSheetChart::FindChart(int index) const
{
    return m_charts.IsValidIndex(index) ? m_charts[index].get() : nullptr;
}

int CSheetChart::IndexOf(const CChart& chart) const
{
    const auto found = std::ranges::find(m_charts, &chart, &std::unique_ptr<CChart>::get);
    return found == m_charts.end() ? -1 : static_cast<int>(found - m_charts.begin());
}

CChart& CSheetChart::AddOnTop(std::unique_ptr<CChart> chart)
{
    // Room first, so that exhausted memory cannot leave the two lists out of step.
    m_zOrder.Reserve(GetCount() + 1);
    const int index = m_charts.Add(std::move(chart));
    m_zOrder.Add(index);
    return ChartAt(index);
}

int CSheetChart::CreateChart(CWnd* window, CWnd* host)
{
    DeselectAll();
    AddOnTop(std::make_unique<CChart>(this, window, host));
    return GetCurChart();
}

void CSheetChart::DestroyChart(int index)
{
    if (!FindChart(index))
        return;
    // A dying chart closes its windows, which lets the host call back in: by then the lists must be whole again.
    const std::unique_ptr<CChart> chart = std::move(m_charts[index]);
    m_charts.RemoveAt(index);
    m_zOrder.RemoveAt(PositionOf(index));
    for (int& other : m_zOrder)
    {
        if (other > index)
            --other;
    }
}

void CSheetChart::DeleteForUser(CChart& chart)
{
    chart.InvalidateWindow();
    DestroyChart(IndexOf(chart));
    m_bRearranged = true;
}

void CSheetChart::ApplySheetOf(CChart& chart)
{
    chart.ApplySheet();
    if (chart.Data().IsEmpty())
        DeleteForUser(chart);
}

CChartData* CSheetChart::CreateChartData(int index, const CRect& area)
{
    CChart* chart = FindChart(index);
    if (!chart)
        return nullptr;
    chart->AdoptData(std::make_unique<CChartData>(CWnd::HandleOf(chart->m_pWnd)));
    chart->InitRect(area.left, area.top, area.right, area.bottom);
    chart->Data().m_rcChart = CRect(CPoint(), kDefaultChartSize);
    return chart->m_pData;
}

bool CSheetChart::CopyChart(CSheetChart& source)
{
    if (&source == this || source.GetCount() == 0)
        return false;
    try
    {
        for (const auto& chart : source.m_charts)
        {
            // A chart of a sheet that the user has not opened yet is copied where the host put it, as Save writes it.
            chart->TakeHostPlace();
            AfxAllocate([&] { AddCopyOf(*chart); });
        }
        return true;
    }
    catch (CMemoryException* error)
    {
        error->Delete();
        return false;
    }
}

void CSheetChart::AddCopyOf(const CChart& source)
{
    auto copy = std::make_unique<CChart>(this, source.m_pWnd, source.m_pHost);
    copy->m_nHit = CHART_HIT_NONE;
    copy->m_pfnGetCellKind = source.m_pfnGetCellKind;
    if (source.m_pData)
    {
        copy->AdoptData(std::make_unique<CChartData>(*source.m_pData));
        // A chart that awaits its first draw has no look to pass on: its copy is laid out as a new chart too.
        if (source.IsFreshDraw())
            copy->m_ptOrigin = source.m_pData->m_ptOrg;
        else
            copy->ApplyStoredRects();
    }
    AddOnTop(std::move(copy));
}

void CSheetChart::SubclassWnd(CWnd* window, CWnd* host)
{
    for (int index = 0; index < GetCount(); ++index)
    {
        // Charts that have a window already keep it: those loaded beside them need one all the same.
        CChart& chart = ChartAt(index);
        if (CWnd::HandleOf(chart.m_pWnd))
            continue;
        chart.SetHost(window, host);
        if (index != GetCount() - 1)
            chart.m_nHit = CHART_HIT_NONE;
        if (chart.m_pData)
        {
            chart.m_pData->m_hWndOwner = CWnd::HandleOf(host);
            chart.CreateLegend();
        }
    }
}

void CSheetChart::SetCellCallBacks(GetCellKindProc getCellKind)
{
    for (const auto& chart : m_charts)
        chart->m_pfnGetCellKind = getCellKind;
}

int CSheetChart::GetCurChart() const
{
    return m_zOrder.IsEmpty() ? -1 : GetZOrderAt(m_zOrder.GetUpperBound());
}

int CSheetChart::GetZOrderAt(int position) const
{
    return m_zOrder[position];
}

CChart* CSheetChart::TopChart() const
{
    return FindChart(GetCurChart());
}

int CSheetChart::PositionOf(int index) const
{
    return static_cast<int>(std::ranges::find(m_zOrder, index) - m_zOrder.begin());
}

void CSheetChart::SetTopLevel(int position)
{
    MoveInZOrder(position, m_zOrder.GetUpperBound());
}

void CSheetChart::SetBottomLevel(int position)
{
    MoveInZOrder(position, 0);
}

void CSheetChart::MoveInZOrder(int from, int to)
{
    if (GetCount() == 0)
        return;
    const int index = GetZOrderAt(GetCount() == 1 ? 0 : from);
    m_zOrder.RemoveAt(PositionOf(index));
    m_zOrder.InsertAt(to, index);
    ChartAt(index).InvalidateWindow();
}

bool CSheetChart::Save(CFile* file)
{
    if (GetCount() == 0)
    {
        m_bRearranged = false;
        return true;
    }
    const auto hasData = [](const auto& chart) { return chart->m_pData != nullptr; };
    if (!std::ranges::all_of(m_charts, hasData) || !WriteCount(*file, GetCount()))
        return false;
    for (const int index : m_zOrder)
    {
        // A sheet that the user has not opened yet has charts that were never drawn where the host put them.
        CChart& chart = ChartAt(index);
        chart.TakeHostPlace();
        CChartData& data = chart.Data();
        if (!data.Save(*file))
            return false;
        data.m_bModified = false;
    }
    m_bRearranged = false;
    return true;
}

bool CSheetChart::Load(CFile* file, bool legacy)
{
    std::int32_t count = 0;
    if (!ReadCount(*file, count) || count < 0)
        return false;
    for (int i = 0; i < count; ++i)
    {
        // A damaged record leaves nothing behind: a chart without its data could neither be seen nor removed.
        auto chart = std::make_unique<CChart>(this, nullptr, nullptr);
        chart->AdoptData(std::make_unique<CChartData>());
        if (!(legacy ? chart->Data().LoadLegacy(*file) : chart->Data().Load(*file)))
            return false;
        AddOnTop(std::move(chart));
    }
    return true;
}
