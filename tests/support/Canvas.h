#pragma once

#include "classlib/base/CRect.h"
#include "classlib/gdi/CDC.h"

#include <filesystem>
#include <span>
#include <vector>

/// A bitmap to draw on, whose pixels a test can read.
class Canvas
{
public:
    static constexpr COLORREF kWhite = RGB(255, 255, 255);

    Canvas(int width, int height, COLORREF background = kWhite);
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    ~Canvas();

    /// What a window and its children have painted, frame included.
    static Canvas Photograph(HWND window);
    /// The same part of the screen, with whatever lies over it. The screen lags behind: look at this, don't probe it.
    static Canvas Screenshot(HWND window);

    CDC& Dc() { return m_dc; }
    CRect Bounds() const { return CRect(0, 0, m_size.cx, m_size.cy); }
    void Clear(COLORREF color = kWhite);

    /// CLR_INVALID outside the canvas.
    COLORREF Pixel(int x, int y) const;
    COLORREF Pixel(POINT point) const { return Pixel(point.x, point.y); }
    /// Row by row from the top, for comparing whole pictures.
    std::vector<COLORREF> Pixels() const;
    int Count(COLORREF color) const { return Count(color, Bounds()); }
    int Count(COLORREF color, const CRect& area) const;
    /// The smallest rectangle around all pixels of a colour; all zero if there are none.
    CRect BoundsOf(COLORREF color) const;

    /// Creates the file's folder if need be.
    bool SavePng(const std::filesystem::path& path) const;

private:
    Canvas(HWND source, const CRect& area);

    CSize m_size;
    std::span<RGBQUAD> m_pixels;
    HBITMAP m_bitmap = nullptr;
    CDC m_dc;
};

/// The GDI objects that this process holds. The same count before and after means that none has leaked.
int CountGdiObjects();
