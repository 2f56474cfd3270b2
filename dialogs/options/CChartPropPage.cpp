#include "dialogs/options/CChartPropPage.h"

#include "classlib/gdi/CMemoryDC.h"
#include "classlib/gdi/CPaintDC.h"
#include "classlib/gdi/CSaveDCGuard.h"
#include "classlib/gdi/CSelectGuard.h"
#include "core/chart/CChart.h"
#include "core/model/Language.h"
#include "resources/ResourceIds.h"

namespace
{
constexpr int kFrameWidth = 2;
constexpr int kMessageMargin = 10;
constexpr int kMessageHeight = 40;
/// The least height of a Chinese text in a preview: in the dialogs' Chinese face, the strokes of a smaller one run
/// together into a smudge, while Latin letters can still be read far smaller.
constexpr int kLegibleChineseHeight = 14;
} // namespace

IMPLEMENT_DYNAMIC(CChartPropPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CChartPropPage, CPropertyPage)
    ON_WM_PAINT()
END_MESSAGE_MAP()

CChartPropPage::CChartPropPage(CChart& chart, UINT templateId, UINT captionId)
    : CPropertyPage(templateId, captionId), m_chart(chart), m_workData(*chart.m_pWorkData), m_nCaptionId(captionId)
{
}

BOOL CChartPropPage::OnInitDialog()
{
    SetWindowText(LoadText(m_nCaptionId));
    return CPropertyPage::OnInitDialog();
}

// A modal sheet also comes through here on OK, before the focus has left any edit.
BOOL CChartPropPage::OnKillActive()
{
    return CommitEdits();
}

void CChartPropPage::EnableControl(int id, bool enable)
{
    GetDlgItem(id)->EnableWindow(enable);
}

void CChartPropPage::TakePreviewRect(int placeholder)
{
    m_rcPreview = GetDlgItem(placeholder)->GetRectInParent();
    GetDlgItem(placeholder)->DestroyWindow();
}

void CChartPropPage::InvalidatePreview()
{
    InvalidateRect(m_rcPreview);
}

void CChartPropPage::OnPaint()
{
    CPaintDC dc(this);
    DrawPreview(dc);
}

CRect CChartPropPage::DrawSunkenFrame(CDC& dc, const CRect& rect)
{
    dc.Draw3dRect(rect, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNHIGHLIGHT));
    return rect - CRect(kFrameWidth, kFrameWidth, kFrameWidth, kFrameWidth);
}

void CChartPropPage::DrawPreview(CDC& dc)
{
    if (!dc.RectVisible(m_rcPreview))
        return;
    const CRect inside = DrawSunkenFrame(dc, m_rcPreview);
    if (m_workData.IsEmpty())
        DrawNoDataMessage(dc);
    else
        DrawPreviewChart(dc, inside);
}

std::unique_ptr<CChartData> CChartPropPage::LayoutPreview(CSize size) const
{
    auto data = std::make_unique<CChartData>(m_workData);
    data->m_ptOrg = CPoint(0, 0);
    data->ScaleToRect(CRect(CPoint(0, 0), size), IsPieChart(data.get()));
    // A preview is a fraction of the chart's size, and shrinks its texts with it: too far for Chinese characters.
    data->KeepChineseLegible(kLegibleChineseHeight);
    return data;
}

void CChartPropPage::DrawPreviewChart(CDC& dc, const CRect& inside)
{
    CMemoryDC surface(dc, inside.Size());
    surface.FillSolidRect(CRect(CPoint(0, 0), inside.Size()), GetSysColor(COLOR_BTNFACE));

    CChart preview;
    preview.SetHost(this, m_chart.m_pHost);
    preview.m_pOwner = m_chart.m_pOwner;
    preview.m_pfnGetCellKind = m_chart.m_pfnGetCellKind;
    // A chart that is about to become a pie has no slices or plot area to keep: it will be laid out afresh.
    const bool keep = !IsPieChart(&m_workData) || (m_chart.IsPie() && !m_chart.IsFreshDraw());
    preview.m_mode = keep ? ChartMode::KeptLayout : ChartMode::Live;
    preview.m_nHit = CHART_HIT_NONE;
    preview.m_pDC = &surface;
    preview.AdoptData(LayoutPreview(inside.Size()));
    preview.Draw();

    surface.CopyTo(dc, inside.TopLeft());
}

void CChartPropPage::DrawNoDataMessage(CDC& dc) const
{
    const CFont font(DefaultFont(GetCharSet()));
    const CSaveDCGuard state(dc);
    const CSelectGuard selected(dc, font);
    dc.SetBkMode(TRANSPARENT);

    const CSize size(m_rcPreview.Width() - 2 * kMessageMargin, kMessageHeight);
    const CPoint corner = m_rcPreview.CenterPoint() - CSize(size.cx / 2, kMessageMargin);
    dc.DrawText(LoadText(IDS_NO_DATA), CRect(corner, size), DT_CENTER | DT_VCENTER);
}
