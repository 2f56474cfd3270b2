#pragma once

#include "core/model/CellRange.h"

#include <windows.h>

/// Asks the host to write the reference of the cells that the user selects into `edit`, until NotifyRangePickEnd.
void NotifyRangePickBegin(HWND edit, HWND host);

/// Tells the host that the user has stopped picking cells.
void NotifyRangePickEnd(HWND host);

/// Tells the host which cells the series comes from that the user has selected in a chart.
void NotifySelectRange(HWND chartWindow, const CellRange& range);

/// Tells the host which cell the point comes from that the user has selected in a chart.
void NotifySelectCell(HWND chartWindow, const CellAddress& cell);
