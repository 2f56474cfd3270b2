// The chart types: the words of CHART_TYPE_ bits that a chart can be drawn as, which the type gallery offers.
#pragma once

#include <vantrel/constants.h>

#include <windows.h>

#include <array>

inline constexpr std::array<DWORD, 17> kChartTypes = {
    CHART_TYPE_LINE,
    CHART_TYPE_LINE | CHART_TYPE_STACKED,
    CHART_TYPE_LINE | CHART_TYPE_STACKED | CHART_TYPE_PERCENT,
    CHART_TYPE_LINE | CHART_TYPE_NOMARKER,
    CHART_TYPE_LINE | CHART_TYPE_NOMARKER | CHART_TYPE_STACKED,
    CHART_TYPE_LINE | CHART_TYPE_NOMARKER | CHART_TYPE_STACKED | CHART_TYPE_PERCENT,
    CHART_TYPE_LINE | CHART_TYPE_MARKERONLY,
    CHART_TYPE_COLUMN,
    CHART_TYPE_COLUMN | CHART_TYPE_STACKED,
    CHART_TYPE_COLUMN | CHART_TYPE_STACKED | CHART_TYPE_PERCENT,
    CHART_TYPE_COLUMN | CHART_TYPE_HORIZONTAL,
    CHART_TYPE_COLUMN | CHART_TYPE_HORIZONTAL | CHART_TYPE_STACKED,
    CHART_TYPE_COLUMN | CHART_TYPE_HORIZONTAL | CHART_TYPE_STACKED | CHART_TYPE_PERCENT,
    CHART_TYPE_AREA,
    CHART_TYPE_AREA | CHART_TYPE_STACKED,
    CHART_TYPE_AREA | CHART_TYPE_STACKED | CHART_TYPE_PERCENT,
    CHART_TYPE_PIE,
};

bool IsChartType(DWORD word);

/// The family bit that decides how a word is drawn: the lowest one that it has, or lines for a word without any.
DWORD FamilyOf(DWORD word);

/// The chart type that a stored word stands for. A word that is none of the types, which older files may hold, becomes
/// the type of its family that keeps the most of its other bits: 0x10000001 (lines laid on their side) gives lines,
/// 0x01000003 stacked lines, and a word without a family bit the lines of a new chart.
DWORD NearestChartType(DWORD word);
