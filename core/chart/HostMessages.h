#pragma once

#include <windows.h>

/// Asks the host to write the reference of the cells that the user selects into `edit`, until NotifyRangePickEnd.
void NotifyRangePickBegin(HWND edit, HWND host);

/// Tells the host that the user has stopped picking cells.
void NotifyRangePickEnd(HWND host);
