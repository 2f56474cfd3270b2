#include "host/Csv.h"
#include "host/HostError.h"
#include "host/References.h"

#include <gtest/gtest.h>

namespace
{
const Workbook kBook = {Sheet(L"Sales"), Sheet(L"My Data")};

TEST(References, AreReadInEveryFormThatUsersAndChartsWrite)
{
    const struct
    {
        const wchar_t* text;
        CellRange range;
        std::optional<int> sheet;
    } cases[] = {
        {L"B2", {{1, 1}, {1, 1}}, {}},
        {L"b2:$E$4", {{1, 1}, {4, 3}}, {}},
        {L"E2:B4", {{1, 1}, {4, 3}}, {}},
        {L"sales!Z1:AA10", {{25, 0}, {26, 9}}, 0},
        {L"My Data!B2:My Data!B4", {{1, 1}, {1, 3}}, 1},
        {L"XFD1048576", {{16383, 1048575}, {16383, 1048575}}, {}},
    };
    for (const auto& [text, range, sheet] : cases)
    {
        SCOPED_TRACE(testing::PrintToString(text));
        const std::optional<Reference> reference = ParseReference(text, kBook);
        ASSERT_TRUE(reference);
        EXPECT_EQ(reference->range, range);
        EXPECT_EQ(reference->sheet, sheet);
    }
}

TEST(References, AnythingElseIsRefused)
{
    for (const wchar_t* text : {L"", L"B", L"2", L"B0", L"B2:", L"B2x", L"B2:C3:D4", L"XFE1", L"A99999999999", L"={1}",
                                L"Other!B2", L"Sales!B2:My Data!B4"})
        EXPECT_FALSE(ParseReference(text, kBook)) << testing::PrintToString(text);
}

TEST(References, AreWrittenWithTheirSheet)
{
    EXPECT_EQ(CellText({25, 0}, kBook[0]), L"Sales!Z1");
    EXPECT_EQ(RangeText({{26, 1}, {702, 9}}, kBook[1]), L"My Data!AA2:AAA10");
}

TEST(Sheet, OnlyFiniteDecimalTextsAreNumbers)
{
    const std::pair<const wchar_t*, std::optional<double>> cases[] = {
        {L"-1.5e2", -150}, {L" 7 ", 7}, {L"1-2", {}}, {L"nan", {}}, {L"0x10", {}}, {L"1e999", {}}, {L" ", {}}};
    Sheet sheet(L"");
    for (const auto& [text, number] : cases)
    {
        sheet.SetText({}, text);
        EXPECT_EQ(sheet.Find({})->number, number) << testing::PrintToString(text);
    }
}

TEST(Csv, ReadsQuotesEmptyFieldsAndBothLineEnds)
{
    const Sheet sheet = ParseCsv(L"", L"\xFEFF,\"a,\"\"b\"\"\nc\",\"\"\r\n\n北,,3");

    std::map<CellPos, std::wstring> texts;
    for (const auto& [pos, cell] : sheet.Cells())
        texts[pos] = cell.text;
    EXPECT_EQ(texts, (decltype(texts){{{1, 0}, L"a,\"b\"\nc"}, {{0, 2}, L"北"}, {{2, 2}, L"3"}}));
    EXPECT_THROW(ParseCsv(L"", L"1,\"open"), HostError);
}
} // namespace
