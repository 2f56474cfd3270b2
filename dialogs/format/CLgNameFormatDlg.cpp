#include "dialogs/format/CLgNameFormatDlg.h"

#include "dialogs/format/CNewFontDlg.h"
#include "resources/ResourceIds.h"

IMPLEMENT_DYNAMIC(CLgNameFormatDlg, CTabbedFormatDlg)

CLgNameFormatDlg::CLgNameFormatDlg(CWnd* parent) : CTabbedFormatDlg(IDD_FORMAT_LEGEND_ENTRY, parent) {}

void CLgNameFormatDlg::CreatePages()
{
    SetWindowText(LoadText(IDS_FORMAT_LEGEND_ENTRY));
    m_pFontPage = AddPage(std::make_unique<CNewFontDlg>(this, m_font));
}

void CLgNameFormatDlg::OnOK()
{
    m_font = m_pFontPage->m_font;
    CTabbedFormatDlg::OnOK();
}
