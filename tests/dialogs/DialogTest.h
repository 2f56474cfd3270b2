#pragma once

#include "core/model/Palette.h"
#include "resources/ResourceIds.h"
#include "tests/support/DialogDriver.h"
#include "tests/support/TestHost.h"
#include "tests/support/WindowExceptionWatch.h"

#include <gmock/gmock.h>

/// A cell of the colour palette.
struct PaletteCell
{
    int column;
    int row;
    COLORREF color;
};

constexpr PaletteCell kRed{0, 2, RGB(255, 0, 0)};
constexpr PaletteCell kGreen{5, 3, RGB(0, 192, 0)};
constexpr PaletteCell kBlue{6, 2, RGB(0, 0, 255)};

/// The middle of a cell, in a palette whose cells begin `top` pixels down.
inline CPoint CellCentre(HWND palette, const PaletteCell& cell, int top)
{
    CRect area;
    GetClientRect(palette, area);
    area.DeflateRect(8, top, 8, 8);
    return CPoint(area.left + area.Width() * (2 * cell.column + 1) / 16,
                  area.top + area.Height() * (2 * cell.row + 1) / 12);
}

/// Null while no colour button is dropped down.
inline HWND DropDown()
{
    return FindWindowW(nullptr, L"CColorPaletteWnd");
}

inline void PickColor(const DialogDriver& dialog, int button, const PaletteCell& cell)
{
    dialog.Click(button);
    ASSERT_TRUE(DropDown());
    DialogDriver::ClickAt(DropDown(), CellCentre(DropDown(), cell, 14));
}

/// Clicks a cell of the palette that lies on the area page.
inline void PickFill(const DialogDriver& dialog, const PaletteCell& cell)
{
    const HWND palette = FindWindowExW(GetParent(dialog.Find(IDC_FILL_GROUP)), nullptr, nullptr, L"CColorPaletteWnd");
    DialogDriver::ClickAt(palette, CellCentre(palette, cell, 4));
}

/// Plays the script in a dialog, and gives what DoModal gave.
template <class Dialog>
INT_PTR Drive(Dialog& dialog, const DialogDriver::Script& script)
{
    INT_PTR result = 0;
    DialogDriver::Run([&] { result = dialog.DoModal(); }, script);
    return result;
}

/// Plays the script in a dialog, and then expects OK to close that.
template <class Dialog>
void Confirm(Dialog& dialog, const DialogDriver::Script& script)
{
    const INT_PTR result = Drive(dialog, [&](DialogDriver& driver) {
        script(driver);
        driver.Click(IDOK);
    });
    EXPECT_EQ(result, IDOK);
}

/// For dialogs that are opened directly, without a chart.
class DialogTest : public testing::Test
{
protected:
    DialogTest() { parent.Attach(host.TopWindow()); }
    ~DialogTest() override { parent.Detach(); }

    WindowExceptionWatch watch;
    TestHost host;
    CWnd parent;
};
