/*
 * Keeps a picture in a 32-bit bitmap that GDI draws into through a device context and that tests
 * read as plain pixels. GDI may hold drawing back, so direct access to the pixels flushes it
 * first. A window's picture is copied from a device context into a new canvas.
 */
#include "tests/support/Canvas.h"

#include <objidl.h>

#include <gdiplus.h>

#include <algorithm>
#include <stdexcept>

namespace
{
constexpr CLSID kPngEncoder = {0x557cf406, 0x1a04, 0x11d3, {0x9a, 0x73, 0x00, 0x00, 0xf8, 0x1e, 0xf3, 0x2e}};

// RGBQUAD starts with blue, whereas COLORREF has red in its lowest byte.
COLORREF ColorOf(const RGBQUAD& pixel)
{
    return RGB(pixel.rgbRed, pixel.rgbGreen, pixel.rgbBlue);
}

CRect WindowRect(HWND window)
{
    RECT rect{};
    GetWindowRect(window, &rect);
    return rect;
}
} // namespace

Canvas::Canvas(int width, int height, COLORREF background) : m_size(width, height)
{
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = width;
    format.bmiHeader.biHeight = -height; // Top row first.
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    m_bitmap = CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!m_bitmap)
        throw std::invalid_argument("no canvas of that size");

    // Rows of 32-bit pixels need no padding, so pixel (x, y) is entry y * width + x. The bitmap
    // owns this memory.
    m_pixels = {static_cast<RGBQUAD*>(bits), static_cast<size_t>(width) * height};
    m_dc.Attach(CreateCompatibleDC(nullptr));
    SelectObject(m_dc.GetSafeHdc(), m_bitmap);
    Clear(background);
}

Canvas Canvas::Photograph(HWND window)
{
    return Canvas(window, CRect(CPoint(), WindowRect(window).Size()));
}

Canvas Canvas::Screenshot(HWND window)
{
    return Canvas(nullptr, WindowRect(window));
}

Canvas::Canvas(HWND source, const CRect& area) : Canvas(area.Width(), area.Height())
{
    // A null window gives the whole screen, so the area is in screen coordinates then; otherwise
    // it starts at the corner of the window's frame.
    const HDC dc = GetDCEx(source, nullptr, DCX_WINDOW | DCX_CACHE);
    BitBlt(m_dc.GetSafeHdc(), 0, 0, m_size.cx, m_size.cy, dc, area.left, area.top, SRCCOPY);
    ReleaseDC(source, dc);
}

Canvas::~Canvas()
{
    // A bitmap cannot be deleted while it is selected into a device context, so the context goes
    // first.
    DeleteDC(m_dc.Detach());
    DeleteObject(m_bitmap);
}

void Canvas::Clear(COLORREF color)
{
    GdiFlush();
    // Copying rows is many times faster than filling in an unoptimised build.
    const std::vector<RGBQUAD> row(m_size.cx, {GetBValue(color), GetGValue(color), GetRValue(color), 0});
    for (RGBQUAD* next = m_pixels.data(); next != m_pixels.data() + m_pixels.size();)
        next = std::copy(row.begin(), row.end(), next);
}

COLORREF Canvas::Pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_size.cx || y >= m_size.cy)
        return CLR_INVALID;
    GdiFlush();
    return ColorOf(m_pixels[y * m_size.cx + x]);
}

std::vector<COLORREF> Canvas::Pixels() const
{
    GdiFlush();
    std::vector<COLORREF> colors(m_pixels.size());
    std::ranges::transform(m_pixels, colors.begin(), ColorOf);
    return colors;
}

int Canvas::Count(COLORREF color, const CRect& area) const
{
    // Outside the canvas Pixel gives CLR_INVALID, so such places count for no real colour.
    int count = 0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            count += Pixel(x, y) == color;
    return count;
}

CRect Canvas::BoundsOf(COLORREF color) const
{
    RECT bounds{};
    for (int y = 0; y < m_size.cy; ++y)
    {
        for (int x = 0; x < m_size.cx; ++x)
        {
            // UnionRect ignores an empty rectangle, so the first match sets the bounds. Pixels (2,
            // 3) and (5, 4) give left 2, top 3, right 6 and bottom 5.
            const RECT pixel{x, y, x + 1, y + 1};
            if (Pixel(x, y) == color)
                UnionRect(&bounds, &bounds, &pixel);
        }
    }
    return bounds;
}

bool Canvas::SavePng(const std::filesystem::path& path) const
{
    if (path.has_parent_path())
        std::filesystem::create_directories(path.parent_path());

    GdiFlush();
    ULONG_PTR token = 0;
    const Gdiplus::GdiplusStartupInput input;
    Gdiplus::GdiplusStartup(&token, &input, nullptr);
    // The bitmap uses the pixels in place and is a temporary, so it is gone before
    // GdiplusShutdown, as it has to be.
    const Gdiplus::Status status = Gdiplus::Bitmap(m_size.cx, m_size.cy, m_size.cx * static_cast<int>(sizeof(RGBQUAD)),
                                                   PixelFormat32bppRGB, reinterpret_cast<BYTE*>(m_pixels.data()))
                                       .Save(path.c_str(), &kPngEncoder, nullptr);
    Gdiplus::GdiplusShutdown(token);
    return status == Gdiplus::Ok;
}

// GetGuiResources would be simpler, but under Wine it always answers 0.
int CountGdiObjects()
{
    constexpr UINT_PTR kLastHandle = 0xFFFF;
    int count = 0;
    // GetObjectType answers 0 for a value that is no handle.
    for (UINT_PTR handle = 1; handle <= kLastHandle; ++handle)
        count += GetObjectType(reinterpret_cast<HGDIOBJ>(handle)) != 0;
    return count;
}
