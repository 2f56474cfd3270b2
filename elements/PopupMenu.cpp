/*
 * Builds a context menu from a short list of items and runs it for a window, with helpers for the
 * format and clear lines.
 */
#include "elements/PopupMenu.h"

#include "classlib/window/CMenu.h"
#include "resources/ResourceIds.h"

MenuItem FormatItem(UINT textId, UINT command)
{
    return {textId, L"(&O)...", command};
}

MenuItem ClearItem(UINT command)
{
    return {IDS_CLEAR, L"(&A)", command};
}

void ShowPopupMenu(CWnd* owner, CPoint point, UINT flags, std::initializer_list<MenuItem> items)
{
    if (!owner || !owner->m_hWnd)
        return;

    CMenu menu;
    menu.CreatePopupMenu();
    for (const MenuItem& item : items)
    {
        // A separator is known by its command, 0, alone; an item with that command loses its text.
        if (item.command == kMenuSeparator.command)
            menu.AppendMenu(MF_SEPARATOR);
        else
            menu.AppendMenu(MF_STRING, item.command, LoadText(item.textId) + item.suffix);
    }
    owner->ClientToScreen(&point);
    menu.TrackPopupMenu(flags, point.x, point.y, owner);
}
