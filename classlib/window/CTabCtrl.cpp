#include "classlib/window/CTabCtrl.h"

IMPLEMENT_DYNAMIC(CTabCtrl, CWnd)

bool CTabCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    InitCommonControls();
    return CWnd::Create(WC_TABCONTROLW, nullptr, style, rect, parent, id);
}

int CTabCtrl::InsertItem(int index, LPCWSTR text)
{
    CString label = text;
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = label.GetBuffer();
    return static_cast<int>(SendMessage(TCM_INSERTITEMW, index, reinterpret_cast<LPARAM>(&item)));
}
