#pragma once

#include <windows.h>

/// Reports a chosen colour, in wParam, to the owner of a colour control. lParam tells who reports: a colour button
/// gives its control id, a palette its window handle.
constexpr UINT WM_COLOR_SELECTED = WM_USER + 220;
