#include "elements/paint/CChartDC.h"

#include "core/model/Numeric.h"

#include <algorithm>

namespace
{

/// GDI works through every dash of a wide line, in sight or not, which takes minutes for a line of millions of pixels.
/// One that leaves this square is cut to the visible area first; all others keep the places of their dashes.
constexpr CRect kUncutArea(-(1 << 14), -(1 << 14), 1 << 14, 1 << 14);
/// Keeps a cut out of sight, whatever the pen.
constexpr int kCutMargin = 1024;

bool NeedsCut(CPoint a, CPoint b)
{
    return !kUncutArea.PtInRect(a) || !kUncutArea.PtInRect(b);
}

CRect CutArea(HDC dc)
{
    CRect area;
    ::GetClipBox(dc, &area);
    ::InflateRect(&area, kCutMargin, kCutMargin);
    return area;
}

/// Shortens a line to its part inside an area; false when it has none.
bool CutLine(CPoint& from, CPoint& to, const CRect& area)
{
    double enter = 0;
    double leave = 1;
    const auto cutAlong = [&](double start, double length, int low, int high) {
        if (length == 0)
            return low <= start && start <= high;
        const double atLow = (low - start) / length;
        const double atHigh = (high - start) / length;
        enter = std::max(enter, std::min(atLow, atHigh));
        leave = std::min(leave, std::max(atLow, atHigh));
        return enter <= leave;
    };
    const CPoint start = from;
    const CSize run = to - from;
    if (!cutAlong(start.x, run.cx, area.left, area.right) || !cutAlong(start.y, run.cy, area.top, area.bottom))
        return false;
    from = CPoint(Round(start.x + enter * run.cx), Round(start.y + enter * run.cy));
    to = CPoint(Round(start.x + leave * run.cx), Round(start.y + leave * run.cy));
    return true;
}

CRect CutRect(const CRect& rect, const CRect& area)
{
    return CRect(std::clamp(rect.left, area.left, area.right), std::clamp(rect.top, area.top, area.bottom),
                 std::clamp(rect.right, area.left, area.right), std::clamp(rect.bottom, area.top, area.bottom));
}

bool CreateStrokePen(CPen& pen, const Stroke& stroke)
{
    if (!stroke.geometric)
        return pen.CreatePen(stroke.style, stroke.width, stroke.color);
    const LOGBRUSH brush{BS_SOLID, stroke.color, 0};
    return pen.CreatePen(PS_GEOMETRIC | stroke.style, stroke.width, &brush);
}

} // namespace

CChartDC::Attachment::Attachment(CChartDC& dc, HDC target) : m_dc(dc), m_savedState(::SaveDC(target))
{
    m_dc.Attach(target);
    m_dc.SetBkMode(TRANSPARENT);
}

CChartDC::Attachment::~Attachment()
{
    m_dc.RestoreDC(m_savedState);
    m_dc.Detach();
    m_dc.m_pens.Clear();
    m_dc.m_brushes.Clear();
    m_dc.m_fonts.Clear();
}

void CChartDC::UsePen(const std::optional<Stroke>& stroke)
{
    m_pens.Select(*this, stroke, [&](CPen& pen) {
        if (!stroke || !CreateStrokePen(pen, *stroke))
            pen.CreateStockObject(NULL_PEN);
    });
}

void CChartDC::UseBrush(std::optional<COLORREF> color)
{
    m_brushes.Select(*this, color, [&](CBrush& brush) {
        if (!color || !brush.CreateSolidBrush(*color))
            brush.CreateStockObject(NULL_BRUSH);
    });
}

void CChartDC::UseFont(const LOGFONTW& font, COLORREF color)
{
    m_fonts.Select(*this, {font}, [&](CFont& tool) { tool.CreateFontIndirect(&font); });
    SetTextColor(color);
}

void CChartDC::Fill(const CRect& rect, std::optional<COLORREF> color)
{
    if (color)
        FillSolidRect(rect, *color);
}

void CChartDC::Outline(const CRect& rect, const std::optional<Stroke>& stroke)
{
    if (!stroke)
        return;
    UsePen(stroke);
    UseBrush(std::nullopt);
    Rectangle(NeedsCut(rect.TopLeft(), rect.BottomRight()) ? CutRect(rect, CutArea(m_hDC)) : rect);
}

void CChartDC::DrawBox(const CRect& rect, const tagPATTERNPROPERTY& pattern)
{
    Fill(rect, FillColor(pattern, kWhite));
    Outline(rect, BorderStroke(pattern, kBlack));
}

void CChartDC::Line(CPoint from, CPoint to)
{
    if (NeedsCut(from, to) && !CutLine(from, to, CutArea(m_hDC)))
        return;
    MoveTo(from);
    LineTo(to);
}

void CChartDC::InvertHandle(CPoint centre, int size)
{
    PatBlt(centre.x - size / 2, centre.y - size / 2, size, size, DSTINVERT);
}
