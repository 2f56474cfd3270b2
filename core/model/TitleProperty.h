#pragma once

#include "classlib/base/CRect.h"
#include "core/model/FontProperty.h"
#include "core/model/PatternProperty.h"

/// A text box: the chart title, an axis title, a unit title or a data label.
struct tagTITLEPROPERTY
{
    static constexpr int kMaxTextLength = 249;

    BYTE bShow = FALSE;
    int nReserved = 0;
    int nBaseHeight = 0; ///< The font's height at the chart's reference size.
    tagPATTERNPROPERTY pattern;
    CRect rect{0, 0, 0, 0}; ///< Chart-relative.
    LOGFONTW lf = DefaultFont();
    COLORREF crColor = RGB(0, 0, 0);
    wchar_t szText[kMaxTextLength + 1] = {};

    /// Cuts the text to kMaxTextLength and zeroes the rest of the field, all of which is saved. Null empties it.
    void SetText(const wchar_t* text);

    bool HasText() const { return szText[0] != L'\0'; }
    /// Whether it is drawn: shown, and with a text to show.
    bool Shows() const { return bShow && HasText(); }
};
