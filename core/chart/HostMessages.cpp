#include "core/chart/HostMessages.h"

#include <vantrel/constants.h>

void NotifyRangePickBegin(HWND edit, HWND host)
{
    SendMessageW(host, WM_RANGEPICK_BEGIN, reinterpret_cast<WPARAM>(edit), 0);
}

void NotifyRangePickEnd(HWND host)
{
    SendMessageW(host, WM_RANGEPICK_END, 0, 0);
}
