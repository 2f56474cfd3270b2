#include "classlib/window/CComboBox.h"

IMPLEMENT_DYNAMIC(CComboBox, CWnd)

BEGIN_MESSAGE_MAP(CComboBox, CWnd)
    ON_WM_DRAWITEM_REFLECT()
    ON_WM_MEASUREITEM_REFLECT()
END_MESSAGE_MAP()

CString CComboBox::GetLBText(int index) const
{
    const int length = Ask(CB_GETLBTEXTLEN, index);
    CString text;
    if (length > 0)
        text.ReleaseBuffer(Ask(CB_GETLBTEXT, index, text.GetBuffer(length)));
    return text;
}
