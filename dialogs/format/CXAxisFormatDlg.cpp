/*
 * Formats an axis through one page for its line and limits and another for its font. AddPages
 * reads the limits from m_pData, which must be set before the dialog opens. OnOK collects both
 * pages and writes to m_pData only if the limits pass, so a refusal leaves the chart data as it
 * was and the dialog open.
 */
#include "dialogs/format/CXAxisFormatDlg.h"

#include "core/model/CChartData.h"
#include "dialogs/format/CNewFontDlg.h"
#include "dialogs/format/CTabAxisPattern.h"
#include "resources/ResourceIds.h"

IMPLEMENT_DYNAMIC(CXAxisFormatDlg, CTabbedFormatDlg)

CXAxisFormatDlg::CXAxisFormatDlg(CWnd* parent) : CTabbedFormatDlg(IDD_FORMAT, parent) {}

void CXAxisFormatDlg::AddPages()
{
    SetWindowText(LoadText(IDS_FORMAT_AXIS));

    m_pAxisPage = AddPage<CTabAxisPattern>();
    m_pAxisPage->m_pattern = m_pattern;
    m_pAxisPage->m_minimum.m_bFixed = m_pData->m_bFixedMin;
    m_pAxisPage->m_minimum.m_dValue = m_pData->m_dFixedMin;
    m_pAxisPage->m_maximum.m_bFixed = m_pData->m_bFixedMax;
    m_pAxisPage->m_maximum.m_dValue = m_pData->m_dFixedMax;
    m_pFontPage = AddPage<CNewFontDlg>(m_font);
}

void CXAxisFormatDlg::OnOK()
{
    m_pAxisPage->SyncScaleControls(false);
    m_pattern = m_pAxisPage->m_pattern;
    m_font = m_pFontPage->m_font;

    const CLimitField& minimum = m_pAxisPage->m_minimum;
    const CLimitField& maximum = m_pAxisPage->m_maximum;
    // Equal limits count as reversed: 5 and 5 fail, whereas a minimum of 5 with no fixed maximum
    // passes this test.
    const bool reversed = minimum.m_bFixed && maximum.m_bFixed && minimum.m_dValue >= maximum.m_dValue;
    if (reversed || minimum.IsRefused() || maximum.IsRefused())
    {
        // The axis page has to be showing before its field can take the focus.
        ShowPage(0);
        AfxMessageBox(LoadText(IDS_INVALID_LIMITS), MB_OK);
        (maximum.IsRefused() && !minimum.IsRefused() ? maximum : minimum).Focus();
        return;
    }

    m_pData->m_bFixedMin = minimum.m_bFixed;
    m_pData->m_dFixedMin = minimum.m_dValue;
    m_pData->m_bFixedMax = maximum.m_bFixed;
    m_pData->m_dFixedMax = maximum.m_dValue;
    CTabbedFormatDlg::OnOK();
}
