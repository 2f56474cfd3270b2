/*
 * Runs a dialog whose pages share one frame and are shown one at a time. OnInitDialog lets the
 * derived class add and fill the pages, then creates their windows and shows the first. The pages
 * hold working copies, which a derived OnOK copies back.
 */
#include "dialogs/format/CTabbedFormatDlg.h"

#include "dialogs/ControlLabels.h"
#include "resources/ResourceIds.h"

namespace
{
constexpr ControlLabel kLabels[] = {{IDOK, IDS_OK}, {IDCANCEL, IDS_CANCEL}};
}

IMPLEMENT_DYNAMIC(CTabbedFormatDlg, CDialog)

BEGIN_MESSAGE_MAP(CTabbedFormatDlg, CDialog)
    ON_NOTIFY(TCN_SELCHANGE, IDC_FORMAT_TAB, &CTabbedFormatDlg::OnTabChanged)
    ON_COMMAND(IDOK, &CTabbedFormatDlg::OnOKButton)
END_MESSAGE_MAP()

CTabbedFormatDlg::CTabbedFormatDlg(UINT templateId, CWnd* parent) : CDialog(templateId, parent) {}

void CTabbedFormatDlg::DoDataExchange(CDataExchange* exchange)
{
    DDX_Control(exchange, IDC_FORMAT_TAB, m_tabs);
}

BOOL CTabbedFormatDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetControlLabels(*this, kLabels);
    m_pages.RemoveAll();
    // The records are filled before PlacePage creates the windows, because a page's OnInitDialog
    // sets its controls from its record.
    AddPages();
    for (int i = 0; i < m_pages.GetSize(); ++i)
        PlacePage(i);
    ShowPage(0);
    m_tabs.SetFocus();
    return FALSE;
}

void CTabbedFormatDlg::PlacePage(int index)
{
    CFormatPage& page = *m_pages[index];
    m_tabs.InsertItem(index, page.TabCaption());
    page.CreatePage();

    // In front of the tab control, which would paint over it.
    const CRect frame = GetDlgItem(IDC_PAGE_FRAME)->GetRectInParent();
    ::SetWindowPos(page.GetSafeHwnd(), HWND_TOP, frame.left, frame.top, frame.Width(), frame.Height(), SWP_NOACTIVATE);
}

void CTabbedFormatDlg::ShowPage(int index)
{
    m_nTab = index;
    m_tabs.SetCurSel(index);
    for (int i = 0; i < m_pages.GetSize(); ++i)
    {
        CFormatPage& page = *m_pages[i];
        // The focus moves to the tabs before its page is hidden, so that it stays on a visible
        // control.
        if (i != index && page.IsChild(GetFocus()))
            m_tabs.SetFocus();
        page.ShowWindow(i == index ? SW_SHOW : SW_HIDE);
    }
}

void CTabbedFormatDlg::OnTabChanged(NMHDR*, LRESULT* result)
{
    ShowPage(m_tabs.GetCurSel());
    *result = 0;
}

void CTabbedFormatDlg::OnOKButton()
{
    // A typed text counts once its box loses the focus, which a click on OK brings about but Enter does not.
    GotoDlgCtrl(GetDlgItem(IDOK));
    // The pages have now taken in typed text, so an override can copy their records. CNewFontDlg,
    // for one, rebuilds its font when a box loses the focus.
    OnOK();
}

LRESULT CTabbedFormatDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // m_nTab is 0 even before there are pages, hence the test for an empty list.
    if (message == WM_KEYDOWN && m_nTab == 0 && !m_pages.IsEmpty())
        m_pages[0]->PostMessage(message, wParam, lParam);
    return CDialog::WindowProc(message, wParam, lParam);
}
