#pragma once

#include "classlib/base/CRect.h"
#include "core/model/PatternProperty.h"

#include <windows.h>

#include <optional>

class CDC;
class CChartDC;

/// Paints the symbol of a data point, in a chart, a legend entry or a dialog's sample. A plain value: it owns nothing.
class CPointMarker
{
public:
    /// `type` is one of the MARKER_ constants; any other value draws a filled square. The marker makes its own pen and
    /// brush, and puts the context's back.
    CPointMarker(CDC* dc, COLORREF fill, COLORREF outline, int type);
    /// In a chart's draw, whose thousands of markers share a pen and a brush a colour.
    CPointMarker(CChartDC* dc, COLORREF fill, COLORREF outline, int type);

    /// Shapes are centred on the point; the four line markers start at it.
    void Draw(int x, int y) const;
    /// Holds every pixel that a marker of this type paints at a point.
    static CRect Reach(int type, CPoint at);

private:
    static constexpr int kShortLine = 8;
    static constexpr int kLongLine = 16;

    void DrawSquare(int x, int y, bool hollow) const;
    void DrawTriangle(int x, int y, bool hollow) const;
    void DrawDiamond(int x, int y, bool hollow) const;
    void DrawCircle(int x, int y, bool hollow) const;
    void DrawShortHLine(int x, int y) const { DrawLine(x, y, kShortLine, 0); }
    void DrawLongHLine(int x, int y) const { DrawLine(x, y, kLongLine, 0); }
    void DrawShortVLine(int x, int y) const { DrawLine(x, y, 0, kShortLine); }
    void DrawLongVLine(int x, int y) const { DrawLine(x, y, 0, kLongLine); }

    void DrawLine(int x, int y, int dx, int dy) const;
    template <class Paint>
    void DrawShape(bool hollow, Paint paint) const;

    int m_nType;
    COLORREF m_crFill;
    COLORREF m_crOutline;
    CDC* m_pDC;
    CChartDC* m_pChartDC = nullptr;
};

/// Draws the marker that a pattern asks for, if any. An automatic one is filled with `automatic` and outlined in black.
void DrawPatternMarker(CDC& dc, const tagPATTERNPROPERTY& pattern, COLORREF automatic, POINT at);
void DrawPatternMarker(CChartDC& dc, const tagPATTERNPROPERTY& pattern, COLORREF automatic, POINT at);
