/*
 * Runs a dialog with a single page: AddPages copies the pattern and the automatic colour into the
 * page, and OnOK copies the edited pattern back before the base class ends the dialog.
 */
#include "dialogs/format/CSeriesFormatDlg.h"

#include "dialogs/format/CTabPointPattern.h"
#include "resources/ResourceIds.h"

IMPLEMENT_DYNAMIC(CSeriesFormatDlg, CTabbedFormatDlg)

CSeriesFormatDlg::CSeriesFormatDlg(CWnd* parent)
    : CTabbedFormatDlg(IDD_FORMAT, parent), m_strCaption(LoadText(IDS_FORMAT_SERIES))
{
}

void CSeriesFormatDlg::AddPages()
{
    SetWindowText(m_strCaption);

    m_pPointPage = AddPage<CTabPointPattern>();
    m_pPointPage->m_pattern = m_pattern;
    m_pPointPage->m_crAutoFill = m_crAutoFill;
}

void CSeriesFormatDlg::OnOK()
{
    m_pattern = m_pPointPage->m_pattern;
    m_pattern.nFillMode = m_pattern.nMarkerMode; // the fill of a line series is that of its markers
    CTabbedFormatDlg::OnOK();
}
