#pragma once

#include "classlib/window/CWnd.h"

#include <initializer_list>

/// One line of a context menu: an interface string, the mnemonic behind it and the command that it sends.
struct MenuItem
{
    UINT textId = 0;
    LPCWSTR suffix = L"";
    UINT command = 0;
};

inline constexpr MenuItem kMenuSeparator;

/// "Format ...", the first line of every element's menu.
MenuItem FormatItem(UINT textId, UINT command);

/// "Clear", the last line of every element's menu.
MenuItem ClearItem(UINT command);

/// Shows a context menu at a point of the owner's client area; the owner gets the chosen command as a message.
/// Without a window there is no menu.
void ShowPopupMenu(CWnd* owner, CPoint point, UINT flags, std::initializer_list<MenuItem> items);
