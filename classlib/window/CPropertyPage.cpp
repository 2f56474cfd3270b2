#include "classlib/window/CPropertyPage.h"

#include "classlib/window/CPropertySheet.h"
#include "classlib/window/ExceptionBoundary.h"

IMPLEMENT_DYNAMIC(CPropertyPage, CDialog)

CPropertyPage::CPropertyPage(UINT templateId, UINT captionId)
    : CDialog(templateId), m_strTitle(captionId ? LoadText(captionId) : CString())
{
}

BOOL CPropertyPage::OnSetActive()
{
    return std::exchange(m_bJustCreated, false) || UpdateData(FALSE);
}

BOOL CPropertyPage::OnKillActive()
{
    return UpdateData(TRUE);
}

BOOL CPropertyPage::OnApply()
{
    OnOK();
    return TRUE;
}

void CPropertyPage::OnOK() {}

void CPropertyPage::OnCancel() {}

BOOL CPropertyPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // OK and Cancel are for the whole sheet, whichever window they reach.
    if (wParam != IDOK && wParam != IDCANCEL)
        return CDialog::OnCommand(wParam, lParam);
    ::PostMessageW(::GetParent(m_hWnd), WM_COMMAND, wParam, 0);
    return TRUE;
}

BOOL CPropertyPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    switch (reinterpret_cast<const NMHDR*>(lParam)->code)
    {
    case PSN_SETACTIVE:
        *result = OnSetActive() ? 0 : -1;
        return TRUE;
    case PSN_KILLACTIVE:
        *result = !OnKillActive();
        return TRUE;
    case PSN_APPLY:
        TellSheet(IDOK);
        *result = OnApply() ? PSNRET_NOERROR : PSNRET_INVALID_NOCHANGEPAGE;
        return TRUE;
    case PSN_RESET:
        TellSheet(IDCANCEL);
        OnCancel();
        return TRUE;
    default:
        return CDialog::OnNotify(wParam, lParam, result);
    }
}

INT_PTR CPropertyPage::PageProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept
{
    if (message != WM_INITDIALOG || FromHandlePermanent(window))
        return FALSE;
    // This is the first message that says whose window it is; sent again, it reaches the object.
    auto& page = *reinterpret_cast<CPropertyPage*>(reinterpret_cast<const PROPSHEETPAGEW*>(lParam)->lParam);
    AFX_MANAGE_STATE(page.m_pSheetState);
    page.m_bJustCreated = true;
    AfxCatchAll([&] { page.SubclassWindow(window); });
    return page.m_hWnd == window && page.SendMessage(message, wParam, lParam);
}

HPROPSHEETPAGE CPropertyPage::CreatePage()
{
    m_pSheetState = AfxGetModuleState();
    PROPSHEETPAGEW page{};
    page.dwSize = PROPSHEETPAGEW_V1_SIZE;
    page.dwFlags = m_strTitle.IsEmpty() ? PSP_DEFAULT : PSP_USETITLE;
    page.hInstance = AfxGetResourceHandle();
    page.pszTemplate = MAKEINTRESOURCEW(m_nTemplate);
    page.pszTitle = m_strTitle;
    page.pfnDlgProc = PageProc;
    page.lParam = reinterpret_cast<LPARAM>(this);
    return CreatePropertySheetPageW(&page);
}

CSize CPropertyPage::MeasureTemplate(HWND sheet)
{
    // A bare copy of the page, without an object; the sheet is still hidden.
    const HWND sample = CreateDialogWindow(sheet);
    CRect client;
    ::GetClientRect(sample, client);
    ::DestroyWindow(sample);
    return client.Size();
}

void CPropertyPage::TellSheet(int result) const
{
    if (auto* sheet = dynamic_cast<CPropertySheet*>(GetParent()))
        sheet->m_nPagesVerdict = result;
}
