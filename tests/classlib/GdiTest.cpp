/*
 * Draws on a small white memory bitmap and reads the pixels back. The fixture paints the surface
 * white before a test, so CountPainted gives the number of pixels that a drawing left in another
 * colour. The tests on ownership and guards ask GDI itself whether a handle still lives or is
 * selected.
 */
#include "classlib/gdi/CClientDC.h"
#include "classlib/gdi/CMemoryDC.h"
#include "classlib/gdi/CSaveDCGuard.h"
#include "classlib/gdi/CSelectGuard.h"
#include "classlib/window/CWnd.h"

#include <gtest/gtest.h>

namespace
{
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr CRect kSurface(0, 0, 20, 20);

class Gdi : public testing::Test
{
protected:
    void SetUp() override { m_dc.FillSolidRect(kSurface, kWhite); }

    int CountPainted() const
    {
        int count = 0;
        for (int y = 0; y < kSurface.bottom; ++y)
        {
            for (int x = 0; x < kSurface.right; ++x)
                count += m_dc.GetPixel(x, y) != kWhite;
        }
        return count;
    }

    CMemoryDC m_dc{CClientDC(nullptr), kSurface.Size()};
};
} // namespace

TEST_F(Gdi, OwnersDeleteTheirHandlesAndBorrowersDoNot)
{
    HGDIOBJ replaced = nullptr;
    HGDIOBJ bitmap = nullptr;
    {
        CPen pen(PS_SOLID, 1, kRed);
        replaced = pen.m_hObject;
        // Assigning must delete the first pen, whose handle was kept in `replaced`.
        pen = CPen(PS_SOLID, 2, kBlue);
        EXPECT_EQ(GetObjectType(pen), DWORD{OBJ_PEN});
        const CMemoryDC other(m_dc, CSize(1, 1));
        bitmap = GetCurrentObject(other, OBJ_BITMAP);
        const CDC borrower(m_dc.m_hDC);
    }
    EXPECT_EQ(GetObjectType(replaced), 0U);
    EXPECT_EQ(GetObjectType(bitmap), 0U);
    EXPECT_EQ(GetObjectType(m_dc), DWORD{OBJ_MEMDC});
}

TEST_F(Gdi, GuardsPutTheContextBack)
{
    const HGDIOBJ brush = GetCurrentObject(m_dc, OBJ_BRUSH);
    {
        const CBrush red(kRed);
        // Guards end in reverse order: the clip is restored first, then the old brush is selected,
        // and last the red one is deleted.
        const CSelectGuard selected(m_dc, red);
        const CSaveDCGuard saved(m_dc);
        m_dc.IntersectClipRect(CRect(0, 0, 2, 2));
        m_dc.PatBlt(kSurface, PATCOPY);
    }
    EXPECT_EQ(CountPainted(), 4);
    EXPECT_EQ(GetCurrentObject(m_dc, OBJ_BRUSH), brush);
    EXPECT_TRUE(m_dc.RectVisible(CRect(10, 10, 12, 12)));
}

TEST_F(Gdi, A3dFrameGivesItsSharedCornersToTheShadow)
{
    m_dc.Draw3dRect(CRect(2, 2, 8, 6), kRed, kBlue);
    // The frame is 6 by 4, so its edge has 2 * (6 + 4) - 4 = 16 pixels.
    EXPECT_EQ(CountPainted(), 16);
    EXPECT_EQ(m_dc.GetPixel(2, 2), kRed);
    EXPECT_EQ(m_dc.GetPixel(7, 2), kBlue);
    EXPECT_EQ(m_dc.GetPixel(2, 5), kBlue);
    EXPECT_EQ(GetBkColor(m_dc), kWhite);
}

TEST_F(Gdi, ADragRectangleMovesWithoutATrace)
{
    const CRect first(1, 1, 11, 11);
    const CRect second(5, 1, 19, 15);
    const CSize thin(1, 1);
    m_dc.DrawDragRect(first, thin, nullptr, thin);
    // The outline of a 10 by 10 square has 36 pixels, and the halftone brush inverts every second
    // one. The 14 by 14 square below has 52.
    EXPECT_EQ(CountPainted(), 36 / 2);
    m_dc.DrawDragRect(second, thin, first, thin);
    EXPECT_EQ(CountPainted(), 52 / 2);
    m_dc.DrawDragRect(CRect(), thin, second, thin);
    EXPECT_EQ(CountPainted(), 0);
}

TEST_F(Gdi, AnObjectWithoutAWindowMeasuresButDoesNotReachTheScreen)
{
    const CWnd windowless;
    // An object without a window gets a memory context, which can measure text but shows nothing.
    const CClientDC dc(&windowless);
    EXPECT_GT(dc.GetTextExtent(L"text").cx, 0);
    EXPECT_EQ(GetObjectType(dc), DWORD{OBJ_MEMDC});
}
