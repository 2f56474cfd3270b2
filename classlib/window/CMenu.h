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

    HMENU GetSafeHmenu() const { return m_hMenu; }
    bool Attach(HMENU menu)
    {
        DestroyMenu();
        m_hMenu = menu;
        return menu != nullptr;
    }
    HMENU Detach() { return std::exchange(m_hMenu, nullptr); }
    bool CreateMenu() { return Attach(::CreateMenu()); }
    bool CreatePopupMenu() { return Attach(::CreatePopupMenu()); }
    bool DestroyMenu() { return m_hMenu && ::DestroyMenu(Detach()); }

    bool AppendMenu(UINT flags, UINT_PTR id = 0, LPCWSTR text = nullptr)
    {
        return ::AppendMenuW(m_hMenu, flags, id, text);
    }
    bool AppendSubMenu(CMenu submenu, LPCWSTR text)
    {
        return AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(submenu.m_hMenu), text) && submenu.Detach();
    }
    int GetMenuItemCount() const { return ::GetMenuItemCount(m_hMenu); }
    void EnableMenuItem(UINT id, UINT flags) { ::EnableMenuItem(m_hMenu, id, flags); }
    void CheckMenuItem(UINT id, UINT flags) { ::CheckMenuItem(m_hMenu, id, flags); }

    /// Shows the menu at a point of the screen. The owner gets the command, unless TPM_RETURNCMD asks for it here.
    int TrackPopupMenu(UINT flags, int x, int y, const CWnd* owner) const
    {
        return ::TrackPopupMenu(m_hMenu, flags, x, y, 0, CWnd::HandleOf(owner), nullptr);
    }

    HMENU m_hMenu = nullptr;
};
