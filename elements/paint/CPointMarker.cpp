/*
 * Paints point symbols by one of two routes, settled at construction. With a CChartDC, pens and
 * brushes come from its shared caches and stay selected; with a plain CDC, each shape makes its
 * own tools and holds them selected just while it paints. Draw maps the type to a shape method,
 * which works out the geometry and leaves the tools to DrawShape or DrawLine. DrawPatternMarker
 * resolves a pattern's colours first. Reach repeats the geometry as bounds, so a change to a
 * shape's size or pen width must be made there too.
 */
#include "elements/paint/CPointMarker.h"

#include "classlib/gdi/CDC.h"
#include "classlib/gdi/CSelectGuard.h"
#include "elements/paint/CChartDC.h"
#include "elements/paint/Stroke.h"

#include <array>

namespace
{
constexpr int kHalfSize = 4;
constexpr int kLineWidth = 2;

CRect BoxAround(int x, int y)
{
    // A point at (10, 10) gives the box from 6 to 14. Rectangle and Ellipse leave out the right
    // and bottom edges in GDI's default graphics mode, while a polygon's outline runs through 14
    // itself.
    return CRect(x - kHalfSize, y - kHalfSize, x + kHalfSize, y + kHalfSize);
}

template <std::size_t N>
void DrawPolygon(CDC& dc, const std::array<POINT, N>& corners)
{
    dc.Polygon(corners.data(), static_cast<int>(N));
}

template <class Context>
void DrawMarkerOf(Context& dc, const tagPATTERNPROPERTY& pattern, COLORREF automatic, POINT at)
{
    const std::optional<COLORREF> fill = ModeColor(pattern.nMarkerMode, pattern.crFill, automatic);
    const std::optional<COLORREF> outline = ModeColor(pattern.nMarkerMode, pattern.crBorder, kBlack);
    // A missing colour means no marker at all, not a hollow one: hollowness comes from the type
    // alone.
    if (fill && outline)
        CPointMarker(&dc, *fill, *outline, pattern.nMarkerType).Draw(at.x, at.y);
}
} // namespace

CPointMarker::CPointMarker(CDC* dc, COLORREF fill, COLORREF outline, int type)
    : m_nType(type), m_crFill(fill), m_crOutline(outline), m_pDC(dc)
{
}

// The cast picks the CDC constructor; without it this one would delegate to itself.
CPointMarker::CPointMarker(CChartDC* dc, COLORREF fill, COLORREF outline, int type)
    : CPointMarker(static_cast<CDC*>(dc), fill, outline, type)
{
    // A delegating constructor can have no other member initialisers, so the pointer is set in the
    // body. It names the same object as m_pDC, and being non-null is what selects the shared
    // tools.
    m_pChartDC = dc;
}

void CPointMarker::Draw(int x, int y) const
{
    switch (m_nType)
    {
    case MARKER_TRIANGLE:
    case MARKER_HOLLOW_TRIANGLE:
        return DrawTriangle(x, y, m_nType == MARKER_HOLLOW_TRIANGLE);
    case MARKER_DIAMOND:
    case MARKER_HOLLOW_DIAMOND:
        return DrawDiamond(x, y, m_nType == MARKER_HOLLOW_DIAMOND);
    case MARKER_CIRCLE:
    case MARKER_HOLLOW_CIRCLE:
        return DrawCircle(x, y, m_nType == MARKER_HOLLOW_CIRCLE);
    case MARKER_SHORT_HLINE:
        return DrawShortHLine(x, y);
    case MARKER_LONG_HLINE:
        return DrawLongHLine(x, y);
    case MARKER_SHORT_VLINE:
        return DrawShortVLine(x, y);
    case MARKER_LONG_VLINE:
        return DrawLongVLine(x, y);
    // The hollow square has no case of its own: it shares this one with the filled square and
    // unknown types, and only its own constant leaves the fill out.
    default:
        return DrawSquare(x, y, m_nType == MARKER_HOLLOW_SQUARE);
    }
}

CRect CPointMarker::Reach(int type, CPoint at)
{
    // A shape's outline takes in its right and bottom corners; a line's pen spreads a pixel each way.
    const auto line = [&](int dx, int dy) { return CRect(at.x - 1, at.y - 1, at.x + dx + 2, at.y + dy + 2); };
    // A short horizontal line at (10, 20) gives (9, 19, 20, 22), that is pixels 9 to 19 across and
    // 19 to 21 down. A shape at (10, 10) gives (6, 6, 15, 15), which takes in a polygon's corner
    // at 14.
    switch (type)
    {
    case MARKER_SHORT_HLINE:
        return line(kShortLine, 0);
    case MARKER_LONG_HLINE:
        return line(kLongLine, 0);
    case MARKER_SHORT_VLINE:
        return line(0, kShortLine);
    case MARKER_LONG_VLINE:
        return line(0, kLongLine);
    default:
        return BoxAround(at.x, at.y) + CRect(0, 0, 1, 1);
    }
}

template <class Paint>
void CPointMarker::DrawShape(bool hollow, Paint paint) const
{
    const std::optional<COLORREF> fill = hollow ? std::nullopt : std::optional(m_crFill);
    if (m_pChartDC)
    {
        // Nothing is put back here, since the chart's context is restored once, when its draw
        // ends. Both tools must be set for each shape, as the previous marker may have left others
        // in use.
        m_pChartDC->UsePen(Stroke{m_crOutline});
        m_pChartDC->UseBrush(fill);
        paint(*m_pDC);
        return;
    }

    const CPen pen(PS_SOLID, 1, m_crOutline);
    CBrush brush;
    if (fill)
        brush.CreateSolidBrush(*fill);
    else
        brush.CreateStockObject(NULL_BRUSH);
    // The guards are declared after the tools and so are destroyed before them: the old objects
    // are selected again by the time the pen and brush are deleted. GDI does not delete a pen or
    // brush that is still selected.
    const CSelectGuard selectedPen(*m_pDC, pen);
    const CSelectGuard selectedBrush(*m_pDC, brush);
    paint(*m_pDC);
}

void CPointMarker::DrawSquare(int x, int y, bool hollow) const
{
    DrawShape(hollow, [&](CDC& dc) { dc.Rectangle(BoxAround(x, y)); });
}

void CPointMarker::DrawTriangle(int x, int y, bool hollow) const
{
    const CRect box = BoxAround(x, y);
    // At (10, 10) the corners are (14, 14), (10, 6) and (6, 14): the point lies halfway up the
    // box, not at the triangle's centroid.
    const std::array<POINT, 3> corners{{{box.right, box.bottom}, {x, box.top}, {box.left, box.bottom}}};
    DrawShape(hollow, [&](CDC& dc) { DrawPolygon(dc, corners); });
}

void CPointMarker::DrawDiamond(int x, int y, bool hollow) const
{
    const CRect box = BoxAround(x, y);
    const std::array<POINT, 4> corners{{{x, box.top}, {box.left, y}, {x, box.bottom}, {box.right, y}}};
    DrawShape(hollow, [&](CDC& dc) { DrawPolygon(dc, corners); });
}

void CPointMarker::DrawCircle(int x, int y, bool hollow) const
{
    DrawShape(hollow, [&](CDC& dc) { dc.Ellipse(BoxAround(x, y)); });
}

void CPointMarker::DrawLine(int x, int y, int dx, int dy) const
{
    if (m_pChartDC)
    {
        // A line marker has no interior, so it takes the fill colour, and the outline colour goes
        // unused.
        m_pChartDC->UsePen(Stroke{m_crFill, kLineWidth});
        m_pChartDC->Line(CPoint(x, y), CPoint(x + dx, y + dy));
        return;
    }

    const CPen pen(PS_SOLID, kLineWidth, m_crFill);
    const CSelectGuard selectedPen(*m_pDC, pen);
    m_pDC->MoveTo(x, y);
    m_pDC->LineTo(x + dx, y + dy);
}

void DrawPatternMarker(CDC& dc, const tagPATTERNPROPERTY& pattern, COLORREF automatic, POINT at)
{
    DrawMarkerOf(dc, pattern, automatic, at);
}

// The body matches the overload above, but the context's static type differs, and that type picks
// the CPointMarker constructor. Passing a chart's context as a CDC would make new tools for each
// marker.
void DrawPatternMarker(CChartDC& dc, const tagPATTERNPROPERTY& pattern, COLORREF automatic, POINT at)
{
    DrawMarkerOf(dc, pattern, automatic, at);
}
