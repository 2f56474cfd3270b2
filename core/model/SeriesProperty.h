#pragma once

#include "classlib/base/CArray.h"
#include "core/model/PointProperty.h"

/// The look of one series and of its points.
struct tagSERIESPROPERTY
{
    /// Tells the series apart from all others, in copies too, so that a sheet's working copy finds the chart's series
    /// again after either has added or removed some. Given where a series is made (NewSeriesId); 0 in a record that
    /// stands for no series yet. Not saved.
    unsigned nId = 0;
    int nPointCount = 0; ///< The point records in use, which are those that are saved.
    int nIndex = 0;
    int nBaseHeight = 0;  ///< The font's height at the chart's reference size.
    tagFONTPROPERTY font; ///< Of the series' legend entry; its text is the series name.
    tagPATTERNPROPERTY pattern;
    short nLabelKind = LABEL_NONE;
    CArray<tagPOINTPROPERTY, tagPOINTPROPERTY> points; ///< At least one for each value of the series.
};
