/*
 * Hands the pattern and the font to two pages, and copies them back in OnOK. OnOK follows both
 * page pointers, so AddPages must have run first.
 */
#include "dialogs/format/CChartFormatDlg.h"

#include "dialogs/format/CNewFontDlg.h"
#include "dialogs/format/CPatternDlg.h"
#include "resources/ResourceIds.h"

IMPLEMENT_DYNAMIC(CChartFormatDlg, CTabbedFormatDlg)

CChartFormatDlg::CChartFormatDlg(CWnd* parent) : CTabbedFormatDlg(IDD_FORMAT, parent) {}

void CChartFormatDlg::AddPages()
{
    if (!m_strCaption.IsEmpty())
        SetWindowText(m_strCaption);

    m_pPatternPage = AddPage<CPatternDlg>();
    m_pPatternPage->m_pattern = m_pattern;
    m_pFontPage = AddPage<CNewFontDlg>(m_font);
}

void CChartFormatDlg::OnOK()
{
    m_pattern = m_pPatternPage->m_pattern;
    m_font = m_pFontPage->m_font;
    CTabbedFormatDlg::OnOK();
}
