// Where titles lie until the user moves them. `text` is the extent of a title's text as if it were horizontal; all
// rectangles are chart-relative.
#pragma once

#include "classlib/base/CRect.h"

/// The escapement of a text that runs upwards. Titles are drawn only in this direction and horizontally.
inline constexpr int kVerticalEscapement = 900;

inline bool IsVertical(const LOGFONTW& font)
{
    return font.lfEscapement == kVerticalEscapement;
}

/// A rectangle with its width and height exchanged about its top-left corner.
constexpr CRect Turned(const CRect& rect)
{
    return CRect(rect.TopLeft(), CSize(rect.Height(), rect.Width()));
}

/// A horizontal title centred on x.
constexpr CRect HorizontalTitleRect(CSize text, int x, int top)
{
    return CRect(x - text.cx / 2, top, x + text.cx / 2, top + text.cy);
}

/// A vertical title centred on y.
constexpr CRect VerticalTitleRect(CSize text, int left, int y)
{
    return CRect(left, y - text.cx / 2, left + text.cy, y + text.cx / 2);
}

/// A data label of this size that begins at its point.
constexpr CRect DataLabelRect(CSize text, CPoint anchor)
{
    return CRect(anchor.x, anchor.y - text.cy / 2, anchor.x + 2 * (text.cx / 2), anchor.y + text.cy / 2);
}
