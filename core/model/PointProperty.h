#pragma once

#include "classlib/base/CPoint.h"
#include "core/model/Numeric.h"
#include "core/model/TitleProperty.h"

// What a data label shows.
inline constexpr short LABEL_NONE = 0;
inline constexpr short LABEL_NUMBER = 1;  ///< The point's number, counted from 1.
inline constexpr short LABEL_VALUE = 2;   ///< The point's value.
inline constexpr short LABEL_PERCENT = 4; ///< The point's share of the series total.
inline constexpr short LABEL_CUSTOM = 16; ///< The text in the point's label box; never the kind of a whole series.

/// The look of one data point.
struct tagPOINTPROPERTY
{
    int nIndex = 0;
    short nLabelKind = LABEL_NONE;
    tagFONTPROPERTY font; ///< Of the point's legend entry in a pie chart.
    tagPATTERNPROPERTY pattern;
    tagTITLEPROPERTY label;
    int nLabelRefHeight = 0;    ///< The label font's height when the plot frame took its reference size.
    int nLabelBaseHeight = 0;   ///< The label font's height as the plot frame keeps it while it is resized.
    int nBaseHeight = 0;        ///< The height of `font` at the chart's reference size.
    CPoint ptLabelOffset{0, 0}; ///< How far the user has moved the label from its default place.
    BOOL bLabelMoved = FALSE;   ///< A moved label gets a leader line.

    void ScaleLabelOffset(double sx, double sy)
    {
        ptLabelOffset = CPoint(Truncate(ptLabelOffset.x * sx), Truncate(ptLabelOffset.y * sy));
    }
};
