// The numbers that host and component agree on: chart types, element numbers, window messages and menu commands.
#pragma once

#include <windows.h>

// The chart type word is one family bit and any option bits.

inline constexpr DWORD CHART_TYPE_LINE = 0x00000001;       ///< Family: lines, with markers unless an option says not.
inline constexpr DWORD CHART_TYPE_COLUMN = 0x00000002;     ///< Family: columns, or bars when horizontal.
inline constexpr DWORD CHART_TYPE_AREA = 0x00000004;       ///< Family: filled areas.
inline constexpr DWORD CHART_TYPE_PIE = 0x00000008;        ///< Family: a pie of the first series.
inline constexpr DWORD CHART_TYPE_STACKED = 0x01000000;    ///< Each series stands on the ones before it.
inline constexpr DWORD CHART_TYPE_PERCENT = 0x02000000;    ///< Stacks reach 100 %; only with CHART_TYPE_STACKED.
inline constexpr DWORD CHART_TYPE_HORIZONTAL = 0x10000000; ///< Categories run upward and values to the right.
inline constexpr DWORD CHART_TYPE_MARKERONLY = 0x40000000; ///< Line family: markers without connecting lines.
inline constexpr DWORD CHART_TYPE_NOMARKER = 0x80000000;   ///< Line family: lines without markers.

// The elements that the font and colour exports address.

inline constexpr int CHART_ELEM_CHARTAREA = 0;  ///< Fill and border; its font and text colour spread to every text.
inline constexpr int CHART_ELEM_PLOTAREA = 1;   ///< The plot area: fill and border.
inline constexpr int CHART_ELEM_TITLE = 2;      ///< The chart title: font, text colour, fill and border.
inline constexpr int CHART_ELEM_LEGEND = 3;     ///< The legend: font, text colour, fill and border.
inline constexpr int CHART_ELEM_XAXISTITLE = 4; ///< The category axis' title: font, text colour, fill and border.
inline constexpr int CHART_ELEM_YAXISTITLE = 5; ///< The value axis' title: font, text colour, fill and border.
inline constexpr int CHART_ELEM_XAXIS = 6;      ///< The category axis: font, text colour and line.
inline constexpr int CHART_ELEM_YAXIS = 7;      ///< The value axis: font, text colour and line.
inline constexpr int CHART_ELEM_XGRID = 8;      ///< The category gridlines: line.
inline constexpr int CHART_ELEM_YGRID = 9;      ///< The value gridlines: line.

// Messages to the host. A parameter that is not described is 0.

/// Sent to the host object's window when the user starts to pick cells. wParam is the HWND of the edit into which the
/// host writes the reference text of its selection until WM_RANGEPICK_END.
inline constexpr UINT WM_RANGEPICK_BEGIN = WM_USER + 54;
/// Sent to the host object's window when picking ends.
inline constexpr UINT WM_RANGEPICK_END = WM_USER + 55;
/// Posted to the chart's window when the chart area is pressed. wParam is 1; lParam packs x and y of the press.
inline constexpr UINT WM_CHART_TRACKING = WM_USER + 58;
/// Sent to the grandparent of the chart's window when a data point is clicked. wParam points to three ints: the two
/// coordinates of the point's cell and its sheet. A window without grandparent, such as a top-level one or its child,
/// gets neither this nor WM_CHART_SELECTRANGE.
inline constexpr UINT WM_CHART_SELECTCELL = WM_USER + 236;
/// Sent to the grandparent of the chart's window when a series is clicked. wParam points to five ints: the two corner
/// cells of the series' range and its sheet.
inline constexpr UINT WM_CHART_SELECTRANGE = WM_USER + 237;

// Context-menu commands. They reach the chart's window as WM_COMMAND, and the host forwards them to OnCommand.

inline constexpr UINT ID_FORMAT_CHARTAREA = 10000;    ///< Format the chart area.
inline constexpr UINT ID_FORMAT_PLOTAREA = 10001;     ///< Format the plot area.
inline constexpr UINT ID_FORMAT_SERIES = 10002;       ///< Format the selected series.
inline constexpr UINT ID_FORMAT_AXIS = 10003;         ///< Format the selected axis.
inline constexpr UINT ID_FORMAT_GRID = 10004;         ///< Format the selected gridlines.
inline constexpr UINT ID_FORMAT_POINT = 10005;        ///< Format the selected data point.
inline constexpr UINT ID_FORMAT_LEGENDENTRY = 10006;  ///< Format the text of the selected legend entry.
inline constexpr UINT ID_FORMAT_LEGENDSYMBOL = 10007; ///< Format the symbol of the selected legend entry.
inline constexpr UINT ID_FORMAT_LEGEND = 10008;       ///< Format the legend.
inline constexpr UINT ID_FORMAT_TITLE = 10010;        ///< Format the selected title or data label.
inline constexpr UINT ID_FORMAT_UNIT = 10011;         ///< Choose the display unit of the value axis.
inline constexpr UINT ID_CHART_CLEAR = 10020;         ///< Hide the selected element.
inline constexpr UINT ID_LEGEND_CLEAR = 10021;        ///< Hide the legend.
inline constexpr UINT ID_LEGENDENTRY_DELETE = 10022;  ///< Delete the series of the selected legend entry.
inline constexpr UINT ID_SERIES_DELETE = 10024;       ///< Delete the selected series.
inline constexpr UINT ID_CHART_DELETE = 10025;        ///< Delete the chart.
inline constexpr UINT ID_CHART_SAVEPICTURE = 10026;   ///< Ask for a file name and have the host save a picture.
inline constexpr UINT ID_CHART_TYPE = 10030;          ///< Open the chart-type sheet.
inline constexpr UINT ID_CHART_SOURCEDATA = 10031;    ///< Open the source-data sheet.
inline constexpr UINT ID_CHART_OPTIONS = 10032;       ///< Open the chart-options sheet.
