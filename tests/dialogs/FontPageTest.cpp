/*
 * Drives the font page of CLgNameFormatDlg with clicks and keys and checks what it leaves in
 * m_font. A test usually fills the record through the fixture's reference, opens the dialog with
 * Drive or Confirm, looks at the controls from the script while the dialog runs, and checks the
 * record once it has closed. The look of the sample is measured in a photograph, from the pixels
 * in the colour of the text. Values that the boxes do not list must survive as long as the user
 * picks no others.
 */
#include "dialogs/format/CLgNameFormatDlg.h"
#include "tests/dialogs/DialogTest.h"

#include <windowsx.h>

#include <set>

namespace
{
int CALLBACK AddFamily(const LOGFONTW* font, const TEXTMETRICW*, DWORD, LPARAM families)
{
    reinterpret_cast<std::set<std::wstring>*>(families)->insert(font->lfFaceName);
    // Zero would end the enumeration after the first font.
    return TRUE;
}

/// The font families that the system has for a character set.
std::set<std::wstring> FamiliesOf(BYTE charSet)
{
    // The face name stays empty, so the enumeration covers all families of the character set.
    LOGFONTW wanted{};
    wanted.lfCharSet = charSet;
    std::set<std::wstring> families;
    const HDC screen = GetDC(nullptr);
    EnumFontFamiliesExW(screen, &wanted, AddFamily, reinterpret_cast<LPARAM>(&families), 0);
    ReleaseDC(nullptr, screen);
    return families;
}

class FontPage : public DialogTest
{
protected:
    CLgNameFormatDlg dialog{&parent};
    // Refers into the dialog's own record, so the dialog has to be declared first.
    LOGFONTW& font = dialog.m_font.lf;
};

TEST_F(FontPage, ChoicesReachTheRecordAndTheRestOfItStays)
{
    font.lfEscapement = 900;
    dialog.m_font.strText = L"Sales";
    tagFONTPROPERTY expected = dialog.m_font;
    Confirm(dialog, [&](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_FONT_SIZE), L"11");
        EXPECT_EQ(d.Text(IDC_FONT_STYLE), L"Regular");
        d.Choose(IDC_FONT_FACE, 0);
        // Which face comes first depends on the machine, so the expected name is read from the
        // box.
        SetFaceName(expected.lf, d.Text(IDC_FONT_FACE).c_str());
        d.Choose(IDC_FONT_STYLE, 3);
        d.Choose(IDC_FONT_SIZE, 20);
        d.Click(IDC_FONT_UNDERLINE);
        d.Click(IDC_FONT_STRIKEOUT);
        PickColor(d, IDC_FONT_COLOR, kBlue);
        EXPECT_GT(Canvas::Photograph(d.Find(IDC_FONT_SAMPLE)).Count(kBlue.color), 1000);
    });
    // At 96 dots per inch, 96 pixels are 72 points.
    expected.lf.lfHeight = 96;
    expected.lf.lfWeight = FW_BOLD;
    expected.lf.lfItalic = expected.lf.lfUnderline = expected.lf.lfStrikeOut = TRUE;
    expected.crColor = kBlue.color;
    EXPECT_TRUE(dialog.m_font == expected);
}

TEST_F(FontPage, TabbingThroughThePageChangesNothing)
{
    // Neither the weight, the height in pixels nor the face is one that the boxes list.
    font.lfWeight = FW_SEMIBOLD;
    font.lfHeight = -13;
    SetFaceName(font, L"No Such Face");
    const tagFONTPROPERTY expected = dialog.m_font;
    Confirm(dialog, [](DialogDriver& d) {
        // Each Tab can take the focus from a box, which is the moment when it might write back a
        // value of its own.
        for (int control = 0; control < 25; ++control)
            d.PressKey(VK_TAB);
    });
    EXPECT_TRUE(dialog.m_font == expected);
}

TEST_F(FontPage, SampleShowsTheRecordUprightFromTheStartAndIsNoLink)
{
    dialog.m_font.strText = L"HHHH";
    dialog.m_font.crColor = kRed.color;
    font.lfHeight = 40;
    font.lfEscapement = font.lfOrientation = 900;
    Drive(dialog, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_FONT_SAMPLE), L"HHHH");
        const CRect ink = Canvas::Photograph(d.Find(IDC_FONT_SAMPLE)).BoundsOf(kRed.color);
        EXPECT_GT(ink.Height(), 18);
        // Turned by 900 tenths of a degree, the four letters would be taller than wide.
        EXPECT_GT(ink.Width(), 2 * ink.Height());
        EXPECT_FALSE(GetWindowLongW(d.Find(IDC_FONT_SAMPLE), GWL_STYLE) & SS_NOTIFY);
    });
}

TEST_F(FontPage, ASampleInTheHighestFontIsNoLargerThanItsBoxAndTheRecordKeepsItsHeight)
{
    for (int index = 0; index < 249; ++index)
        dialog.m_font.strText += static_cast<wchar_t>(L'一' + 7 * index);
    font.lfHeight = 2048;
    const INT_PTR result = Drive(dialog, [](DialogDriver& d) {
        const HWND sample = d.Find(IDC_FONT_SAMPLE);
        LOGFONTW shown{};
        GetObjectW(reinterpret_cast<HFONT>(SendMessageW(sample, WM_GETFONT, 0, 0)), sizeof shown, &shown);
        CRect box;
        GetClientRect(sample, &box);
        // A LOGFONT height can be negative, so its size is compared without the sign.
        EXPECT_LE(std::abs(shown.lfHeight), box.Height());
        d.PressKey(VK_RETURN);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(font.lfHeight, 2048);
}

TEST_F(FontPage, InEnglishOffersTheFamiliesOfEveryCharacterSet)
{
    std::set<std::wstring> wanted = FamiliesOf(ANSI_CHARSET);
    wanted.merge(FamiliesOf(GB2312_CHARSET));
    wanted.merge(FamiliesOf(CHINESEBIG5_CHARSET));
    Drive(dialog, [&](DialogDriver& d) {
        const HWND faces = d.Find(IDC_FONT_FACE);
        std::set<std::wstring> offered;
        for (int item = 0; item < ComboBox_GetCount(faces); ++item)
        {
            wchar_t face[LF_FACESIZE] = {};
            ComboBox_GetLBText(faces, item, face);
            offered.insert(face);
        }
        // The search needs both ranges sorted, which sets are. The box may offer more faces than
        // these.
        EXPECT_TRUE(std::ranges::includes(offered, wanted)) << testing::PrintToString(wanted);
    });
}

TEST_F(FontPage, ATypedSizeCountsOnEnterAndAFaceThatIsNotInstalledStays)
{
    SetFaceName(font, L"No Such Face");
    const INT_PTR result = Drive(dialog, [](DialogDriver& d) {
        // Enter follows while the box still has the focus, so the typed text must count without
        // leaving it. At 96 dots per inch 13 points are 13 * 96 / 72 = 17.33 pixels, kept as 17.
        d.Type(IDC_FONT_SIZE, L"13");
        d.PressKey(VK_RETURN);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(font.lfHeight, 17);
    EXPECT_STREQ(font.lfFaceName, L"No Such Face");
}

TEST_F(FontPage, ASizeWithoutPointsIsRefusedAndTheShownSizeComesBack)
{
    for (const wchar_t* typed : {L"abc", L"", L"0"})
    {
        SCOPED_TRACE(testing::Message() << '"' << typed << '"');
        font.lfHeight = 15;
        const INT_PTR result = Drive(dialog, [&](DialogDriver& d) {
            d.Type(IDC_FONT_SIZE, typed);
            d.PressKey(VK_TAB);
            // The 15 pixels of the record are 11.25 points, shown as 11.
            EXPECT_EQ(d.Text(IDC_FONT_SIZE), L"11");
            d.PressKey(VK_RETURN);
        });
        EXPECT_EQ(result, IDOK);
        EXPECT_EQ(font.lfHeight, 15);
    }
}

TEST_F(FontPage, ArrowKeysChangeTheSampleAtOnce)
{
    dialog.m_font.crColor = kRed.color;
    font.lfHeight = 37;
    Drive(dialog, [](DialogDriver& d) {
        const auto ink = [&] { return Canvas::Photograph(d.Find(IDC_FONT_SAMPLE)).BoundsOf(kRed.color).Height(); };
        // Alt+S moves the focus to the size box, so that the arrow key below changes the size.
        d.PressKey('S', VK_MENU);
        const int before = ink();
        d.PressKey(VK_DOWN);
        // 37 pixels are 27.75 points. The key goes on to 36 points, which are 48 pixels, so the
        // letters must grow.
        EXPECT_EQ(d.Text(IDC_FONT_SIZE), L"36");
        EXPECT_GT(ink(), before);
    });
}
} // namespace
