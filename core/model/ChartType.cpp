/*
 * Maps any word onto the table of drawable types: a listed word passes unchanged, and another one
 * goes to the type of its family that shares the most bits with it.
 */
#include "core/model/ChartType.h"

#include <algorithm>
#include <bit>

bool IsChartType(DWORD word)
{
    return std::ranges::find(kChartTypes, word) != kChartTypes.end();
}

DWORD FamilyOf(DWORD word)
{
    for (const DWORD family : {CHART_TYPE_LINE, CHART_TYPE_COLUMN, CHART_TYPE_AREA, CHART_TYPE_PIE})
    {
        if (word & family)
            return family;
    }
    return CHART_TYPE_LINE;
}

DWORD NearestChartType(DWORD word)
{
    if (IsChartType(word))
        return word;
    const DWORD family = FamilyOf(word);
    DWORD nearest = family;
    for (const DWORD type : kChartTypes)
    {
        // A candidate may lack bits of the word but never adds one; on a tie the earlier table
        // entry stays.
        const bool keepsOnlyItsBits = FamilyOf(type) == family && (type & ~family & ~word) == 0;
        if (keepsOnlyItsBits && std::popcount(type) > std::popcount(nearest))
            nearest = type;
    }
    return nearest;
}
