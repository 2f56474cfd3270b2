/*
 * Keeps a page's controls and the shared working copy in step: showing the page fills the
 * controls, and a click stores them and repaints the preview.
 */
#include "dialogs/options/COptionPage.h"

#include "resources/ResourceIds.h"

IMPLEMENT_DYNAMIC(COptionPage, CChartPropPage)

BEGIN_MESSAGE_MAP(COptionPage, CChartPropPage)
    ON_WM_SHOWWINDOW()
END_MESSAGE_MAP()

COptionPage::COptionPage(CChart& chart, UINT templateId, UINT captionId, std::span<const ControlLabel> labels)
    : CChartPropPage(chart, templateId, captionId), m_labels(labels)
{
}

BOOL COptionPage::OnInitDialog()
{
    CChartPropPage::OnInitDialog();
    SetControlLabels(*this, m_labels);
    TakePreviewRect(IDC_OPTIONS_PREVIEW);
    ShowOptions();
    return TRUE;
}

void COptionPage::OnShowWindow(BOOL show, UINT /*status*/)
{
    Default();
    if (show)
        ShowOptions();
}

BOOL COptionPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // BN_CLICKED is 0, the same code that a menu command carries, so the id must also belong to a
    // control of this page.
    if (HIWORD(wParam) != BN_CLICKED || !::GetDlgItem(m_hWnd, LOWORD(wParam)))
        return CChartPropPage::OnCommand(wParam, lParam);
    StoreOptions();
    InvalidatePreview();
    return TRUE;
}
