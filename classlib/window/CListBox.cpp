#include "classlib/window/CListBox.h"

IMPLEMENT_DYNAMIC(CListBox, CWnd)

BEGIN_MESSAGE_MAP(CListBox, CWnd)
    ON_WM_DRAWITEM_REFLECT()
    ON_WM_MEASUREITEM_REFLECT()
END_MESSAGE_MAP()

CString CListBox::GetText(int index) const
{
    const int length = Ask(LB_GETTEXTLEN, index);
    CString text;
    if (length > 0)
        text.ReleaseBuffer(Ask(LB_GETTEXT, index, text.GetBuffer(length)));
    return text;
}
