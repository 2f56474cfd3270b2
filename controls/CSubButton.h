#pragma once

#include "classlib/window/CButton.h"

/// Sent by a CSubButton to its parent: wParam is 1 when the button is pressed and 0 when it is released.
constexpr UINT WM_SHOWSAMPLE = WM_USER + 100;

/// A press-and-hold button: its parent shows something for as long as the mouse holds it down.
class CSubButton : public CButton
{
    DECLARE_DYNAMIC(CSubButton)

protected:
    void OnLButtonDown(UINT flags, CPoint point);
    void OnLButtonUp(UINT flags, CPoint point);

    DECLARE_MESSAGE_MAP()
};
