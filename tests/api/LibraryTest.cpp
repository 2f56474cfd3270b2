/*
 * Checks the library as a whole: its export table, and how the chosen language affects new charts,
 * loaded charts and dialogs.
 */
#include "classlib/base/CMemFile.h"
#include "tests/api/ApiFixture.h"
#include "tests/support/DialogDriver.h"

#include <set>

namespace
{
using Library = Api;

TEST_F(Library, ExportsItsInterfaceByPlainNamesAndNothingElse)
{
    // A module handle is the address at which the module is mapped, so the offsets in its headers
    // can be added to it directly.
    const auto* base = reinterpret_cast<const char*>(GetModuleHandleW(L"vantrel.dll"));
    const auto* headers =
        reinterpret_cast<const IMAGE_NT_HEADERS*>(base + reinterpret_cast<const IMAGE_DOS_HEADER*>(base)->e_lfanew);
    const auto* exports = reinterpret_cast<const IMAGE_EXPORT_DIRECTORY*>(
        base + headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT].VirtualAddress);

    // Equal numbers of functions and names leave none exported by ordinal alone. Any change to the
    // interface has to change both numbers.
    EXPECT_EQ(exports->NumberOfFunctions, 103U);
    ASSERT_EQ(exports->NumberOfNames, 103U);
    for (DWORD i = 0; i < exports->NumberOfNames; ++i)
    {
        const std::string name = base + reinterpret_cast<const DWORD*>(base + exports->AddressOfNames)[i];
        // Letters only, so decorated names, with their underscores, at signs or question marks,
        // fail.
        EXPECT_TRUE(std::ranges::all_of(name, isalpha)) << name;
    }
}

TEST_F(Library, NewChartsTakeTextsAndCharacterSetFromTheLanguage)
{
    std::set<std::wstring> titles;
    for (const auto& [language, charSet] : {std::pair{1028, 136}, {2052, 134}, {1033, 1}, {1031, 1}})
    {
        Localize(language);
        // Zero must keep the language just chosen, as the checks below still expect its character
        // set and title.
        Localize(0);
        const int chart = host.AddChart();
        LOGFONTW font{};
        GetChartFont(chart, &font, 0, doc);
        EXPECT_EQ(font.lfCharSet, charSet);
        titles.insert(TextOf(GetSortAxisTitle, chart));
    }
    // German has no module of its own, and is spoken in English.
    EXPECT_EQ(titles, (std::set<std::wstring>{L"Category Axis", L"分类轴", L"類別軸"}));
}

TEST_F(Library, ALoadedChartKeepsTheCharacterSetsThatItStored)
{
    Localize(2052);
    host.AddChart();
    CString title = L"标题";
    SetChartTitle(0, &title, 0, doc);
    host.Paint();
    const std::vector<BYTE> saved = host.SavedBytes();

    // The chart is loaded under another language than it was saved under, so its character set can
    // only come from the stored bytes.
    Localize(1033);
    DestroyChart(0, 0, doc);
    CMemFile file(saved);
    ASSERT_TRUE(Load(&file, 0, doc, FALSE, 7, 4));
    host.BindCharts();
    host.Paint();
    LOGFONTW font{};
    GetChartFont(0, &font, 0, doc);
    EXPECT_EQ(font.lfCharSet, GB2312_CHARSET);
    EXPECT_EQ(host.SavedBytes(), saved);
}

TEST_F(Library, ALanguageWithoutAModuleOfItsOwnOpensItsDialogsInEnglish)
{
    host.AddChart();
    Localize(1031);
    std::wstring caption;
    DialogDriver::Run([&] { OnCommand(ID_FORMAT_CHARTAREA, 0, 0, doc); },
                      [&](DialogDriver& dialog) { caption = dialog.Caption(); });
    EXPECT_EQ(caption, L"Format Chart Area");
}
} // namespace
