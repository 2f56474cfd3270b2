#include "core/chart/CChart.h"

#include "elements/frame/CChartFrame.h"
#include "elements/frame/CLimitRectTracker.h"
#include "elements/legend/CChartLegend.h"
#include "elements/titles/CChartTitle.h"

void CChart::Draw()
{
    if (!m_pData)
        AdoptData(std::make_unique<CChartData>(m_pHost ? m_pHost->m_hWnd : nullptr));
    if (m_pData->IsEmpty() || m_bWizard || !m_pDC)
        return;

    PrepareData();
    CreateElements();
    FollowTracker();
    // A title without text has no place of its own, and one that gets a text takes one, at the chart's present size.
    m_pTitle->PlaceDefault();
    Layout();

    // Once the chart has taken its place: what lies beyond it need not show.
    const CChartDC::Attachment attachment(m_dc, m_pDC->m_hDC, WindowRect(), &m_meter);
    DrawBackground();
    m_pFrame->DrawElements();
    if (IsTitleShown())
        m_pTitle->Draw();
    if (IsLegendShown())
        m_pLegend->Draw();
    DrawTracker();

    m_meter.EndDraw();
    m_stage = ChartStage::Drawn;
    m_requests.dataReplaced = false;
    m_pData->m_bLoaded = false;
}

void CChart::PrepareData()
{
    CChartData& data = Data();
    data.m_pChart = this;
    if (m_requests.reload)
        data.ReloadFromCells();

    GetPaintBitmapSize();
    if (data.m_rcChart.IsRectNull())
        SetDefaultRect(0, 0, m_sizeBitmap.cx, m_sizeBitmap.cy);

    // A chart that was saved before its first draw has no layout to keep.
    if (data.m_bLoaded && data.m_rcLayout.IsRectNull())
    {
        data.m_bLoaded = false;
        m_ptOrigin = data.m_ptOrg;
        DropElements();
    }
}

void CChart::GetPaintBitmapSize()
{
    BITMAP bitmap{};
    ::GetObjectW(::GetCurrentObject(m_pDC->m_hAttribDC, OBJ_BITMAP), sizeof bitmap, &bitmap);
    m_sizeBitmap = CSize(bitmap.bmWidth, bitmap.bmHeight);
}

void CChart::CreateElements()
{
    if (m_pFrame && m_pFrame->m_dwType != GetChartType())
        DropElements();
    CreateLegend();
    if (!m_pTitle)
        m_pTitle = std::make_unique<CChartTitle>(*this);
    if (!m_pFrame)
        CreateFrame(GetChartType());
}

void CChart::FollowTracker()
{
    // A chart follows its tracker, unless its data was just loaded: then the record says where it stands, over a
    // place that the host has given since only outside the host's preview mode, which shows the record as it is.
    const bool loaded = Data().m_bLoaded;
    const bool hostOverRecord = loaded && m_hostPlace.awaited && !IsPreview();
    if (!m_pTracker)
        InitTracker();
    else if (!loaded || IsPreview())
        ApplyTrackerRect();
    if (loaded)
    {
        const CRect placed = m_pTracker->m_rect;
        ApplyStoredRects();
        if (hostOverRecord)
        {
            m_pTracker->m_rect = placed;
            ApplyTrackerRect();
        }
    }
    m_hostPlace.awaited = false;
}

void CChart::DrawBackground()
{
    m_dc.DrawBox(WindowRect(), Data().m_patChartArea);
}

void CChart::DrawTracker()
{
    if (m_nHit == CHART_HIT_NONE || m_nHit == CHART_HIT_CHARTAREA)
        m_pTracker->ShowHandles(m_nHit == CHART_HIT_CHARTAREA);
    if (!IsTracking())
        m_pTracker->Draw(&m_dc);
}

void CChart::RefreshChart()
{
    if (!IsDrawn())
    {
        InvalidateWindow();
        return;
    }
    Invalidate(true);
    if (m_pWnd && m_pTracker)
        m_pWnd->InvalidateRect(m_pTracker->m_rect, true);
}

void CChart::Invalidate(bool erase) const
{
    if (m_pWnd)
        m_pWnd->InvalidateRect(WindowRect(), erase);
}

void CChart::InvalidateWindow() const
{
    if (m_pWnd)
        m_pWnd->InvalidateRect(nullptr, false);
}

bool CChart::IsFreshDraw() const
{
    return m_stage == ChartStage::New && !KeepsLayout();
}

bool CChart::IsTitleShown() const
{
    return m_pTitle && Data().m_title.bShow;
}

bool CChart::IsLegendShown() const
{
    return m_pLegend && Data().m_bShowLegend;
}

CSize CChart::MeasureText(const LOGFONTW& font, std::wstring_view text)
{
    return m_meter.Measure(font, text);
}

int CChart::CountFittingCharacters(const LOGFONTW& font, std::wstring_view text, int width)
{
    return m_meter.CountFitting(font, text, width);
}

CSize CChart::MeasureLargestText(const LOGFONTW& font, const CStringArray& texts)
{
    return m_meter.MeasureLargest(font, texts);
}
