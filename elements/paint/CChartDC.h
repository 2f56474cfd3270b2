#pragma once

#include "classlib/gdi/CBrush.h"
#include "classlib/gdi/CDC.h"
#include "classlib/gdi/CFont.h"
#include "classlib/gdi/CPen.h"
#include "elements/paint/CToolCache.h"
#include "elements/paint/FontKey.h"
#include "elements/paint/Stroke.h"

#include <optional>
#include <span>
#include <string_view>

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
        Attachment(CChartDC& dc, HDC target, const CRect& served);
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
    /// A polygon in the pen and brush in use.
    void Polygon(std::span<const CPoint> corners);
    /// A line of text in the font in use, from its top-left corner. Only the characters that can be seen are handed
    /// over, since each costs its glyph's pixels at the font's full size.
    void Text(CPoint origin, std::wstring_view text);
    /// The same, cut off at the edges of an area.
    void TextInside(CPoint origin, std::wstring_view text, const CRect& area);
    /// A line of text in the middle of a cell's height, at its left or in its middle, and cut off at its edges. Of a
    /// text at the left, what runs out of sight is not handed over.
    void TextInCell(std::wstring_view text, const CRect& cell, bool centred);
    /// Inverts the square centred on a point.
    void InvertHandle(CPoint centre, int size = kHandleSize);

private:
    /// The part of the served area that the context shows.
    CRect VisibleArea() const;
    /// Where a shape that reaches far is cut; none when nothing shows.
    std::optional<CRect> CutArea() const;

    CRect m_rcServed;
    CToolCache<std::optional<Stroke>, CPen> m_pens;
    CToolCache<std::optional<COLORREF>, CBrush> m_brushes;
    CToolCache<FontKey, CFont> m_fonts;
};
