#include "dialogs/format/CGridFormatDlg.h"

#include "dialogs/format/CTabGridPattern.h"
#include "resources/ResourceIds.h"

IMPLEMENT_DYNAMIC(CGridFormatDlg, CTabbedFormatDlg)

CGridFormatDlg::CGridFormatDlg(CWnd* parent) : CTabbedFormatDlg(IDD_FORMAT, parent) {}

void CGridFormatDlg::CreatePages()
{
    SetWindowText(LoadText(IDS_FORMAT_GRIDLINES));

    auto page = std::make_unique<CTabGridPattern>(this);
    page->m_pattern = m_pattern;
    m_pLinePage = AddPage(std::move(page));
}

void CGridFormatDlg::OnOK()
{
    m_pattern = m_pLinePage->m_pattern;
    CTabbedFormatDlg::OnOK();
}
