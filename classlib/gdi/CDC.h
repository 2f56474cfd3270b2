#pragma once

#include "classlib/base/CObject.h"
#include "classlib/base/CRect.h"
#include "classlib/base/CString.h"
#include "classlib/gdi/CBitmap.h"
#include "classlib/gdi/CBrush.h"
#include "classlib/gdi/CFont.h"
#include "classlib/gdi/CPen.h"
#include "classlib/gdi/CRgn.h"

/// A device context. One that was attached is only borrowed; one that the object created is deleted with it.
/// Pens, brushes and fonts are selected with CSelectGuard.
class CLASSLIB_API CDC : public CObject
{
    DECLARE_DYNAMIC(CDC)

    CDC() = default;
    /// Borrows a context, such as that of an owner-draw request.
    explicit CDC(HDC dc) { Attach(dc); }
    ~CDC() override;
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    operator HDC() const { return m_hDC; }
    HDC GetSafeHdc() const { return m_hDC; }
    bool Attach(HDC dc);
    HDC Detach();
    bool CreateCompatibleDC(const CDC* like);
    bool DeleteDC();

    // State
    int SaveDC() { return ::SaveDC(m_hDC); }
    bool RestoreDC(int saved) { return ::RestoreDC(m_hDC, saved); }
    HGDIOBJ SelectObject(HGDIOBJ object) { return ::SelectObject(m_hDC, object); }
    HGDIOBJ SelectStockObject(int index) { return SelectObject(GetStockObject(index)); }
    int GetDeviceCaps(int index) const { return ::GetDeviceCaps(m_hAttribDC, index); }
    COLORREF SetTextColor(COLORREF color) { return ::SetTextColor(m_hDC, color); }
    COLORREF SetBkColor(COLORREF color) { return ::SetBkColor(m_hDC, color); }
    int SetBkMode(int mode) { return ::SetBkMode(m_hDC, mode); }
    int SetROP2(int mode) { return ::SetROP2(m_hDC, mode); }
    int SetStretchBltMode(int mode) { return ::SetStretchBltMode(m_hDC, mode); }
    CPoint SetViewportOrg(CPoint origin);
    CPoint SetViewportOrg(int x, int y) { return SetViewportOrg(CPoint(x, y)); }
    void DPtoLP(POINT* points, int count = 1) const { ::DPtoLP(m_hDC, points, count); }

    // Clipping
    int IntersectClipRect(const CRect& r) { return ::IntersectClipRect(m_hDC, r.left, r.top, r.right, r.bottom); }
    bool RectVisible(const CRect& rect) const { return ::RectVisible(m_hDC, rect); }

    // Lines and shapes, in the selected pen and brush
    void MoveTo(int x, int y) { MoveToEx(m_hDC, x, y, nullptr); }
    void MoveTo(CPoint point) { MoveTo(point.x, point.y); }
    bool LineTo(int x, int y) { return ::LineTo(m_hDC, x, y); }
    bool LineTo(CPoint point) { return LineTo(point.x, point.y); }
    bool Polyline(const POINT* points, int count) { return ::Polyline(m_hDC, points, count); }
    bool Polygon(const POINT* points, int count) { return ::Polygon(m_hDC, points, count); }
    bool Rectangle(int l, int t, int r, int b) { return ::Rectangle(m_hDC, l, t, r, b); }
    bool Rectangle(const CRect& r) { return Rectangle(r.left, r.top, r.right, r.bottom); }
    bool Ellipse(int l, int t, int r, int b) { return ::Ellipse(m_hDC, l, t, r, b); }
    bool Ellipse(const CRect& r) { return Ellipse(r.left, r.top, r.right, r.bottom); }
    bool Pie(const CRect& bounds, CPoint start, CPoint end);
    COLORREF GetPixel(int x, int y) const { return ::GetPixel(m_hDC, x, y); }

    // Fills and frames
    /// Needs no brush, and leaves the context's background colour as it was.
    void FillSolidRect(const CRect& rect, COLORREF color);
    void FillSolidRect(int x, int y, int width, int height, COLORREF color);
    /// A one-pixel frame inside the rectangle, in two colours.
    void Draw3dRect(const CRect& rect, COLORREF topLeft, COLORREF bottomRight);
    bool DrawEdge(CRect rect, UINT edge, UINT flags) { return ::DrawEdge(m_hDC, rect, edge, flags); }
    bool DrawFrameControl(CRect rect, UINT type, UINT state) { return ::DrawFrameControl(m_hDC, rect, type, state); }
    void DrawFocusRect(const CRect& rect) { ::DrawFocusRect(m_hDC, rect); }
    /// Inverts a frame of the given thickness in a halftone, after removing the last one if there is one.
    void DrawDragRect(const RECT* rect, SIZE thickness, const RECT* lastRect, SIZE lastThickness);
    /// A brush that covers every other pixel.
    static CBrush CreateHalftoneBrush();

    // Pictures
    bool PatBlt(int x, int y, int width, int height, DWORD rop) { return ::PatBlt(m_hDC, x, y, width, height, rop); }
    bool PatBlt(const CRect& rect, DWORD rop) { return PatBlt(rect.left, rect.top, rect.Width(), rect.Height(), rop); }
    bool BitBlt(int x, int y, int width, int height, const CDC* source, int sourceX, int sourceY, DWORD rop);
    bool StretchBlt(int x, int y, int width, int height, const CDC* source, int sourceX, int sourceY, int sourceWidth,
                    int sourceHeight, DWORD rop);

    // Text
    bool TextOut(int x, int y, std::wstring_view text);
    int DrawText(std::wstring_view text, RECT* rect, UINT format);
    /// For a rectangle that is only read; DT_CALCRECT needs the overload above, or a rectangle that is not const.
    int DrawText(std::wstring_view text, const CRect& rect, UINT format);
    int DrawText(std::wstring_view text, CRect& rect, UINT format) { return DrawText(text, &rect, format); }
    CSize GetTextExtent(std::wstring_view text) const;

    /// The context that is drawn on.
    HDC m_hDC = nullptr;
    /// The context that is measured on: the same, unless its owner points it at a reference device.
    HDC m_hAttribDC = nullptr;

private:
    void InvertFrame(const CRect& rect, CSize thickness);

    bool m_bOwned = false;
};
