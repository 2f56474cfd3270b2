#include "dialogs/wizard/CChartSheet.h"

#include "core/chart/CChart.h"
#include "core/chart/CSheetChart.h"
#include "dialogs/source/CRangePickerDlg.h"
#include "dialogs/wizard/CPropSheetGroup.h"
#include "resources/ResourceIds.h"

namespace
{
/// Posted to the sheet with the id of a button of its bar. The common control uses the range from WM_USER.
constexpr UINT WM_SHEET_REQUEST = WM_APP;

bool IsPushButton(HWND window)
{
    return SendMessageW(window, WM_GETDLGCODE, 0, 0) & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON);
}
} // namespace

IMPLEMENT_DYNAMIC(CChartSheet, CPropertySheet)

BEGIN_MESSAGE_MAP(CChartSheet, CPropertySheet)
    ON_WM_CLOSE()
    ON_MESSAGE(WM_SHEET_REQUEST, &CChartSheet::OnRequest)
END_MESSAGE_MAP()

CChartSheet::CChartSheet(LPCTSTR caption, CChart& chart) : CChartSheetBase(caption, chart, nullptr) {}

CChartSheet::~CChartSheet()
{
    m_bOpen = false;
    DestroyWindow();
}

// The window went without the object: its owner, the host's window, was destroyed.
void CChartSheet::PostNcDestroy()
{
    if (m_bOpen)
        m_chart.CloseSheet();
}

bool CChartSheet::CreateModeless(CWnd* parent)
{
    m_bOpen = Create(parent) && AddBar();
    return m_bOpen;
}

bool CChartSheet::CreateWizard(CPropSheetGroup& wizard)
{
    m_pWizard = &wizard;
    if (!CreateModeless(m_chart.m_pWnd))
        return false;
    m_bar.GetDlgItem(IDC_WIZ_BACK)->EnableWindow(wizard.CanGoBack());
    m_bar.GetDlgItem(IDC_WIZ_NEXT)->EnableWindow(wizard.CanGoNext());
    return true;
}

bool CChartSheet::AddBar()
{
    if (!m_bar.CreateBar(*this, m_pWizard != nullptr))
        return false;
    m_bar.SendDlgItemMessage(DefaultButton(), BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);

    const CRect client = GetClientRect();
    const int height = m_bar.GetClientRect().Height();
    MoveWindow(GetWindowRect() + CRect(0, 0, 0, height));
    m_bar.LayoutButtons(CRect(client.left, client.bottom, client.right, client.bottom + height));
    return true;
}

int CChartSheet::DefaultButton() const
{
    if (!m_pWizard)
        return IDOK;
    return m_pWizard->CanGoNext() ? IDC_WIZ_NEXT : IDC_WIZ_FINISH;
}

BOOL CChartSheet::PreTranslateMessage(MSG* message)
{
    const WPARAM key = message->message == WM_KEYDOWN ? message->wParam : 0;
    auto* picker = dynamic_cast<CRangePickerDlg*>(GetActivePage());
    if (picker && picker->IsPicking())
    {
        // The strip is one edit: Enter takes its text, and no key leads to the controls that are out of sight.
        if (key == VK_RETURN)
            picker->CommitEdits();
        if (key == VK_RETURN || key == VK_TAB || key == VK_PRIOR || key == VK_NEXT)
            return TRUE;
    }
    if (key == VK_RETURN)
        PressEnter();
    else if (key == VK_ESCAPE)
        OnClose();
    else
        return CPropertySheet::PreTranslateMessage(message);
    return TRUE;
}

// The dialog manager would look for the default button among the system's hidden ones.
void CChartSheet::PressEnter()
{
    if (const HWND focus = ::GetFocus(); IsPushButton(focus))
        ::SendMessageW(::GetParent(focus), WM_COMMAND, ::GetDlgCtrlID(focus), reinterpret_cast<LPARAM>(focus));
    else
        PostMessage(WM_SHEET_REQUEST, DefaultButton());
}

BOOL CChartSheet::OnCommand(WPARAM wParam, LPARAM lParam)
{
    switch (const int button = LOWORD(wParam))
    {
    case IDOK:
        PostMessage(WM_SHEET_REQUEST, DefaultButton());
        return TRUE;
    case IDCANCEL:
    case IDC_WIZ_CANCEL:
        OnClose();
        return TRUE;
    case IDC_WIZ_BACK:
    case IDC_WIZ_NEXT:
    case IDC_WIZ_FINISH:
        if (m_pWizard)
            PostMessage(WM_SHEET_REQUEST, button);
        return TRUE;
    default:
        return CPropertySheet::OnCommand(wParam, lParam);
    }
}

void CChartSheet::OnClose()
{
    PostMessage(WM_SHEET_REQUEST, m_pWizard ? IDC_WIZ_CANCEL : IDCANCEL);
}

LRESULT CChartSheet::OnRequest(WPARAM button, LPARAM)
{
    // The sheet stays enabled under the chart's own dialogs, which must find the chart as they left it.
    if (m_chart.IsHandlingInput())
        return 0;

    const HWND sheet = m_hWnd;
    auto* page = static_cast<CChartPropPage*>(GetActivePage());
    // A text that the page refuses keeps the sheet open, with the focus in its edit.
    const bool taken = !page || button == IDCANCEL || button == IDC_WIZ_CANCEL || page->CommitEdits();
    if (::IsWindow(sheet) && taken) // Ending a pick calls the host, which may have destroyed the chart.
        CarryOut(static_cast<int>(button));
    return 0;
}

/// Destroys this object.
void CChartSheet::CarryOut(int button)
{
    switch (button)
    {
    case IDOK:
        return m_chart.m_pOwner->ApplySheetOf(m_chart);
    case IDCANCEL:
        return m_chart.CloseSheet();
    case IDC_WIZ_BACK:
        return m_pWizard->Back();
    case IDC_WIZ_NEXT:
        return m_pWizard->Next();
    case IDC_WIZ_FINISH:
        return m_pWizard->Finish();
    case IDC_WIZ_CANCEL:
        return m_pWizard->Cancel();
    }
}
