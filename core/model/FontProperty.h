#pragma once

#include "classlib/base/CString.h"

#include <windows.h>

inline constexpr int kDefaultFontHeight = 15;
/// Texts that shrink to make room go down to this height, about that of the system's own dialogs; below it the strokes
/// of Chinese characters run together.
inline constexpr int kLegibleTextHeight = 12;

/// The regular font in the face that the resource module names.
LOGFONTW DefaultFont(BYTE charSet = DEFAULT_CHARSET);

/// The room that a line of text needs. Hosts may give heights in either sign.
int FontHeight(const LOGFONTW& font);

/// Stores at most 31 characters and zeroes the rest of the field, so that equal names give equal fonts.
void SetFaceName(LOGFONTW& font, const wchar_t* name);

/// A font from a host or a file, with bounded sizes and a terminated face name.
LOGFONTW SafeFont(LOGFONTW font);

/// Compares byte by byte, the whole face-name field included.
bool SameFont(const LOGFONTW& a, const LOGFONTW& b);

/// A text with its font and colour.
struct tagFONTPROPERTY
{
    LOGFONTW lf = DefaultFont();
    COLORREF crColor = RGB(0, 0, 0);
    CString strText;

    bool operator==(const tagFONTPROPERTY& other) const;
};
