#pragma once

#include "classlib/window/CWnd.h"

/// Where a control lies in the client area of its dialog. Templates mark out places with invisible controls.
inline CRect ControlRect(const CWnd& dialog, int id)
{
    CRect rect;
    GetWindowRect(GetDlgItem(dialog.GetSafeHwnd(), id), rect);
    dialog.ScreenToClient(&rect);
    return rect;
}
