#include "elements/paint/CChartDC.h"

#include "classlib/gdi/CRgn.h"

#include "core/model/Numeric.h"
#include "elements/paint/Cutting.h"

#include <algorithm>
#include <vector>

namespace
{

/// GDI works through every dash of a wide line, and every row of a polygon, in sight or not: minutes for millions of
/// pixels. A shape that leaves this square is cut to the visible area first; all others keep their places exactly.
constexpr CRect kUncutArea(-(1 << 14), -(1 << 14), 1 << 14, 1 << 14);
/// Keeps a cut out of sight, whatever the pen.
constexpr int kCutMargin = 1024;

bool NeedsCut(CPoint a, CPoint b)
{
    return !kUncutArea.PtInRect(a) || !kUncutArea.PtInRect(b);
}

/// Text is laid out from its reference point along the font's escapement, as the cutting of texts assumes.
bool LaysTextOutPlainly(HDC dc)
{
    return ::GetMapMode(dc) == MM_TEXT && ::GetGraphicsMode(dc) == GM_COMPATIBLE && ::GetLayout(dc) == 0 &&
           ::GetTextAlign(dc) == (TA_LEFT | TA_TOP | TA_NOUPDATECP);
}

int EscapementOf(HDC dc)
{
    LOGFONTW font{};
    ::GetObjectW(::GetCurrentObject(dc, OBJ_FONT), sizeof font, &font);
    constexpr int kFullTurn = 3600;
    return (font.lfEscapement % kFullTurn + kFullTurn) % kFullTurn;
}

/// Where a character that starts so far along a line lies, for a line that runs along an axis; none for any other.
std::optional<CPoint> AxisStep(int escapement, int distance)
{
    switch (escapement)
    {
    case 0:
        return CPoint(distance, 0);
    case 900:
        return CPoint(0, -distance);
    case 1800:
        return CPoint(-distance, 0);
    case 2700:
        return CPoint(0, distance);
    default:
        return std::nullopt;
    }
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

CChartDC::Attachment::Attachment(CChartDC& dc, HDC target, const CRect& served)
    : m_dc(dc), m_savedState(::SaveDC(target))
{
    m_dc.Attach(target);
    m_dc.m_rcServed = served;
    // Whatever an element's record says, nothing is painted over what lies around the chart: the host's cells.
    m_dc.IntersectClipRect(served);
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

CRect CChartDC::VisibleArea() const
{
    CRect clip;
    switch (::GetClipBox(m_hDC, &clip))
    {
    case ERROR: // A metafile has no clip box: it shows what it is given.
        return m_rcServed;
    case NULLREGION:
        return {};
    default:
        return clip & m_rcServed;
    }
}

std::optional<CRect> CChartDC::CutArea() const
{
    CRect area = VisibleArea();
    if (area.IsRectEmpty())
        return std::nullopt;
    area.InflateRect(kCutMargin, kCutMargin);
    return area;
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
    if (!NeedsCut(rect.TopLeft(), rect.BottomRight()))
        Rectangle(rect);
    else if (const std::optional<CRect> area = CutArea())
        Rectangle(CutRect(rect, *area));
}

void CChartDC::DrawBox(const CRect& rect, const tagPATTERNPROPERTY& pattern)
{
    Fill(rect, FillColor(pattern, kWhite));
    Outline(rect, BorderStroke(pattern, kBlack));
}

void CChartDC::Line(CPoint from, CPoint to)
{
    if (NeedsCut(from, to))
    {
        const std::optional<CRect> area = CutArea();
        if (!area || !CutLine(from, to, *area))
            return;
    }
    MoveTo(from);
    LineTo(to);
}

void CChartDC::Polygon(std::span<const CPoint> corners)
{
    if (std::ranges::all_of(corners, [](CPoint corner) { return kUncutArea.PtInRect(corner); }))
    {
        CDC::Polygon(corners.data(), static_cast<int>(corners.size()));
        return;
    }
    const std::optional<CRect> area = CutArea();
    const std::vector<CPoint> cut = area ? CutPolygon(corners, *area) : std::vector<CPoint>();
    if (!cut.empty())
        CDC::Polygon(cut.data(), static_cast<int>(cut.size()));
}

void CChartDC::Text(CPoint origin, std::wstring_view text)
{
    if (text.empty() || !LaysTextOutPlainly(m_hDC) || IsShapedText(text))
    {
        TextOut(origin.x, origin.y, text);
        return;
    }

    std::vector<int> ends(text.size());
    SIZE extent{};
    ::GetTextExtentExPointW(m_hDC, text.data(), static_cast<int>(text.size()), 0, nullptr, ends.data(), &extent);
    const int escapement = EscapementOf(m_hDC);
    CharacterRange shown =
        WholeCharacters(CharactersInside({origin, escapement, extent.cy, ends}, VisibleArea()), text);
    const int before = shown.first == 0 ? 0 : ends[shown.first - 1];
    const std::optional<CPoint> step = AxisStep(escapement, before);
    if (!step)
        shown.first = 0; // Turned at a slant, a later start could not be placed on the same pixel.
    if (shown.first < shown.end)
    {
        const CPoint start = origin + (shown.first == 0 ? CPoint() : *step);
        TextOut(start.x, start.y, text.substr(shown.first, shown.end - shown.first));
    }
}

void CChartDC::TextInside(CPoint origin, std::wstring_view text, const CRect& area)
{
    // The clip region is the host's and the draw's: it is narrowed for the text and given back as it was.
    CRgn before;
    before.CreateRectRgn(0, 0, 0, 0);
    const bool clipped = ::GetClipRgn(m_hDC, before) == 1;
    IntersectClipRect(area);
    Text(origin, text);
    ::SelectClipRgn(m_hDC, clipped ? HRGN(before) : nullptr);
}

void CChartDC::TextInCell(std::wstring_view text, const CRect& cell, bool centred)
{
    // Nothing shows beyond the cell, where DrawText cuts the text off.
    const CRect shown = VisibleArea() & cell;
    if (shown.IsRectEmpty())
        return;
    const UINT format = (centred ? DT_CENTER : DT_LEFT) | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;
    if (centred || text.empty() || !LaysTextOutPlainly(m_hDC) || IsShapedText(text) || EscapementOf(m_hDC) != 0)
    {
        DrawText(text, cell, format);
        return;
    }

    // A text that starts at the cell's left edge keeps its place when its end is left out.
    std::vector<int> ends(text.size());
    SIZE extent{};
    ::GetTextExtentExPointW(m_hDC, text.data(), static_cast<int>(text.size()), 0, nullptr, ends.data(), &extent);
    const CharacterRange inside = CharactersInside({CPoint(cell.left, shown.top), 0, extent.cy, ends}, shown);
    const int end = WholeCharacters({0, inside.end}, text).end;
    if (end > 0)
        DrawText(text.substr(0, end), cell, format);
}

void CChartDC::InvertHandle(CPoint centre, int size)
{
    PatBlt(centre.x - size / 2, centre.y - size / 2, size, size, DSTINVERT);
}
