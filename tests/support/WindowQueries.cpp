/*
 * Copies class names, texts and rectangles of windows into C++ values, and lists windows by
 * passing a vector through the enumeration's LPARAM to one shared callback, which adds each handle
 * that it is given.
 */
#include "tests/support/WindowQueries.h"

#include <commctrl.h>

#include <iterator>

namespace
{
BOOL CALLBACK Collect(HWND window, LPARAM list)
{
    reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
    return TRUE;
}
} // namespace

std::wstring ClassOf(HWND window)
{
    wchar_t name[256]{};
    GetClassNameW(window, name, std::size(name));
    return name;
}

std::wstring TextOf(HWND window)
{
    // The reported length leaves out the terminator, so the buffer gets one character more. The
    // resize then cuts it to what was copied: "OK" reserves 3 and keeps 2.
    std::wstring text(GetWindowTextLengthW(window) + 1, L'\0');
    text.resize(GetWindowTextW(window, text.data(), static_cast<int>(text.size())));
    return text;
}

CRect ClientRect(HWND window)
{
    CRect rect;
    GetClientRect(window, rect);
    return rect;
}

std::vector<HWND> ThreadWindows()
{
    std::vector<HWND> windows;
    EnumThreadWindows(GetCurrentThreadId(), Collect, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

std::vector<HWND> VisibleControls(HWND dialog)
{
    std::vector<HWND> controls;
    EnumChildWindows(dialog, Collect, reinterpret_cast<LPARAM>(&controls));
    // The parts of a combo box have ids of their own, which a template may use as well.
    std::erase_if(controls, [](HWND control) {
        return !IsWindowVisible(control) || ClassOf(GetParent(control)) == WC_COMBOBOXW;
    });
    return controls;
}
