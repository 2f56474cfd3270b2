#include "classlib/gdi/CDC.h"

#include "classlib/gdi/CSelectGuard.h"

#include <array>

namespace
{
int LengthOf(std::wstring_view text)
{
    return static_cast<int>(text.size());
}
} // namespace

IMPLEMENT_DYNAMIC(CDC, CObject)

CDC::~CDC()
{
    DeleteDC();
}

bool CDC::Attach(HDC dc)
{
    DeleteDC();
    m_hDC = m_hAttribDC = dc;
    return dc != nullptr;
}

HDC CDC::Detach()
{
    m_bOwned = false;
    m_hAttribDC = nullptr;
    return std::exchange(m_hDC, nullptr);
}

bool CDC::CreateCompatibleDC(const CDC* like)
{
    m_bOwned = Attach(::CreateCompatibleDC(like ? like->m_hDC : nullptr));
    return m_bOwned;
}

bool CDC::DeleteDC()
{
    return m_bOwned && ::DeleteDC(Detach());
}

CPoint CDC::SetViewportOrg(CPoint origin)
{
    CPoint previous;
    SetViewportOrgEx(m_hDC, origin.x, origin.y, &previous);
    return previous;
}

bool CDC::Pie(const CRect& bounds, CPoint start, CPoint end)
{
    return ::Pie(m_hDC, bounds.left, bounds.top, bounds.right, bounds.bottom, start.x, start.y, end.x, end.y);
}

void CDC::FillSolidRect(const CRect& rect, COLORREF color)
{
    const COLORREF previous = SetBkColor(color);
    ExtTextOutW(m_hDC, 0, 0, ETO_OPAQUE, rect, nullptr, 0, nullptr);
    SetBkColor(previous);
}

void CDC::FillSolidRect(int x, int y, int width, int height, COLORREF color)
{
    FillSolidRect(CRect(x, y, x + width, y + height), color);
}

void CDC::Draw3dRect(const CRect& rect, COLORREF topLeft, COLORREF bottomRight)
{
    FillSolidRect(rect.left, rect.top, rect.Width() - 1, 1, topLeft);
    FillSolidRect(rect.left, rect.top, 1, rect.Height() - 1, topLeft);
    FillSolidRect(rect.right - 1, rect.top, 1, rect.Height(), bottomRight);
    FillSolidRect(rect.left, rect.bottom - 1, rect.Width(), 1, bottomRight);
}

void CDC::DrawDragRect(const RECT* rect, SIZE thickness, const RECT* lastRect, SIZE lastThickness)
{
    const CBrush halftone = CreateHalftoneBrush();
    const CSelectGuard brush(*this, halftone);
    if (lastRect)
        InvertFrame(*lastRect, lastThickness);
    InvertFrame(*rect, thickness);
}

CBrush CDC::CreateHalftoneBrush()
{
    constexpr std::array<WORD, 8> kRows = {0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA};
    CBitmap pattern;
    pattern.CreateBitmap(kRows.size(), kRows.size(), 1, 1, kRows.data());
    CBrush brush;
    brush.CreatePatternBrush(pattern);
    return brush;
}

void CDC::InvertFrame(const CRect& rect, CSize thickness)
{
    const CRect inside = rect - CRect(thickness.cx, thickness.cy, thickness.cx, thickness.cy);
    if (inside.IsRectEmpty())
    {
        PatBlt(rect, PATINVERT);
        return;
    }
    // The strips must not overlap, or their corners would be inverted back.
    PatBlt(CRect(rect.left, rect.top, rect.right, inside.top), PATINVERT);
    PatBlt(CRect(rect.left, inside.bottom, rect.right, rect.bottom), PATINVERT);
    PatBlt(CRect(rect.left, inside.top, inside.left, inside.bottom), PATINVERT);
    PatBlt(CRect(inside.right, inside.top, rect.right, inside.bottom), PATINVERT);
}

bool CDC::BitBlt(int x, int y, int width, int height, const CDC* source, int sourceX, int sourceY, DWORD rop)
{
    return ::BitBlt(m_hDC, x, y, width, height, source ? source->m_hDC : nullptr, sourceX, sourceY, rop);
}

bool CDC::StretchBlt(int x, int y, int width, int height, const CDC* source, int sourceX, int sourceY, int sourceWidth,
                     int sourceHeight, DWORD rop)
{
    return ::StretchBlt(m_hDC, x, y, width, height, source ? source->m_hDC : nullptr, sourceX, sourceY, sourceWidth,
                        sourceHeight, rop);
}

bool CDC::TextOut(int x, int y, std::wstring_view text)
{
    return ::TextOutW(m_hDC, x, y, text.data(), LengthOf(text));
}

int CDC::DrawText(std::wstring_view text, RECT* rect, UINT format)
{
    return ::DrawTextW(m_hDC, text.empty() ? L"" : text.data(), LengthOf(text), rect, format & ~DT_MODIFYSTRING);
}

int CDC::DrawText(std::wstring_view text, const CRect& rect, UINT format)
{
    RECT copy = rect;
    return DrawText(text, &copy, format);
}

CSize CDC::GetTextExtent(std::wstring_view text) const
{
    CSize extent;
    GetTextExtentPoint32W(m_hAttribDC, text.data(), LengthOf(text), &extent);
    return extent;
}
