/*
 * Tests the small controls by drawing them on a canvas, or by sending them messages under a hidden
 * parent, and then checking pixels, return values and notes. No message loop is needed: the
 * messages are sent and so handled before the call returns. Two of the tests call free functions
 * that take plain values and need no window.
 */
#include "controls/CColorPaletteControl.h"
#include "controls/CImageListBox.h"
#include "controls/CPopupColorPaletteWnd.h"
#include "controls/CStaticFont.h"
#include "controls/CSubButton.h"
#include "tests/support/Canvas.h"

#include <gmock/gmock.h>

namespace
{
/// A hidden parent for controls, which notes what a sample button tells it.
class Parent : public CWnd
{
public:
    Parent() { CreateEx(0, AfxRegisterWndClass(0), L"", WS_POPUP, CRect(0, 0, 200, 200), nullptr, 0); }

    std::vector<WPARAM> samples;

private:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_SHOWSAMPLE)
            samples.push_back(wParam);
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

TEST(ColorPalette, HasAColumnForEachHueAndFramesTheCellUnderTheMouse)
{
    constexpr COLORREF kRed = RGB(255, 0, 0);
    constexpr COLORREF kBlack = RGB(0, 0, 0);
    Parent window;
    Canvas canvas(160, 120);
    CColorPaletteControl palette;
    palette.Init(&window, RGB(1, 2, 3), canvas.Bounds(), true);
    palette.Draw(canvas.Dc());

    // The first column's third cell is (10, 48)-(24, 61), with a gap and a frame of one pixel each.
    EXPECT_EQ(canvas.BoundsOf(kRed), CRect(12, 50, 22, 59));
    EXPECT_NE(canvas.Pixel(9, 47), kBlack);

    // The cell ends before x = 24, so this point hits nothing and the colour given to Init stays.
    // 23 is the last column inside.
    EXPECT_EQ(palette.TrackMouse(24, 50), nullptr);
    EXPECT_EQ(palette.GetCurrentColor(), RGB(1, 2, 3));
    palette.TrackMouse(23, 50);
    palette.Draw(canvas.Dc());
    EXPECT_EQ(palette.GetCurrentColor(), kRed);
    // Under the mouse the coloured part is one pixel smaller on each side, and a black frame shows
    // just outside the cell, at (9, 47).
    EXPECT_EQ(canvas.BoundsOf(kRed), CRect(13, 51, 21, 58));
    EXPECT_EQ(canvas.Pixel(9, 47), kBlack);
}

TEST(ColorPalette, DropsDownWhereTheWorkAreaHasRoom)
{
    const auto origin = [](int x, int y) {
        return DropDownOrigin(CRect(CPoint(x, y), CSize(60, 20)), CSize(160, 120), CRect(0, 0, 800, 600));
    };
    // A list of 160 by 120 at 639 ends at 799, inside the work area. At 640 it would reach 800, so
    // it lines up with the button's right edge: 640 + 60 - 160 = 540. Downwards, 460 + 20 + 120 =
    // 600 is too far as well, and it opens above at 460 - 120 = 340.
    EXPECT_EQ(origin(639, 459), CPoint(639, 479));
    EXPECT_EQ(origin(640, 459), CPoint(540, 479));
    EXPECT_EQ(origin(639, 460), CPoint(639, 340));
}

TEST(StaticFont, LinksOnlyToWebAddresses)
{
    for (const wchar_t* address : {L"http://example.com", L"HTTPS://example.com/a"})
        EXPECT_TRUE(IsWebAddress(address));
    // Starting with "http" is not enough, and neither is an address further on in a path.
    for (const wchar_t* other : {L"", L"calc.exe", L"http.exe", L"file:///c:/a.exe", L"\\\\server\\http://a.exe"})
        EXPECT_FALSE(IsWebAddress(other));
}

TEST(ImageListBox, KeepsIconsAndTextsPairedAndHighlightsOnlyTheText)
{
    Parent parent;
    CImageListBox list;
    list.CreateEx(0, L"LISTBOX", L"", WS_CHILD | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS, CRect(0, 0, 99, 99), &parent, 1);
    // A text without an icon is refused and leaves no entry, so the next item gets index 0.
    EXPECT_EQ(list.AddItem(L"No icon", nullptr), -1);
    EXPECT_EQ(list.AddItem(L"Icon", LoadIconW(nullptr, IDI_ERROR)), 0);

    Canvas canvas(100, 24);
    DRAWITEMSTRUCT item{ODT_LISTBOX, 1, 0, ODA_DRAWENTIRE, ODS_SELECTED, list.m_hWnd, canvas.Dc(), canvas.Bounds(), 0};
    list.DrawItem(&item);
    const COLORREF background = GetSysColor(COLOR_WINDOW);
    EXPECT_EQ(canvas.BoundsOf(GetSysColor(COLOR_HIGHLIGHT)), CRect(25, 1, 99, 23));
    // Fewer background pixels than the 256 of the icon's square mean that something of the icon
    // was drawn.
    EXPECT_LT(canvas.Count(background, CRect(4, 4, 20, 20)), 16 * 16);

    // Windows sends the index -1 for a list without items. Nothing but background may be drawn
    // then.
    item.itemID = static_cast<UINT>(-1);
    item.itemState = 0;
    list.DrawItem(&item);
    EXPECT_EQ(canvas.Count(background), 100 * 24);
}

TEST(SubButton, ReportsPressAndReleaseEvenOffTheButton)
{
    Parent parent;
    CSubButton button;
    button.CreateEx(0, L"BUTTON", L"", WS_CHILD, CRect(0, 0, 50, 20), &parent, 1);
    button.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    EXPECT_TRUE(button.SendMessage(BM_GETSTATE) & BST_PUSHED);
    // The release lies outside the 50 by 20 button and must still be reported, or the sample would
    // stay on show.
    button.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(150, 150));
    EXPECT_FALSE(button.SendMessage(BM_GETSTATE) & BST_PUSHED);
    EXPECT_THAT(parent.samples, testing::ElementsAre(1, 0));
}
} // namespace
