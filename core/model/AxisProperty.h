#pragma once

#include "classlib/base/CPoint.h"
#include "core/model/TitleProperty.h"

/// One axis with its gridlines, title and unit title.
struct tagAXISPROPERTY
{
    double dMin = 0.0; ///< Value axis: computed by the scaling, like dMax, dStep and dPixelsPerUnit.
    double dMax = 0.0;
    double dStep = 0.0; ///< Between two labelled values.
    int nDivisions = 0; ///< The number of categories, or of steps.
    BOOL bVisible = FALSE;
    BYTE bReserved = 0;
    double dPixelsPerUnit = 0.0;
    CPoint ptTitleOffset{0, 0}; ///< How far the user has moved the title from its default place.
    CPoint ptUnitOffset{0, 0};  ///< The same for the unit title.
    int nReserved = 0;
    int nBaseHeight = 0; ///< The font's height at the chart's reference size.
    COLORREF crColor = RGB(0, 0, 0);
    LOGFONTW lf = DefaultFont();
    int nReserved2[8] = {};
    tagPATTERNPROPERTY patLine;
    tagTITLEPROPERTY title;
    BOOL bShowGrid = TRUE;
    tagPATTERNPROPERTY patGrid;
    tagTITLEPROPERTY unitTitle; ///< Only the value axis shows it.
};
