// Runs host.exe as a user's script would.

#include "host/CChartHost.h"
#include "host/Files.h"
#include "tests/support/Canvas.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

#include <objidl.h>

#include <gdiplus.h>

namespace
{
constexpr COLORREF kBlack = RGB(0, 0, 0);

// Decodes a file into a Canvas, so that pictures of different formats can be compared pixel by
// pixel.
std::unique_ptr<Canvas> ReadPicture(const wchar_t* path)
{
    ULONG_PTR token = 0;
    const Gdiplus::GdiplusStartupInput input;
    Gdiplus::GdiplusStartup(&token, &input, nullptr);
    std::unique_ptr<Canvas> canvas;
    {
        // The inner block destroys the bitmap before GdiplusShutdown, after which no GDI+ object
        // may be used or destroyed. The canvas is declared outside it and lives on.
        Gdiplus::Bitmap picture(path);
        const int width = picture.GetWidth();
        const int height = picture.GetHeight();
        canvas = std::make_unique<Canvas>(width, height);
        // With the size in pixels given, the resolution stored in the picture cannot scale it.
        Gdiplus::Graphics(canvas->Dc().GetSafeHdc()).DrawImage(&picture, 0, 0, width, height);
    }
    Gdiplus::GdiplusShutdown(token);
    return canvas;
}

class Batch : public testing::Test
{
protected:
    Batch() { WriteWholeFile(L"表.csv", ",Q1,Q2,Q3\nNorth,1,2,3\n南,4,5,6\n"); }

    /// Gives the exit status, and leaves standard error in m_errors.
    DWORD Host(const std::wstring& arguments)
    {
        // The child can write to the file only if the handle is inheritable and CreateProcessW is
        // also told to inherit handles.
        SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
        STARTUPINFOW start{};
        start.cb = sizeof start;
        start.dwFlags = STARTF_USESTDHANDLES;
        start.hStdError = CreateFileW(L"errors", GENERIC_WRITE, 0, &inherited, CREATE_ALWAYS, 0, nullptr);
        // CreateProcessW may write to its command line, so it needs a buffer of its own and not a
        // literal.
        std::wstring command = L"host.exe " + arguments;
        PROCESS_INFORMATION process{};
        EXPECT_TRUE(
            CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &start, &process));
        WaitForSingleObject(process.hProcess, INFINITE);
        // Stays if the status cannot be read, and matches neither the 0 nor the 1 that the tests
        // expect.
        DWORD status = MAXDWORD;
        GetExitCodeProcess(process.hProcess, &status);
        // The file was opened without sharing, so this handle has to be closed before the errors
        // can be read.
        for (HANDLE handle : {start.hStdError, process.hThread, process.hProcess})
            CloseHandle(handle);
        m_errors = ReadWholeFile(L"errors");
        return status;
    }

    TempFolder m_folder;
    std::string m_errors;
};

TEST_F(Batch, SavesAChartOfTheWholeTable)
{
    ASSERT_EQ(Host(L"表.csv --type 0x01000002 --columns --save chart"), 0u) << m_errors;

    CChartHost host;
    host.SetBook({Sheet(L"Sheet1")});
    ASSERT_TRUE(host.LoadCharts(0, ReadWholeFile(L"chart")));
    EXPECT_EQ(GetChartType(0, 0, host.Doc()), CHART_TYPE_COLUMN | CHART_TYPE_STACKED);
    wchar_t text[CELL_REF_CAPACITY] = {};
    GetChartDataArea(text, 0, 0, host.Doc());
    // With --columns each column of the table is a series, so the range of each spans the two rows
    // below the header.
    EXPECT_THAT(std::wstring(text), testing::StartsWith(L"Sheet1!B2:B3|Sheet1!C2:C3|Sheet1!D2:D3"));
    GetSeriesName(0, text, 2, 0, host.Doc());
    EXPECT_STREQ(text, L"Q3");

    // Loading and saving with no other change must give the same bytes.
    ASSERT_EQ(Host(L"--load chart --save copy"), 0u) << m_errors;
    EXPECT_EQ(ReadWholeFile(L"copy"), ReadWholeFile(L"chart"));
}

TEST_F(Batch, AChartThatWasSavedUndrawnDrawsLikeANewOneWithoutItsCells)
{
    ASSERT_EQ(Host(L"表.csv --labels value --size 640x200 --out new.png"), 0u) << m_errors;
    ASSERT_EQ(Host(L"表.csv --labels value --size 640x200 --save chart"), 0u) << m_errors;
    // The table is not named here, so the labels and values can come only from the saved chart.
    ASSERT_EQ(Host(L"--load chart --size 640x200 --out loaded.bmp"), 0u) << m_errors;

    const std::unique_ptr<Canvas> picture = ReadPicture(L"new.png");
    EXPECT_EQ(picture->Bounds(), CRect(0, 0, 640, 200));
    EXPECT_EQ(picture->Count(kBlack, CRect(0, 199, 640, 200)), 640) << "the border runs along the picture's edge";
    EXPECT_EQ(picture->Pixel(2, 2), Canvas::kWhite) << "no selection handle";
    EXPECT_TRUE(picture->Pixels() == ReadPicture(L"loaded.bmp")->Pixels());
    EXPECT_THAT(ReadWholeFile(L"loaded.bmp"), testing::StartsWith("BM"));
}

TEST_F(Batch, AMistakeGivesOneLineAndSpoilsNoFile)
{
    WriteWholeFile(L"kept", "old");
    // The byte E9 followed by a comma is not valid UTF-8.
    WriteWholeFile(L"latin.csv", "caf\xE9,1");
    WriteWholeFile(L"words.csv", "a,b");
    const std::pair<const wchar_t*, const char*> cases[] = {
        {L"--colour", "--colour"},       {L"--type 16", "--type"},  {L"--size 35x100", "--size"},
        {L"--version 7", "--version"},   {L"--labels", "--labels"}, {L"--lang 1031", "--lang"},
        {L"missing.csv", "missing.csv"}, {L"latin.csv", "UTF-8"},   {L"words.csv", "no numbers"},
        {L"--load 表.csv", "表.csv"},    {L"--out a.gif", "a.gif"}, {L"--out no/a.png", "no/a.png"},
    };
    for (const auto& [arguments, named] : cases)
    {
        SCOPED_TRACE(testing::PrintToString(arguments));
        // The save is asked for first, so a mistake later in the arguments must be found before
        // anything is written.
        EXPECT_EQ(Host(std::wstring(L"--save kept ") + arguments), 1u);
        EXPECT_THAT(m_errors, testing::HasSubstr(named));
        // The first line break is also the last character, hence one line. Empty output would pass
        // as well, since both sides would then be npos, but the check above excludes it.
        EXPECT_EQ(m_errors.find('\n'), m_errors.size() - 1);
        EXPECT_EQ(ReadWholeFile(L"kept"), "old");
    }
}
} // namespace
