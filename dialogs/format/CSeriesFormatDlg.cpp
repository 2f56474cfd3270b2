#include "dialogs/format/CSeriesFormatDlg.h"

#include "dialogs/format/CTabPointPattern.h"
#include "resources/ResourceIds.h"

IMPLEMENT_DYNAMIC(CSeriesFormatDlg, CTabbedFormatDlg)

CSeriesFormatDlg::CSeriesFormatDlg(CWnd* parent)
    : CTabbedFormatDlg(IDD_FORMAT, parent), m_strCaption(LoadText(IDS_FORMAT_SERIES))
{
}

void CSeriesFormatDlg::CreatePages()
{
    SetWindowText(m_strCaption);

    auto page = std::make_unique<CTabPointPattern>(this);
    page->m_pattern = m_pattern;
    page->m_crAutoFill = m_crAutoFill;
    m_pPointPage = AddPage(std::move(page));
}

void CSeriesFormatDlg::OnOK()
{
    m_pattern = m_pPointPage->m_pattern;
    m_pattern.nFillMode = m_pattern.nMarkerMode; // the fill of a line series is that of its markers
    CTabbedFormatDlg::OnOK();
}
