/*
 * Checks how property records cut, clear and compare their texts, and which colour belongs to an
 * index.
 */
#include "core/model/Palette.h"
#include "core/model/TitleProperty.h"

#include <gtest/gtest.h>

#include <string>

TEST(PropertyRecords, TextsAreCutToTheirFieldsAndLeaveNothingBehind)
{
    tagTITLEPROPERTY box;
    box.SetText(std::wstring(250, L'x').c_str());
    EXPECT_EQ(box.szText, std::wstring(249, L'x'));
    box.SetText(L"ab");
    // All 250 characters are compared, so nothing of the 249 letters before may remain behind
    // "ab".
    EXPECT_EQ(std::wstring(box.szText, 250), L"ab" + std::wstring(248, L'\0'));

    SetFaceName(box.lf, std::wstring(32, L'f').c_str());
    EXPECT_EQ(box.lf.lfFaceName, std::wstring(31, L'f'));
}

TEST(PropertyRecords, FontRecordsCompareTheWholeFontButOnlyTheCharactersOfTheText)
{
    tagFONTPROPERTY font;
    font.strText = L"North";
    tagFONTPROPERTY same;
    same.strText = CString(L"Nor") + L"th";
    EXPECT_TRUE(font == same);

    tagFONTPROPERTY text = font, color = font, tail = font;
    text.strText = L"north";
    color.crColor = 1;
    // The last character of the name field counts, even where it lies behind the terminator.
    tail.lf.lfFaceName[31] = L'x';
    EXPECT_FALSE(font == text);
    EXPECT_FALSE(font == color);
    EXPECT_FALSE(font == tail);
}

TEST(Palette, AutomaticColoursGoThroughTheHuesAndWrapAtTheEnd)
{
    // A COLORREF is 0x00BBGGRR, so 0x0000FF is red. Index 40 gives 0xC0FFFF, not the 0x8080FF of
    // index 0.
    const std::pair<int, COLORREF> cases[] = {{0, 0x8080FF},  {7, 0xE0E0E0},  {8, 0x0000FF}, {9, 0x00FFFF},
                                              {39, 0x000000}, {40, 0xC0FFFF}, {47, 0xC0C0FF}};
    for (const auto& [index, color] : cases)
        EXPECT_EQ(AutomaticColor(index), color) << index;
}
