// What the drivers ask about windows.
#pragma once

#include "classlib/base/CRect.h"

#include <string>
#include <vector>

std::wstring ClassOf(HWND window);
std::wstring TextOf(HWND window);
CRect ClientRect(HWND window);

/// This thread's top-level windows, hidden ones too, from front to back.
std::vector<HWND> ThreadWindows();
/// The visible controls of a dialog and of its pages.
std::vector<HWND> VisibleControls(HWND dialog);
