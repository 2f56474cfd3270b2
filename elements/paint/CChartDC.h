#pragma once

#include "classlib/gdi/CBrush.h"
#include "classlib/gdi/CDC.h"
#include "classlib/gdi/CFont.h"
#include "classlib/gdi/CPen.h"
#include "elements/paint/CTextMeter.h"
#include "elements/paint/CToolCache.h"
#include "elements/paint/Cutting.h"
#include "elements/paint/FontKey.h"
#include "elements/paint/Stroke.h"

#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

/// The host's device context for the length of one draw. Painters say what they need and never put anything back: the
/// tools are shared within the draw, and the context is restored once, at its end. Text backgrounds are transparent.
/// Whoever selects an object past this class must select the previous one again.
class CChartDC : public CDC
{
public:
    /// Keeps a host's context attached, and leaves it as it was found, on every way out of a draw.
    class Attachment
    {
    public:
        /// `served` is the area that the draw is for, in the target's coordinates: what lies beyond it need not show.
        /// Texts are placed by the meter's extents, those that the layout took; without one, by the target's.
        Attachment(CChartDC& dc, HDC target, const CRect& served, CTextMeter* meter = nullptr);
        ~Attachment();
        Attachment(const Attachment&) = delete;
        Attachment& operator=(const Attachment&) = delete;

    private:
        CChartDC& m_dc;
        int m_savedState;
    };

    /// The side of the square that marks a selected element.
    static constexpr int kHandleSize = 8;

    /// Without a stroke, outlines are left out.
    void UsePen(const std::optional<Stroke>& stroke);
    /// Without a colour, shapes are hollow.
    void UseBrush(std::optional<COLORREF> color);
    void UseFont(const LOGFONTW& font, COLORREF color);

    void Fill(const CRect& rect, std::optional<COLORREF> color);
    void Outline(const CRect& rect, const std::optional<Stroke>& stroke);
    /// Fills and outlines a box that is white with a black border unless its pattern says otherwise.
    void DrawBox(const CRect& rect, const tagPATTERNPROPERTY& pattern);
    /// A line in the pen in use.
    void Line(CPoint from, CPoint to);
    /// Lines from each point to the next in the pen in use, as one line each would draw them.
    void Lines(std::span<const CPoint> points);
    /// A polygon in the pen and brush in use.
    void Polygon(std::span<const CPoint> corners);
    /// A polygon that runs along one line of points and back along another, as an area between two lines does: so
    /// many corners forwards, then as many backwards. In the pen and brush in use.
    void Band(std::span<const CPoint> corners);
    /// Keeps whatever `paint` paints inside an area, and gives the context its clip back afterwards.
    void PaintInside(const CRect& area, const std::function<void()>& paint);
    /// A line of text in the font in use, from its top-left corner. Only the characters that can be seen are handed
    /// over, since each costs its glyph's pixels at the font's full size.
    void Text(CPoint origin, std::wstring_view text);
    /// The same, cut off at the edges of an area.
    void TextInside(CPoint origin, std::wstring_view text, const CRect& area);
    /// A line of text placed in a cell as DrawText places it with these of its flags: DT_LEFT, DT_CENTER or DT_RIGHT,
    /// DT_VCENTER with DT_SINGLELINE, DT_NOCLIP and DT_NOPREFIX. Of a text at the left, what runs out of sight is not
    /// handed over.
    void TextInCell(std::wstring_view text, const CRect& cell, UINT format);
    /// Inverts the square centred on a point.
    void InvertHandle(CPoint centre, int size = kHandleSize);

private:
    /// A pen that paints every pixel in sight along this path hides whatever lies under it, and paints as a fill in its
    /// colour: at a cost bounded by the pixels in sight, where GDI's wide strokes cost in step with their own size.
    std::optional<COLORREF> CoveringColor(const Stroke& stroke, std::span<const CPoint> path, bool closed) const;
    /// None when unknown or null.
    const std::optional<Stroke>& PenInUse() const;
    /// Paints the last pixel of a line as the geometric pen that the pen in use stands for would.
    void EndAsGeometric(CPoint end);
    /// A text's extent in the font in use.
    CSize Extent(std::wstring_view text) const;
    /// Of the font in use, in tenths of a degree from 0 to 3599.
    int Escapement() const;
    /// The whole characters of a line of text that come into an area; `ends` gets where each ends, unless all come.
    CharacterRange CharactersShown(std::wstring_view text, CPoint origin, int escapement, const CRect& area,
                                   std::vector<int>& ends) const;
    /// Where a shape that reaches far is cut; none when nothing shows.
    std::optional<CRect> CutArea() const;

    /// The part of the served area that the context shows. Nothing changes a context's clip or mapping during a draw,
    /// so they are asked once.
    CRect m_rcVisible;
    /// Text is laid out from its reference point along the font's escapement, as the cutting of texts assumes.
    bool m_bPlainText = false;
    /// Pens paint their colour, as fills do.
    bool m_bCopiesPen = false;
    CTextMeter* m_pMeter = nullptr;
    /// What the context holds since this class set them.
    std::optional<COLORREF> m_textColor;
    std::optional<COLORREF> m_fillColor;
    CToolCache<std::optional<Stroke>, CPen> m_pens;
    CToolCache<std::optional<COLORREF>, CBrush> m_brushes;
    CToolCache<FontKey, CFont> m_fonts;
};
