/*
 * Checks how edits on the pattern and axis pages show on the screen and what they leave in the
 * dialog's pattern or the chart's data. The pattern tests set m_pattern, play a script and compare
 * the whole struct, so a member changed by accident fails too. Previews are judged by counting
 * pixels of colours that the test has chosen. The limit tests go through CChartData, which must
 * stay untouched until an OK is accepted.
 */
#include "core/model/CChartData.h"
#include "dialogs/format/CDrawPtnFormatDlg.h"
#include "dialogs/format/CGridFormatDlg.h"
#include "dialogs/format/CLgSymbolFormatDlg.h"
#include "dialogs/format/CSeriesFormatDlg.h"
#include "dialogs/format/CXAxisFormatDlg.h"
#include "tests/dialogs/DialogTest.h"

namespace
{
using PatternPages = DialogTest;

/// How many pixels of a colour lie inside a control's rectangle on the screen.
int Shown(const DialogDriver& dialog, int control, COLORREF color)
{
    return Canvas::Photograph(dialog.Find(control)).Count(color);
}

TEST_F(PatternPages, AreaPageEditsFillAndBorderAndPreviewsThem)
{
    // Differs from the colours picked later, so its pixels can be told from theirs.
    constexpr COLORREF kAutomatic = RGB(10, 200, 130);
    CLgSymbolFormatDlg dialog(&parent);
    dialog.m_crAutoFill = kAutomatic;
    Confirm(dialog, [](DialogDriver& d) {
        EXPECT_GT(Shown(d, IDC_AREA_PREVIEW_GROUP, kAutomatic), 1000);
        d.Click(IDC_FILL_NONE);
        EXPECT_EQ(Shown(d, IDC_AREA_PREVIEW_GROUP, kAutomatic), 0);

        PickFill(d, kGreen);
        // A custom fill has no radio button of its own; both being clear is how the page shows it.
        EXPECT_FALSE(d.IsChecked(IDC_FILL_AUTOMATIC) || d.IsChecked(IDC_FILL_NONE));
        EXPECT_GT(Shown(d, IDC_AREA_PREVIEW_GROUP, kGreen.color), 1000);

        PickColor(d, IDC_BORDER_COLOR, kRed);
        EXPECT_TRUE(d.IsChecked(IDC_LINE_CUSTOM) && !d.IsChecked(IDC_LINE_AUTOMATIC));
        // The style, colour and width controls draw themselves in the border's colour, so they
        // must follow the pick as well as the sample.
        for (const int control : {IDC_AREA_PREVIEW_GROUP, IDC_BORDER_STYLE, IDC_BORDER_COLOR, IDC_BORDER_WIDTH})
            EXPECT_GT(Shown(d, control, kRed.color), 20) << control;
        d.Choose(IDC_BORDER_STYLE, PS_DOT);
        // Choose takes an index, and the widths start at 1, so index 2 is the width 3 expected
        // below.
        d.Choose(IDC_BORDER_WIDTH, 2);
    });
    // Picking a fill here sets crLine along with crFill. Members that aren't named must still have
    // their defaults.
    EXPECT_EQ(dialog.m_pattern, (tagPATTERNPROPERTY{.nFillMode = MODE_CUSTOM,
                                                    .nLineMode = MODE_CUSTOM,
                                                    .nLineWidth = 3,
                                                    .nLineStyle = PS_DOT,
                                                    .crFill = kGreen.color,
                                                    .crBorder = kRed.color,
                                                    .crLine = kGreen.color}));
}

TEST_F(PatternPages, PointPageEditsLineAndMarkerAndPreviewsThem)
{
    constexpr COLORREF kAutomatic = RGB(10, 200, 130);
    CSeriesFormatDlg dialog(&parent);
    dialog.m_crAutoFill = kAutomatic;
    Confirm(dialog, [](DialogDriver& d) {
        EXPECT_GT(Shown(d, IDC_POINT_PREVIEW_GROUP, kAutomatic), 200);
        // Without the line only the marker still shows the automatic colour, and without the
        // marker nothing does.
        d.Click(IDC_LINE_NONE);
        EXPECT_EQ(Shown(d, IDC_POINT_PREVIEW_GROUP, kAutomatic), 6 * 6); // the inside of the square marker
        d.Click(IDC_MARKER_NONE);
        EXPECT_EQ(Shown(d, IDC_POINT_PREVIEW_GROUP, kAutomatic), 0);

        PickColor(d, IDC_LINE_COLOR, kRed);
        PickColor(d, IDC_MARKER_FILL, kGreen);
        PickColor(d, IDC_MARKER_BORDER, kBlue);
        d.Choose(IDC_LINE_WIDTH, 1);
        d.Choose(IDC_MARKER_TYPE, MARKER_DIAMOND);
        for (const PaletteCell& cell : {kRed, kGreen, kBlue})
            EXPECT_GT(Shown(d, IDC_POINT_PREVIEW_GROUP, cell.color), 10);
    });
    // On this page line, marker fill and marker border go to crLine, crFill and crBorder. Unlike
    // on the area page, the fill leaves crLine alone.
    EXPECT_EQ(dialog.m_pattern, (tagPATTERNPROPERTY{.nFillMode = MODE_CUSTOM,
                                                    .nLineMode = MODE_CUSTOM,
                                                    .nMarkerMode = MODE_CUSTOM,
                                                    .nLineWidth = 2,
                                                    .nMarkerType = MARKER_DIAMOND,
                                                    .crFill = kGreen.color,
                                                    .crBorder = kBlue.color,
                                                    .crLine = kRed.color}));
}

// Passing through a control must not count as a choice, not even where a list has no entry for the
// stored value.
TEST_F(PatternPages, TabbingThroughThePageChangesNothingAndAChoiceMakesTheModeCustom)
{
    // The values are not in the lists, which show no selection for them.
    const tagPATTERNPROPERTY automatic{.nLineWidth = 7, .nLineStyle = PS_INSIDEFRAME, .nMarkerType = 12};
    const auto tabThrough = [](DialogDriver& d) {
        for (int control = 0; control < 25; ++control)
            d.PressKey(VK_TAB);
    };
    CSeriesFormatDlg points(&parent);
    points.m_pattern = automatic;
    Confirm(points, tabThrough);
    EXPECT_EQ(points.m_pattern, automatic);

    CDrawPtnFormatDlg area(&parent);
    area.m_pattern = automatic;
    Confirm(area, tabThrough);
    EXPECT_EQ(area.m_pattern, automatic);

    // Runs the first dialog again with its pattern still automatic. The width 7 has no entry, so
    // nothing is selected until the arrow key chooses one.
    Confirm(points, [](DialogDriver& d) {
        EXPECT_EQ(d.Selection(IDC_LINE_WIDTH), CB_ERR);
        SetFocus(d.Find(IDC_LINE_WIDTH));
        d.PressKey(VK_DOWN);
    });
    EXPECT_EQ(points.m_pattern.nLineMode, MODE_CUSTOM);
    // Line and marker have separate modes; a choice for one must not make the other custom.
    EXPECT_EQ(points.m_pattern.nMarkerMode, MODE_AUTOMATIC);
}

TEST_F(PatternPages, TabMovesOnFromThePaletteAfterAPick)
{
    CDrawPtnFormatDlg dialog(&parent);
    Confirm(dialog, [](DialogDriver& d) {
        PickFill(d, kGreen);
        // After a pick the focus is in the palette itself and not in a control with an ID. Tab has
        // to find its way from there back into the dialog.
        const HWND palette = GetFocus();
        ASSERT_EQ(GetDlgCtrlID(palette), 0) << "the palette takes the focus";
        d.PressKey(VK_TAB);
        EXPECT_NE(GetFocus(), palette);
        EXPECT_TRUE(IsChild(d.Window(), GetFocus()));
    });
    EXPECT_EQ(dialog.m_pattern.crFill, kGreen.color);
}

// With a custom fill no radio button is checked, so Tab lands on the first of the group. Windows
// can report a click for a radio button that merely takes the focus, and that must not turn the
// fill automatic.
TEST_F(PatternPages, TabbingThroughTheFillRadiosKeepsACustomFill)
{
    CDrawPtnFormatDlg dialog(&parent);
    dialog.m_pattern.nFillMode = MODE_CUSTOM;
    Confirm(dialog, [](DialogDriver& d) {
        SetFocus(d.Find(IDC_BORDER_WIDTH));
        d.PressKey(VK_TAB);
        EXPECT_EQ(d.FocusedControl(), IDC_FILL_AUTOMATIC);
    });
    EXPECT_EQ(dialog.m_pattern.nFillMode, MODE_CUSTOM);
}

TEST_F(PatternPages, DropDownReportsItsOwnColourHoweverItIsLeft)
{
    // Three ways out without a pick: Escape, a click elsewhere in the dialog, and a close message
    // from outside.
    const DialogDriver::Script exits[] = {
        [](DialogDriver& d) { d.PressKey(VK_ESCAPE); },
        [](DialogDriver& d) { d.ClickAt(d.Window(), CPoint(2, 2)); },
        [](DialogDriver& d) {
            // Posted rather than sent, so Settle has to let the queue run before the drop-down is
            // gone.
            PostMessageW(DropDown(), WM_CLOSE, 0, 0);
            d.Settle();
        },
    };
    for (const DialogDriver::Script& leave : exits)
    {
        CGridFormatDlg dialog(&parent);
        dialog.m_pattern.crBorder = RGB(1, 2, 3);
        Confirm(dialog, [&](DialogDriver& d) {
            SetFocus(d.Find(IDC_BORDER_COLOR));
            d.PressKey(VK_DOWN);
            ASSERT_TRUE(DropDown());
            // A click on the margin picks nothing and must leave the drop-down open.
            d.ClickAt(DropDown(), CPoint(3, 3)); // beside the cells
            ASSERT_TRUE(DropDown());
            leave(d);
            EXPECT_FALSE(DropDown());
            EXPECT_EQ(d.FocusedControl(), IDC_BORDER_COLOR);
        });
        // Leaving reports the colour that the button already had. The colour therefore stays at
        // RGB(1, 2, 3), while the mode becomes custom as after any report.
        EXPECT_EQ(dialog.m_pattern, (tagPATTERNPROPERTY{.nLineMode = MODE_CUSTOM, .crBorder = RGB(1, 2, 3)}));
    }
}

TEST_F(PatternPages, DropDownMayBeReplacedOrOutlivedWhileItsPickIsUnderWay)
{
    CGridFormatDlg dialog(&parent);
    Drive(dialog, [](DialogDriver& d) {
        const HWND button = d.Find(IDC_BORDER_COLOR);
        d.Click(IDC_BORDER_COLOR);
        // Sent, so the drop-down closes at once while its report is still on the way. The key
        // posted next then opens a second one, which the late report must not close.
        SendMessageW(DropDown(), WM_CLOSE, 0, 0);
        PostMessageW(button, WM_KEYDOWN, VK_SPACE, 0); // arrives between the pick's two hops
        d.Settle();
        EXPECT_TRUE(IsWindowVisible(DropDown()));
    });
    // The script ended with the second drop-down open; it has to go with the dialog.
    EXPECT_FALSE(DropDown());
}

class AxisLimits : public DialogTest
{
protected:
    // Ties the dialog to the fixture's data. The data is declared before the dialog, so it is
    // destroyed after it.
    AxisLimits() { dialog.m_pData = &data; }

    // Compares exactly, without a tolerance, so lost digits count as a failure. The kind says
    // which limits are fixed and is 0 when none is.
    void ExpectLimits(int kind, double minimum, double maximum) const
    {
        double low = 0;
        double high = 0;
        EXPECT_EQ(data.GetCustomYMinMax(&low, &high), kind);
        EXPECT_EQ(low, minimum);
        EXPECT_EQ(high, maximum);
    }

    CChartData data;
    CXAxisFormatDlg dialog{&parent};
};

// Equal limits are refused as well: 5 and 5 bring up the complaint, 5 and 6 pass.
TEST_F(AxisLimits, MinimumMustLieBelowMaximum)
{
    Confirm(dialog, [&](DialogDriver& d) {
        EXPECT_FALSE(d.IsEnabled(IDC_MINIMUM));
        d.Click(IDC_FIXED_MINIMUM);
        d.Type(IDC_MINIMUM, L"5");
        d.Click(IDC_FIXED_MAXIMUM);
        d.Type(IDC_MAXIMUM, L"5");
        // OK is clicked from the other page, so the check must cover a page that is not shown.
        d.SelectTab(1);
        d.Click(IDOK);

        const DialogDriver complaint(d.Front());
        ASSERT_NE(complaint.Window(), d.Window());
        complaint.PressKey(VK_RETURN);
        ExpectLimits(0, 0, 0);
        EXPECT_EQ(d.Text(IDC_MAXIMUM), L"5.000000");
        d.Type(IDC_MAXIMUM, L"6");
    });
    ExpectLimits(kFixedBoth, 5, 6);
}

TEST_F(AxisLimits, LettersAreRefusedWithTheFocusBackInTheirField)
{
    Confirm(dialog, [&](DialogDriver& d) {
        d.Click(IDC_FIXED_MINIMUM);
        d.Click(IDC_FIXED_MAXIMUM);
        // Both edits are made valid before each case, so exactly one is wrong. "2x" shows that the
        // whole text must be a number, and "inf" that it must be finite.
        const std::pair<int, const wchar_t*> refused[] = {
            {IDC_MINIMUM, L"abc"}, {IDC_MAXIMUM, L"2x"}, {IDC_MAXIMUM, L""}, {IDC_MINIMUM, L"inf"}};
        for (const auto& [edit, text] : refused)
        {
            d.Type(IDC_MINIMUM, L"1");
            d.Type(IDC_MAXIMUM, L"2");
            d.Type(edit, text);
            d.SelectTab(1);
            d.Click(IDOK);

            const DialogDriver complaint(d.Front());
            ASSERT_NE(complaint.Window(), d.Window()) << text;
            complaint.PressKey(VK_RETURN);
            // The font page was showing, so the dialog must also turn back to the page with the
            // faulty edit.
            EXPECT_EQ(DialogDriver::FocusedControl(), edit) << text;
            ExpectLimits(0, 0, 0);
        }
        // Blanks around a number are accepted.
        d.Type(IDC_MINIMUM, L" 1 ");
        d.Type(IDC_MAXIMUM, L"2");
    });
    ExpectLimits(kFixedBoth, 1, 2);
}

TEST_F(AxisLimits, OneFixedLimitTakesAnyValueAndTheOtherKeepsItsOwn)
{
    data.SetCustomYMinMax(1, 2, kFixedBoth);
    Confirm(dialog, [](DialogDriver& d) {
        // Both limits start out fixed, so this click releases the minimum. The maximum may then be
        // -3, below the stored minimum of 1, which stays as it was.
        d.Click(IDC_FIXED_MINIMUM);
        d.Type(IDC_MAXIMUM, L"-3");
    });
    ExpectLimits(kFixedMaximum, 1, -3);
}

// Six decimals would show 1e-7 as zero, so small limits are written with more places.
TEST_F(AxisLimits, SmallLimitsReadApartAndKeepTheDigitsThatTheEditsDoNotShow)
{
    data.SetCustomYMinMax(1e-7, 1, kFixedBoth);
    Confirm(dialog, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_MINIMUM), L"0.0000001");
        d.Type(IDC_MAXIMUM, L"1.23456789e-7");
        // Leaving the page and coming back rewrites the edit with six significant digits. The
        // limit must keep the value that was typed and not be read again from the shorter text.
        d.SelectTab(1);
        d.SelectTab(0);
        EXPECT_EQ(d.Text(IDC_MAXIMUM), L"0.000000123457");
    });
    ExpectLimits(kFixedBoth, 1e-7, 1.23456789e-7);
}

TEST_F(AxisLimits, CancelWritesNothing)
{
    Drive(dialog, [](DialogDriver& d) {
        d.Click(IDC_FIXED_MAXIMUM);
        d.Type(IDC_MAXIMUM, L"9");
        // Leaving the page makes the dialog take in the edits; even so, the chart's data must not
        // change before OK.
        d.SelectTab(1);
        d.Click(IDCANCEL);
    });
    ExpectLimits(0, 0, 0);
}
} // namespace
