#include "elements/paint/CChartDC.h"

namespace
{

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
    Rectangle(rect);
}

void CChartDC::DrawBox(const CRect& rect, const tagPATTERNPROPERTY& pattern)
{
    Fill(rect, FillColor(pattern, kWhite));
    Outline(rect, BorderStroke(pattern, kBlack));
}

void CChartDC::Line(CPoint from, CPoint to)
{
    MoveTo(from);
    LineTo(to);
}

void CChartDC::InvertHandle(CPoint centre, int size)
{
    PatBlt(centre.x - size / 2, centre.y - size / 2, size, size, DSTINVERT);
}
