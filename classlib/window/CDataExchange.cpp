#include "classlib/window/CDataExchange.h"

#include <vector>

namespace
{
std::vector<HWND> RadioGroup(HWND first)
{
    std::vector<HWND> buttons;
    HWND control = first;
    do
    {
        if (SendMessageW(control, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON)
            buttons.push_back(control);
        control = GetWindow(control, GW_HWNDNEXT);
    } while (control && !(GetWindowLongW(control, GWL_STYLE) & WS_GROUP));
    return buttons;
}
} // namespace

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

void DDX_Text(CDataExchange* exchange, int id, CString& text)
{
    CWnd& control = *CWnd::Lookup(exchange->PrepareCtrl(id));
    if (exchange->m_bSaveAndValidate)
        text = control.GetWindowText();
    else if (control.GetWindowText() != text)
        control.SetWindowText(text);
}

void DDX_Check(CDataExchange* exchange, int id, int& checked)
{
    const HWND control = exchange->PrepareCtrl(id);
    if (exchange->m_bSaveAndValidate)
        checked = SendMessageW(control, BM_GETCHECK, 0, 0) == BST_CHECKED;
    else
        SendMessageW(control, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

void DDX_Check(CDataExchange* exchange, int id, bool& checked)
{
    int value = checked;
    DDX_Check(exchange, id, value);
    checked = value != 0;
}

void DDX_Radio(CDataExchange* exchange, int firstId, int& index)
{
    if (exchange->m_bSaveAndValidate)
        index = -1;
    int position = 0;
    for (const HWND button : RadioGroup(exchange->PrepareCtrl(firstId)))
    {
        if (!exchange->m_bSaveAndValidate)
            SendMessageW(button, BM_SETCHECK, position == index ? BST_CHECKED : BST_UNCHECKED, 0);
        else if (SendMessageW(button, BM_GETCHECK, 0, 0) == BST_CHECKED)
            index = position;
        ++position;
    }
}
