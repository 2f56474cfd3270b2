#include "tests/api/ApiFixture.h"

#include <set>

namespace
{
using Library = Api;

TEST_F(Library, ExportsItsInterfaceByPlainNamesAndNothingElse)
{
    const auto* base = reinterpret_cast<const char*>(GetModuleHandleW(L"vantrel.dll"));
    const auto* headers =
        reinterpret_cast<const IMAGE_NT_HEADERS*>(base + reinterpret_cast<const IMAGE_DOS_HEADER*>(base)->e_lfanew);
    const auto* exports = reinterpret_cast<const IMAGE_EXPORT_DIRECTORY*>(
        base + headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT].VirtualAddress);

    EXPECT_EQ(exports->NumberOfFunctions, 103U);
    ASSERT_EQ(exports->NumberOfNames, 103U);
    for (DWORD i = 0; i < exports->NumberOfNames; ++i)
    {
        const std::string name = base + reinterpret_cast<const DWORD*>(base + exports->AddressOfNames)[i];
        EXPECT_TRUE(std::ranges::all_of(name, isalpha)) << name;
    }
}

TEST_F(Library, NewChartsTakeTextsAndCharacterSetFromTheLanguage)
{
    std::set<std::wstring> titles;
    for (const auto& [language, charSet] : {std::pair{1028, 136}, {2052, 134}, {1033, 134}, {1031, 1}})
    {
        Localize(language);
        Localize(0);
        const int chart = host.AddChart();
        LOGFONTW font{};
        GetChartFont(chart, &font, 0, doc);
        EXPECT_EQ(font.lfCharSet, charSet);
        EXPECT_EQ(TextOf(GetSortAxisTitle, chart).empty(), language == 1031);
        titles.insert(TextOf(GetSortAxisTitle, chart));
    }
    EXPECT_EQ(titles.size(), 4U);
}

TEST_F(Library, WithoutALanguageModuleNoDialogOpensAndTheChartStaysUsable)
{
    host.AddChart();
    const std::vector<BYTE> before = host.SavedBytes();
    Localize(1031);
    for (const UINT command : {ID_FORMAT_CHARTAREA, ID_CHART_TYPE, ID_CHART_OPTIONS, ID_CHART_SOURCEDATA})
        OnCommand(command, 0, 0, doc);
    ChartGuide(0, doc);

    EXPECT_EQ(GetLastActivePopup(host.TopWindow()), host.TopWindow());
    EXPECT_EQ(host.SavedBytes(), before);
    EXPECT_NE(host.Paint().Pixel(TestHost::kFirstChartRect.CenterPoint()), TestHost::kBackground);
}
} // namespace
