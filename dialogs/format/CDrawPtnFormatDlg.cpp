/*
 * Passes the pattern and the preview's fill colour to a single page. Only the pattern comes back,
 * in OnOK, which needs the page that AddPages made.
 */
#include "dialogs/format/CDrawPtnFormatDlg.h"

#include "dialogs/format/CPatternDlg.h"
#include "resources/ResourceIds.h"

IMPLEMENT_DYNAMIC(CDrawPtnFormatDlg, CTabbedFormatDlg)

CDrawPtnFormatDlg::CDrawPtnFormatDlg(CWnd* parent) : CTabbedFormatDlg(IDD_FORMAT_PLOT_AREA, parent) {}

void CDrawPtnFormatDlg::AddPages()
{
    if (!m_strCaption.IsEmpty())
        SetWindowText(m_strCaption);

    m_pPatternPage = AddPage<CPatternDlg>();
    m_pPatternPage->m_pattern = m_pattern;
    m_pPatternPage->m_crAutoFill = m_crAutoFill;
}

void CDrawPtnFormatDlg::OnOK()
{
    m_pattern = m_pPatternPage->m_pattern;
    CTabbedFormatDlg::OnOK();
}
