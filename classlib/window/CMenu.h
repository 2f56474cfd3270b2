#pragma once

#include "classlib/window/CWnd.h"

/// Owns a menu. A menu that becomes a submenu or a window's menu bar is handed over with Detach.
class CMenu
{
public:
    CMenu() = default;
    CMenu(CMenu&& other) noexcept : m_hMenu(other.Detach()) {}
    CMenu& operator=(CMenu&& other) noexcept
    {
        Attach(other.Detach());
        return *this;
    }
    ~CMenu() { DestroyMenu(); }

    bool Attach(HMENU menu)
    {
        DestroyMenu();
        m_hMenu = menu;
        return menu != nullptr;
    }
    HMENU Detach() { return std::exchange(m_hMenu, nullptr); }
    bool CreatePopupMenu() { return Attach(::CreatePopupMenu()); }
    bool DestroyMenu() { return m_hMenu && ::DestroyMenu(Detach()); }

    bool AppendMenu(UINT flags, UINT_PTR id = 0, LPCWSTR text = nullptr)
    {
        return ::AppendMenuW(m_hMenu, flags, id, text);
    }

    /// Shows the menu at a point of the screen. The owner gets the command, unless TPM_RETURNCMD asks for it here.
    int TrackPopupMenu(UINT flags, int x, int y, const CWnd* owner) const
    {
        return ::TrackPopupMenu(m_hMenu, flags, x, y, 0, CWnd::HandleOf(owner), nullptr);
    }

    HMENU m_hMenu = nullptr;
};
