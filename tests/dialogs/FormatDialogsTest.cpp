/*
 * Runs the format dialogs as whole windows on a bare parent, with no chart behind them, and checks
 * what they share: resources, keyboard, language and the unit's arithmetic. A test builds a
 * dialog, sets its public members, plays a script on it and reads the members back. Confirm
 * accepts the dialog after the script, while Drive leaves the outcome to the script. The language
 * and the resource file's name are global, so the tests that change them must end with the usual
 * ones in place.
 */
#include "core/model/CChartData.h"
#include "core/model/Language.h"
#include "core/model/ResourceText.h"
#include "dialogs/format/CChartFormatDlg.h"
#include "dialogs/format/CDlgUnit.h"
#include "dialogs/format/CGridFormatDlg.h"
#include "dialogs/format/CLgSymbolFormatDlg.h"
#include "dialogs/format/CSeriesFormatDlg.h"
#include "dialogs/format/CXAxisFormatDlg.h"
#include "tests/dialogs/DialogTest.h"
#include "tests/support/HeapBlocks.h"
#include "tests/support/WindowQueries.h"

#include <windowsx.h>

#include <filesystem>
#include <fstream>

namespace
{
using FormatDialogs = DialogTest;
using testing::ElementsAre;

/// The control of a message box that holds its text.
constexpr int kMessageBoxText = 0xFFFF;

/// The controls that Tab visits until it is back at the start.
std::vector<int> TabCycle()
{
    // Ends the loop should Tab never lead back to the first control. The longest cycle expected
    // below has nine stops, so reaching 20 shows up as a mismatch and not as a hang.
    constexpr std::size_t kLongestCycle = 20;
    std::vector<int> cycle;
    // Starts wherever the focus is and records before it compares, since front() needs an element.
    // After a full cycle the focus is back at the start.
    do
    {
        cycle.push_back(DialogDriver::FocusedControl());
        DialogDriver::PressKey(VK_TAB);
    } while (DialogDriver::FocusedControl() != cycle.front() && cycle.size() < kLongestCycle);
    return cycle;
}

// Compares the counts after a first use with those after two more, so anything lost per use adds
// up.
TEST_F(FormatDialogs, LeaveNoGdiObjectWindowOrMemoryBehind)
{
    // The dialogs are locals, so all of them are destroyed before the counts are taken.
    const auto useEveryPage = [&] {
        CChartFormatDlg box(&parent);
        Confirm(box, [](DialogDriver& d) {
            PickFill(d, kGreen);
            d.SelectTab(1);
            d.Choose(IDC_FONT_STYLE, 1);
            PickColor(d, IDC_FONT_COLOR, kRed);
        });
        CChartData data;
        CXAxisFormatDlg axis(&parent);
        // The axis dialog works on chart data that it doesn't own; the data must be set first and
        // outlive it.
        axis.m_pData = &data;
        // Ends with the colour drop-down still open, so closing the dialog has to clean that up
        // too.
        Drive(axis, [](DialogDriver& d) { d.Click(IDC_BORDER_COLOR); });
        CSeriesFormatDlg series(&parent);
        Confirm(series, [](DialogDriver& d) { d.Choose(IDC_MARKER_TYPE, MARKER_CIRCLE); });
        CDlgUnit unit(&parent, 0);
        Confirm(unit, [](DialogDriver&) {});
    };
    const auto held = [] {
        return std::array{CountGdiObjects(), static_cast<int>(ThreadWindows().size()), CountHeapBlocks()};
    };

    useEveryPage(); // fills the system's caches
    const auto before = held();
    useEveryPage();
    useEveryPage();
    // Compares count by count. Fewer than before is fine, as caches may shrink, but none may grow.
    EXPECT_THAT(held(), testing::Pointwise(testing::Le(), before));
}

TEST_F(FormatDialogs, TabLeadsThroughTheShownPageAndOutToTheButtons)
{
    CChartFormatDlg dialog(&parent);
    Drive(dialog, [](DialogDriver& d) {
        // A group of radio buttons is a single stop for Tab, so only its checked button appears
        // here.
        EXPECT_THAT(TabCycle(), ElementsAre(IDC_FORMAT_TAB, IDC_LINE_AUTOMATIC, IDC_BORDER_STYLE, IDC_BORDER_COLOR,
                                            IDC_BORDER_WIDTH, IDC_FILL_AUTOMATIC, IDOK, IDCANCEL));
        // The cycle has brought the focus back to the tab control, where the right arrow shows the
        // next page.
        d.PressKey(VK_RIGHT);
        EXPECT_THAT(TabCycle(), ElementsAre(IDC_FORMAT_TAB, IDC_FONT_FACE, IDC_FONT_STYLE, IDC_FONT_SIZE,
                                            IDC_FONT_STRIKEOUT, IDC_FONT_UNDERLINE, IDC_FONT_COLOR, IDOK, IDCANCEL));
    });
}

TEST_F(FormatDialogs, EnterAndEscapeInsideAPageCloseTheWholeDialog)
{
    // Enter accepts, so the choice of no fill reaches the pattern; Escape drops it and the mode
    // stays automatic.
    for (const auto& [key, fillMode] : {std::pair<BYTE, int>(VK_RETURN, MODE_NONE), {VK_ESCAPE, MODE_AUTOMATIC}})
    {
        CChartFormatDlg dialog(&parent);
        Drive(dialog, [&](DialogDriver& d) {
            // Alt+T is the radio button's access key. It moves the focus into the page and makes
            // the choice in one step.
            d.PressKey('T', VK_MENU);
            EXPECT_EQ(d.FocusedControl(), IDC_FILL_NONE);
            d.PressKey(key);
            EXPECT_FALSE(d.IsOpen());
        });
        EXPECT_EQ(dialog.m_pattern.nFillMode, fillMode);
    }
}

TEST_F(FormatDialogs, ResourceTextRenamesOnlyTheButtonsThatItHasEntriesFor)
{
    const std::wstring_view entries = L"Res[2060]=Abbrechen\\0\\0";
    // Written as raw UTF-16 without a byte order mark, hence the binary mode and the size in
    // bytes. The stream is a temporary, so the file is closed before the dialog reads it.
    std::ofstream("Buttons.txt", std::ios::binary)
        .write(reinterpret_cast<const char*>(entries.data()), std::ssize(entries) * sizeof(wchar_t));
    const CString usualFile = std::exchange(g_strResourceFile, L"Buttons.txt");

    CLgSymbolFormatDlg dialog(&parent);
    Drive(dialog, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDCANCEL), L"Abbrechen");
        EXPECT_EQ(d.Text(IDOK), L"OK");
    });
    // A failed EXPECT doesn't leave the test, so the name is put back even then.
    g_strResourceFile = usualFile;
    std::filesystem::remove("Buttons.txt");
}

TEST_F(FormatDialogs, UnitIsThePowerOfTenAtOrBelowTheFactor)
{
    // The dialog takes an exponent, shows the factor and yields both. 999 gives 2, since 100 <=
    // 999 < 1000. Leading blanks are skipped, and reading stops at the first character that is no
    // digit, so "1e6" counts as 1.
    const struct
    {
        int given;
        const wchar_t* shown;
        // Null leaves the edit as the dialog filled it.
        const wchar_t* typed;
        int factor;
        int exponent;
    } cases[] = {
        {3, L"1000", L"999", 999, 2},
        {0, L"1", L" 1000000", 1000000, 6},
        {3, L"1000", L"1e6", 1, 0},
        {12, L"1000000000000", nullptr, INT_MAX, 12},
    };
    for (const auto& c : cases)
    {
        CDlgUnit dialog(&parent, c.given);
        Confirm(dialog, [&](DialogDriver& d) {
            EXPECT_EQ(d.Text(IDC_UNIT), c.shown);
            if (c.typed)
                d.Type(IDC_UNIT, c.typed);
        });
        EXPECT_EQ(dialog.m_nUnit, c.factor);
        // For 12 the factor doesn't fit an int and is held at INT_MAX, which alone would give 9.
        // The exponent must therefore survive an untouched OK by itself.
        EXPECT_EQ(dialog.GetExponent(), c.exponent);
    }
}

// The factor is read as a whole number, so "0.5" is refused like "0", and so is an empty edit. The
// dialog stays open each time, which lets one dialog serve all four.
TEST_F(FormatDialogs, UnitBelowOneIsRefused)
{
    CDlgUnit dialog(&parent, 3);
    Drive(dialog, [](DialogDriver& d) {
        for (const wchar_t* factor : {L"0", L"-10", L"0.5", L""})
        {
            d.Type(IDC_UNIT, factor);
            d.Click(IDOK);
            EXPECT_TRUE(d.IsOpen());
            EXPECT_EQ(d.FocusedControl(), IDC_UNIT);
        }
    });
    EXPECT_EQ(dialog.GetExponent(), 3);
}

TEST_F(FormatDialogs, EveryPageFitsItsTextsInEveryLanguage)
{
    // English comes last, so the loop leaves the language in which the other tests expect their
    // texts.
    for (const LANGID language : {kSimplifiedChinese, kTraditionalChinese, kEnglish})
    {
        Localize(language);
        const auto inspect = [&](DialogDriver& d, const wchar_t* name) {
            EXPECT_THAT(d.ClippedTexts(), testing::IsEmpty()) << language;
            // Shows that the translation has reached the dialog; untranslated texts could fit just
            // as well.
            EXPECT_EQ(d.Text(IDCANCEL), language == kEnglish ? L"Cancel" : L"取消");
            d.Photograph(language, name);
        };

        CLgSymbolFormatDlg area(&parent);
        area.m_crAutoFill = AutomaticColor(0);
        Drive(area, [&](DialogDriver& d) {
            inspect(d, L"format-area");
            d.Click(IDC_BORDER_COLOR);
            d.Photograph(language, L"format-colors");
        });

        CChartData data;
        data.SetCustomYMinMax(0, 50, kFixedMaximum);
        CXAxisFormatDlg axis(&parent);
        axis.m_pData = &data;
        Drive(axis, [&](DialogDriver& d) {
            inspect(d, L"format-axis");
            d.SelectTab(1);
            inspect(d, L"format-font");
        });

        CGridFormatDlg grid(&parent);
        Drive(grid, [&](DialogDriver& d) { inspect(d, L"format-gridlines"); });

        CSeriesFormatDlg series(&parent);
        series.m_crAutoFill = AutomaticColor(6);
        Drive(series, [&](DialogDriver& d) { inspect(d, L"format-line-and-marker"); });

        CDlgUnit unit(&parent, 3);
        Drive(unit, [&](DialogDriver& d) { inspect(d, L"format-unit"); });
    }
}
TEST_F(FormatDialogs, TheAxisDialogsOwnTextsSpeakTheLanguage)
{
    struct Texts
    {
        LANGID language;
        const wchar_t* complaint;
        std::vector<std::wstring> styles;
    };
    for (const Texts& expected :
         {Texts{kEnglish, L"Max Min Value not valid", {L"Regular", L"Bold", L"Italic", L"Bold Italic"}},
          Texts{kSimplifiedChinese, L"最大值或最小值无效", {L"常规", L"加粗", L"倾斜", L"加粗倾斜"}},
          Texts{kTraditionalChinese, L"最大值或最小值無效", {L"標準", L"粗體", L"斜體", L"粗斜體"}}})
    {
        Localize(expected.language);
        CChartData data;
        CXAxisFormatDlg axis(&parent);
        axis.m_pData = &data;
        Drive(axis, [&](DialogDriver& d) {
            // A minimum of 5 above a maximum of 1 makes OK bring up the complaint checked below.
            d.Click(IDC_FIXED_MINIMUM);
            d.Type(IDC_MINIMUM, L"5");
            d.Click(IDC_FIXED_MAXIMUM);
            d.Type(IDC_MAXIMUM, L"1");
            d.SelectTab(1);
            const HWND styles = d.Find(IDC_FONT_STYLE);
            std::vector<std::wstring> listed(ComboBox_GetCount(styles));
            for (int item = 0; item < std::ssize(listed); ++item)
            {
                // The length excludes the terminating null, which the call writes into the
                // string's own terminator.
                listed[item].resize(ComboBox_GetLBTextLen(styles, item));
                ComboBox_GetLBText(styles, item, listed[item].data());
            }
            EXPECT_EQ(listed, expected.styles);
            EXPECT_EQ(d.Text(IDC_FONT_STYLE), expected.styles[0]);

            d.Click(IDOK);
            // The message box now lies in front of the dialog. It must be dismissed before the
            // dialog can be cancelled.
            const DialogDriver complaint(DialogDriver::Front());
            wchar_t text[100] = {};
            GetDlgItemTextW(complaint.Window(), kMessageBoxText, text, std::size(text));
            EXPECT_STREQ(text, expected.complaint);
            DialogDriver::PressKey(VK_RETURN);
            d.Click(IDCANCEL);
        });
    }
    Localize(kEnglish);
}
} // namespace
