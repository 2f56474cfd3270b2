/*
 * Makes a sheet's button row from one of two dialog templates, labels it, fits it into the strip
 * that the sheet provides and passes its commands up.
 */
#include "dialogs/wizard/CWizBar.h"

#include "resources/ResourceIds.h"

IMPLEMENT_DYNAMIC(CWizBar, CDialog)

bool CWizBar::CreateBar(CWnd& sheet, bool wizardForm)
{
    if (!Create(wizardForm ? IDD_WIZBAR : IDD_WIZBAR_OKCANCEL, &sheet))
        return false;
    SetButtonTexts(wizardForm);
    return true;
}

void CWizBar::SetButtonTexts(bool wizardForm)
{
    if (wizardForm)
    {
        SetDlgItemText(IDC_WIZ_CANCEL, LoadText(IDS_CANCEL));
        SetDlgItemText(IDC_WIZ_BACK, FormatText(L"< %s(&B)", LoadText(IDS_BACK)));
        SetDlgItemText(IDC_WIZ_NEXT, FormatText(L"%s(&N)>", LoadText(IDS_NEXT)));
        SetDlgItemText(IDC_WIZ_FINISH, LoadText(IDS_FINISH));
    }
    else
    {
        SetDlgItemText(IDOK, LoadText(IDS_OK));
        SetDlgItemText(IDCANCEL, LoadText(IDS_CANCEL));
    }
}

void CWizBar::LayoutButtons(const CRect& strip)
{
    // Taken before the bar is resized, while its width is still that of the template: 400 in a
    // strip of 500 moves each button 100 to the right.
    const CPoint shift(strip.Width() - GetClientRect().Width(), 0);
    for (HWND handle = GetWindow(m_hWnd, GW_CHILD); handle; handle = GetWindow(handle, GW_HWNDNEXT))
    {
        CWnd& button = *Lookup(handle);
        button.MoveWindow(button.GetRectInParent() + shift);
    }
    // Behind the system's hidden Cancel button, so that Tab comes to the bar where it would have come to that.
    SetWindowPos(GetParent()->GetDlgItem(IDCANCEL), strip.left, strip.top, strip.Width(), strip.Height(),
                 SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

BOOL CWizBar::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The base class is not called, so IDOK and IDCANCEL reach the sheet without the bar acting on
    // them as a dialog.
    GetParent()->SendMessage(WM_COMMAND, wParam, lParam);
    return TRUE;
}
