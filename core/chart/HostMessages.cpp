/*
 * Reports picks and selections to the host as window messages, with ranges and cells passed as
 * arrays on the stack, which works because SendMessageW returns only after the receiver is done.
 */
#include "core/chart/HostMessages.h"

#include <vantrel/constants.h>

namespace
{

void SendToGrandparent(HWND window, UINT message, int* numbers)
{
    // Without a grandparent nothing is sent.
    if (const HWND grandparent = GetParent(GetParent(window)))
        SendMessageW(grandparent, message, reinterpret_cast<WPARAM>(numbers), 0);
}

} // namespace

void NotifyRangePickBegin(HWND edit, HWND host)
{
    SendMessageW(host, WM_RANGEPICK_BEGIN, reinterpret_cast<WPARAM>(edit), 0);
}

void NotifyRangePickEnd(HWND host)
{
    SendMessageW(host, WM_RANGEPICK_END, 0, 0);
}

void NotifySelectRange(HWND chartWindow, const CellRange& range)
{
    // The receiver gets bare numbers, so their order is part of the message.
    int numbers[] = {range.col1, range.row1, range.col2, range.row2, range.sheet};
    SendToGrandparent(chartWindow, WM_CHART_SELECTRANGE, numbers);
}

void NotifySelectCell(HWND chartWindow, const CellAddress& cell)
{
    int numbers[] = {cell.col, cell.row, cell.sheet};
    SendToGrandparent(chartWindow, WM_CHART_SELECTCELL, numbers);
}
