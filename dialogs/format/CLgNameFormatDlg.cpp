/*
 * Edits one font on a single page. The page is constructed with m_font, and OnOK copies its font
 * back through the pointer that AddPages stored.
 */
#include "dialogs/format/CLgNameFormatDlg.h"

#include "dialogs/format/CNewFontDlg.h"
#include "resources/ResourceIds.h"

IMPLEMENT_DYNAMIC(CLgNameFormatDlg, CTabbedFormatDlg)

CLgNameFormatDlg::CLgNameFormatDlg(CWnd* parent) : CTabbedFormatDlg(IDD_FORMAT_LEGEND_ENTRY, parent) {}

void CLgNameFormatDlg::AddPages()
{
    SetWindowText(LoadText(IDS_FORMAT_LEGEND_ENTRY));
    m_pFontPage = AddPage<CNewFontDlg>(m_font);
}

void CLgNameFormatDlg::OnOK()
{
    m_font = m_pFontPage->m_font;
    CTabbedFormatDlg::OnOK();
}
