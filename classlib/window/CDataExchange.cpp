#include "classlib/window/CDataExchange.h"

HWND CDataExchange::PrepareCtrl(int id) const
{
    const HWND control = GetDlgItem(m_pDlgWnd->m_hWnd, id);
    if (!control)
        AfxThrowInvalidArgException();
    return control;
}

void DDX_Control(CDataExchange* exchange, int id, CWnd& control)
{
    if (!control.m_hWnd)
        control.SubclassWindow(exchange->PrepareCtrl(id));
}

void DDX_Check(CDataExchange* exchange, int id, int& checked)
{
    const HWND control = exchange->PrepareCtrl(id);
    if (exchange->m_bSaveAndValidate)
        checked = SendMessageW(control, BM_GETCHECK, 0, 0) == BST_CHECKED;
    else
        SendMessageW(control, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}
