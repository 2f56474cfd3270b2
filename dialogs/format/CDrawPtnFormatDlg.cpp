#include "dialogs/format/CDrawPtnFormatDlg.h"

#include "dialogs/format/CPatternDlg.h"
#include "resources/ResourceIds.h"

IMPLEMENT_DYNAMIC(CDrawPtnFormatDlg, CTabbedFormatDlg)

CDrawPtnFormatDlg::CDrawPtnFormatDlg(CWnd* parent) : CTabbedFormatDlg(IDD_FORMAT_PLOT_AREA, parent) {}

void CDrawPtnFormatDlg::CreatePages()
{
    if (!m_strCaption.IsEmpty())
        SetWindowText(m_strCaption);

    auto page = std::make_unique<CPatternDlg>(this);
    page->m_pattern = m_pattern;
    page->m_crAutoFill = m_crAutoFill;
    m_pPatternPage = AddPage(std::move(page));
}

void CDrawPtnFormatDlg::OnOK()
{
    m_pattern = m_pPatternPage->m_pattern;
    CTabbedFormatDlg::OnOK();
}
