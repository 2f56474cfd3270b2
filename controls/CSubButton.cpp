/*
 * Tells the parent when the left mouse button goes down and up, each time before the button's own
 * default handling runs.
 */
#include "controls/CSubButton.h"

IMPLEMENT_DYNAMIC(CSubButton, CButton)

BEGIN_MESSAGE_MAP(CSubButton, CButton)
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

void CSubButton::OnLButtonDown(UINT, CPoint)
{
    GetParent()->SendMessage(WM_SHOWSAMPLE, TRUE, 0);
    Default();
}

void CSubButton::OnLButtonUp(UINT, CPoint)
{
    GetParent()->SendMessage(WM_SHOWSAMPLE, FALSE, 0);
    Default();
}
