/*
 * Runs a single page on a copy of the line pattern. OnOK copies the page's pattern back before it
 * calls the base class.
 */
#include "dialogs/format/CGridFormatDlg.h"

#include "dialogs/format/CTabGridPattern.h"
#include "resources/ResourceIds.h"

IMPLEMENT_DYNAMIC(CGridFormatDlg, CTabbedFormatDlg)

CGridFormatDlg::CGridFormatDlg(CWnd* parent) : CTabbedFormatDlg(IDD_FORMAT, parent) {}

void CGridFormatDlg::AddPages()
{
    SetWindowText(LoadText(IDS_FORMAT_GRIDLINES));

    m_pLinePage = AddPage<CTabGridPattern>();
    m_pLinePage->m_pattern = m_pattern;
}

void CGridFormatDlg::OnOK()
{
    m_pattern = m_pLinePage->m_pattern;
    CTabbedFormatDlg::OnOK();
}
