#include "classlib/window/CDialog.h"

namespace
{
/// The object has seen every message before it gets here.
INT_PTR CALLBACK LeaveToDefault(HWND, UINT, WPARAM, LPARAM)
{
    return FALSE;
}
} // namespace

IMPLEMENT_DYNAMIC(CDialog, CDialogWnd)

BEGIN_MESSAGE_MAP(CDialog, CDialogWnd)
    ON_COMMAND(IDOK, &CDialog::OnOK)
    ON_COMMAND(IDCANCEL, &CDialog::OnCancel)
END_MESSAGE_MAP()

bool CDialog::Create(UINT templateId, CWnd* parent)
{
    m_nTemplate = templateId;
    return Open(HandleOf(parent));
}

BOOL CDialog::OnInitDialog()
{
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK()
{
    if (UpdateData(TRUE))
        EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

HWND CDialog::CreateDialogWindow(HWND parent)
{
    if (!HasTemplate())
        return nullptr;
    return CreateDialogParamW(AfxGetResourceHandle(), MAKEINTRESOURCEW(m_nTemplate), parent, LeaveToDefault, 0);
}

bool CDialog::HasTemplate() const
{
    const HINSTANCE resources = AfxGetResourceHandle();
    return resources && FindResourceW(resources, MAKEINTRESOURCEW(m_nTemplate), RT_DIALOG);
}
