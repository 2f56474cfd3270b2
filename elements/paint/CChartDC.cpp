#include "elements/paint/CChartDC.h"

#include "classlib/gdi/CRgn.h"
#include "core/model/Numeric.h"
#include "elements/paint/Cutting.h"

#include <algorithm>
#include <array>
#include <vector>

namespace
{

/// GDI works through every dash of a wide line, and every row of a polygon, in sight or not: minutes for millions of
/// pixels. A shape that leaves this square is cut to the visible area first; all others keep their places exactly.
constexpr CRect kUncutArea(-(1 << 14), -(1 << 14), 1 << 14, 1 << 14);
/// Keeps a cut out of sight, whatever the pen.
constexpr int kCutMargin = 1024;
/// How many of its corners along each line a piece of a band's fill spans: few enough that GDI fills it in steps.
constexpr std::size_t kBandPiece = 32;

bool NeedsCut(CPoint a, CPoint b)
{
    return !kUncutArea.PtInRect(a) || !kUncutArea.PtInRect(b);
}

bool IsUncut(CPoint point)
{
    return kUncutArea.PtInRect(point);
}

bool IsSlanted(CPoint from, CPoint to)
{
    return from.x != to.x && from.y != to.y;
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
    return font.lfEscapement;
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

/// The plain kind of pen costs GDI the least a stroke, and stands in for a geometric one where it paints alike. Lines
/// of such a pen can also go to GDI together, and paint what they would one by one.
bool CreateStrokePen(CPen& pen, const Stroke& stroke)
{
    if (!stroke.geometric || IsPlainPixelLine(stroke))
        return pen.CreatePen(stroke.style, stroke.width, stroke.color);
    const LOGBRUSH brush{BS_SOLID, stroke.color, 0};
    return pen.CreatePen(PS_GEOMETRIC | stroke.style, stroke.width, &brush);
}

} // namespace

CChartDC::Attachment::Attachment(CChartDC& dc, HDC target, const CRect& served, CTextMeter* meter)
    : m_dc(dc), m_savedState(::SaveDC(target))
{
    m_dc.Attach(target);
    m_dc.m_pMeter = meter;
    // Whatever an element's record says, nothing is painted over what lies around the chart: the host's cells. Where
    // the context already shows no more than the chart, a clip of our own would only make every stroke dearer.
    CRect clip;
    switch (::GetClipBox(target, &clip))
    {
    case ERROR: // A metafile has no clip box: it shows what it is given.
        m_dc.m_rcVisible = served;
        m_dc.IntersectClipRect(served);
        break;
    case NULLREGION:
        m_dc.m_rcVisible = CRect();
        break;
    default:
        m_dc.m_rcVisible = clip & served;
        if (m_dc.m_rcVisible != clip) // the clip box reaches beyond the chart
            m_dc.IntersectClipRect(served);
        break;
    }
    m_dc.m_bPlainText = LaysTextOutPlainly(target);
    m_dc.m_bCopiesPen = ::GetROP2(target) == R2_COPYPEN;
    m_dc.SetBkMode(TRANSPARENT);
}

CChartDC::Attachment::~Attachment()
{
    m_dc.RestoreDC(m_savedState);
    m_dc.Detach();
    m_dc.m_pMeter = nullptr;
    m_dc.m_textColor = m_dc.m_fillColor = std::nullopt;
    m_dc.m_pens.Clear();
    m_dc.m_brushes.Clear();
    m_dc.m_fonts.Clear();
}

std::optional<CRect> CChartDC::CutArea() const
{
    CRect area = m_rcVisible;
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
    if (m_textColor != color)
        SetTextColor(color);
    m_textColor = color;
}

void CChartDC::Fill(const CRect& rect, std::optional<COLORREF> color)
{
    if (!color)
        return;
    // The background colour is left as it is, for the next fill: texts are drawn without one.
    if (m_fillColor != color)
        SetBkColor(*color);
    m_fillColor = color;
    ::ExtTextOutW(m_hDC, 0, 0, ETO_OPAQUE, rect, nullptr, 0, nullptr);
}

std::optional<COLORREF> CChartDC::CoveringColor(const Stroke& stroke, std::span<const CPoint> path, bool closed) const
{
    if (!MayCover(stroke.width, m_rcVisible) || stroke.style != PS_SOLID || !m_bCopiesPen || path.empty())
        return std::nullopt;
    const bool covers = closed ? OutlineCovers(path, stroke.width, m_rcVisible)
                               : LineCovers(path.front(), path.back(), stroke.width, m_rcVisible);
    return covers ? std::optional(stroke.color) : std::nullopt;
}

const std::optional<Stroke>& CChartDC::PenInUse() const
{
    static const std::optional<Stroke> kUnknown;
    const std::optional<Stroke>* pen = m_pens.Current();
    return pen ? *pen : kUnknown;
}

void CChartDC::Outline(const CRect& rect, const std::optional<Stroke>& stroke)
{
    if (!stroke)
        return;
    const std::array corners{rect.TopLeft(), CPoint(rect.right, rect.top), rect.BottomRight(),
                             CPoint(rect.left, rect.bottom)};
    if (const std::optional<COLORREF> color = CoveringColor(*stroke, corners, true))
        return Fill(m_rcVisible, color);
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
    if (const std::optional<Stroke>& pen = PenInUse())
    {
        if (const std::optional<COLORREF> color = CoveringColor(*pen, std::array{from, to}, false))
            return Fill(m_rcVisible, color);
    }
    if (NeedsCut(from, to))
    {
        const std::optional<CRect> area = CutArea();
        if (!area || !CutLine(from, to, *area))
            return;
    }
    MoveTo(from);
    LineTo(to);
    if (IsSlanted(from, to))
        EndAsGeometric(to);
}

void CChartDC::Lines(std::span<const CPoint> points)
{
    const std::optional<Stroke>* pen = m_pens.Current();
    if (points.size() < 2 || (pen && !*pen))
        return; // Nothing shows of a line without a pen.
    if (!pen || !IsPlainPixelLine(**pen) || !std::ranges::all_of(points, IsUncut))
    {
        // A line that paints all that shows hides those before it.
        std::size_t first = 1;
        for (std::size_t end = points.size() - 1; pen && end > first; --end)
        {
            if (CoveringColor(**pen, std::array{points[end - 1], points[end]}, false))
            {
                first = end;
                break;
            }
        }
        for (std::size_t end = first; end < points.size(); ++end)
            Line(points[end - 1], points[end]);
        return;
    }

    CDC::Polyline(points.data(), static_cast<int>(points.size()));
    // Where one line ends, the next one starts and paints the pixel; only the last line's end is left out.
    const auto last =
        std::ranges::find_if(points.rbegin(), points.rend(), [&](CPoint point) { return point != points.back(); });
    if (last != points.rend() && IsSlanted(*last, points.back()))
        EndAsGeometric(points.back());
}

void CChartDC::EndAsGeometric(CPoint end)
{
    // A plain pen leaves out a line's last pixel; a geometric one of one pixel, for which it stands in, paints that of
    // a slanted line.
    if (const std::optional<Stroke>* pen = m_pens.Current(); pen && *pen && (*pen)->geometric)
    {
        MoveTo(end);
        LineTo(end.x + 1, end.y);
    }
}

void CChartDC::Polygon(std::span<const CPoint> corners)
{
    if (const std::optional<Stroke>& pen = PenInUse())
    {
        if (const std::optional<COLORREF> color = CoveringColor(*pen, corners, true))
            return Fill(m_rcVisible, color);
    }
    if (std::ranges::all_of(corners, IsUncut))
    {
        CDC::Polygon(corners.data(), static_cast<int>(corners.size()));
        return;
    }
    const std::optional<CRect> area = CutArea();
    const std::vector<CPoint> cut = area ? CutPolygon(corners, *area) : std::vector<CPoint>();
    if (!cut.empty())
        CDC::Polygon(cut.data(), static_cast<int>(cut.size()));
}

void CChartDC::Band(std::span<const CPoint> corners)
{
    // GDI fills a polygon of thousands of corners at a cost that grows far faster than they do. Cut across into pieces
    // side by side, which share only their edges, the band fills the same pixels at a cost in step with its corners;
    // the outline then goes round the whole.
    const std::optional<COLORREF>* brush = m_brushes.Current();
    const std::optional<Stroke>* pen = m_pens.Current();
    const std::size_t along = corners.size() / 2;
    const bool covered = pen && *pen && CoveringColor(**pen, corners, true);
    if (brush && *brush && pen && !covered && corners.size() % 2 == 0 && along > kBandPiece)
    {
        const std::optional<Stroke> outline = *pen;
        UsePen(std::nullopt);
        std::vector<CPoint> piece;
        piece.reserve(2 * (kBandPiece + 1));
        for (std::size_t first = 0; first + 1 < along; first += kBandPiece)
        {
            const std::size_t last = std::min(first + kBandPiece, along - 1);
            piece.assign(corners.begin() + first, corners.begin() + last + 1);
            piece.insert(piece.end(), corners.end() - 1 - last, corners.end() - first);
            Polygon(piece);
        }
        UseBrush(std::nullopt);
        UsePen(outline);
    }
    Polygon(corners);
}

void CChartDC::Text(CPoint origin, std::wstring_view text)
{
    if (text.empty() || !m_bPlainText || IsShapedText(text))
    {
        TextOut(origin.x, origin.y, text);
        return;
    }

    const int escapement = Escapement();
    std::vector<int> ends;
    CharacterRange shown = CharactersShown(text, origin, escapement, m_rcVisible, ends);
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

void CChartDC::PaintInside(const CRect& area, const std::function<void()>& paint)
{
    // The clip region is the host's and the draw's: it is narrowed for the paint and given back as it was, also when
    // the paint throws. What is in sight narrows with it, so that a pen that covers the area paints as a fill of it.
    CRgn before(CRect{});
    const bool clipped = ::GetClipRgn(m_hDC, before) == 1;
    const struct Restore
    {
        CChartDC& dc;
        CRect visible;
        HRGN clip;
        ~Restore()
        {
            ::SelectClipRgn(dc.m_hDC, clip);
            dc.m_rcVisible = visible;
        }
    } restore{*this, m_rcVisible, clipped ? HRGN(before) : nullptr};
    IntersectClipRect(area);
    m_rcVisible = m_rcVisible & area;
    paint();
}

void CChartDC::TextInside(CPoint origin, std::wstring_view text, const CRect& area)
{
    PaintInside(area, [&] { Text(origin, text); });
}

void CChartDC::TextInCell(std::wstring_view text, const CRect& cell, UINT format)
{
    const bool cut = (format & DT_NOCLIP) == 0;
    const CRect area = cut ? m_rcVisible & cell : m_rcVisible;
    if (area.IsRectEmpty() || text.empty())
        return;
    // Other flags, other contexts and texts of several lines or of shaped scripts are left to DrawText.
    constexpr UINT kPlaced = DT_CENTER | DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOCLIP | DT_NOPREFIX;
    const bool prefixed = (format & DT_NOPREFIX) == 0 && text.find(L'&') != std::wstring_view::npos;
    if ((format & ~kPlaced) != 0 || prefixed || !m_bPlainText || Escapement() != 0 || IsShapedText(text) ||
        text.find_first_of(L"\t\r\n") != std::wstring_view::npos)
    {
        DrawText(text, cell, format);
        return;
    }

    // Where DrawText puts it.
    const CSize extent = Extent(text);
    CPoint at = cell.TopLeft();
    if ((format & DT_CENTER) != 0)
        at.x = (cell.left + cell.right - extent.cx) / 2;
    else if ((format & DT_RIGHT) != 0)
        at.x = cell.right - extent.cx;
    if ((format & (DT_SINGLELINE | DT_VCENTER)) == (DT_SINGLELINE | DT_VCENTER))
        at.y = cell.top + cell.Height() / 2 - extent.cy / 2;

    // A text that starts at the cell's left edge keeps its place when its end is left out.
    int end = static_cast<int>(text.size());
    if ((format & (DT_CENTER | DT_RIGHT)) == 0)
    {
        std::vector<int> ends;
        end = CharactersShown(text, CPoint(at.x, area.top), 0, area, ends).end;
    }
    if (end > 0)
        ::ExtTextOutW(m_hDC, at.x, at.y, cut ? ETO_CLIPPED : 0, cell, text.data(), end, nullptr);
}

CSize CChartDC::Extent(std::wstring_view text) const
{
    if (const FontKey* font = m_fonts.Current(); font && m_pMeter)
        return m_pMeter->Measure(font->font, text);
    return GetTextExtent(text);
}

int CChartDC::Escapement() const
{
    constexpr int kFullTurn = 3600;
    const FontKey* font = m_fonts.Current();
    const int escapement = font ? font->font.lfEscapement : EscapementOf(m_hDC);
    return (escapement % kFullTurn + kFullTurn) % kFullTurn;
}

CharacterRange CChartDC::CharactersShown(std::wstring_view text, CPoint origin, int escapement, const CRect& area,
                                         std::vector<int>& ends) const
{
    // Most texts lie wholly in sight, and their characters need not be measured one by one.
    if (LineInside(origin, escapement, Extent(text), area))
        return {0, static_cast<int>(text.size())};

    ends.resize(text.size());
    SIZE extent{};
    ::GetTextExtentExPointW(m_hDC, text.data(), static_cast<int>(text.size()), 0, nullptr, ends.data(), &extent);
    return WholeCharacters(CharactersInside({origin, escapement, extent.cy, ends}, area), text);
}

void CChartDC::InvertHandle(CPoint centre, int size)
{
    PatBlt(centre.x - size / 2, centre.y - size / 2, size, size, DSTINVERT);
}
