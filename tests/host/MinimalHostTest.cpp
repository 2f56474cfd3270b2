// Works the README's minimal host, as built against the installed package, in a process of its own.

#include "tests/support/Canvas.h"
#include "tests/support/InputDriver.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace
{
constexpr COLORREF kColumns = RGB(255, 128, 128);
constexpr CSize kChartSize(450, 300);
constexpr auto kPatience = std::chrono::seconds(60);
// Tests run in build/<target>/bin.
const std::filesystem::path kPictures = L"../../screenshots/minimal-host";

/// Whether the condition comes true within our patience: the other process takes its time, above all when emulated.
bool Eventually(const std::function<bool()>& condition)
{
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!condition())
    {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return true;
}

/// The program of the environment's VANTREL_MINIMAL_HOST, or else the one built beside the tests, with its window.
class MinimalHost : public testing::Test
{
protected:
    void SetUp() override
    {
        const char* path = std::getenv("VANTREL_MINIMAL_HOST");
        std::wstring command = L"\"" + Widen(path ? path : "minimal_host.exe") + L"\"";
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        ASSERT_TRUE(CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                                   &m_process));
        ASSERT_TRUE(Eventually([&] { return (m_window = FindWindowOfProcess()) != nullptr; }));
        SetForegroundWindow(m_window);
    }

    void TearDown() override
    {
        if (!m_process.hProcess)
            return;
        if (WaitForSingleObject(m_process.hProcess, 0) == WAIT_TIMEOUT)
            TerminateProcess(m_process.hProcess, 1);
        CloseHandle(m_process.hThread);
        CloseHandle(m_process.hProcess);
    }

    /// The chart that the host made, in screen coordinates: the standard size, centred in the client area.
    CRect ChartOnScreen() const
    {
        RECT client;
        GetClientRect(m_window, &client);
        POINT centre{client.right / 2, client.bottom / 2};
        ClientToScreen(m_window, &centre);
        const CPoint corner(centre.x - kChartSize.cx / 2, centre.y - kChartSize.cy / 2);
        return CRect(corner, kChartSize);
    }

    int ColumnPixels() const { return Canvas::Photograph(m_window).Count(kColumns); }

    HWND Editor() const
    {
        const HWND editor = FindWindowExW(m_window, nullptr, L"Edit", nullptr);
        return editor && IsWindowVisible(editor) ? editor : nullptr;
    }

    PROCESS_INFORMATION m_process{};
    HWND m_window = nullptr;

private:
    static std::wstring Widen(const std::string& text) { return {text.begin(), text.end()}; }

    HWND FindWindowOfProcess() const
    {
        for (HWND window = nullptr; (window = FindWindowExW(nullptr, window, nullptr, L"Sales"));)
        {
            DWORD process = 0;
            GetWindowThreadProcessId(window, &process);
            if (process == m_process.dwProcessId && IsWindowVisible(window))
                return window;
        }
        return nullptr;
    }
};

TEST_F(MinimalHost, EditsATitleInPlaceDeletesTheChartWithoutAGhostAndEndsCleanly)
{
    ASSERT_TRUE(Eventually([&] { return ColumnPixels() > 1000; }));
    const CRect chart = ChartOnScreen();
    const std::vector<COLORREF> unselected = Canvas::Photograph(m_window).Pixels();

    // The category axis' title stands in the middle of the chart's bottom margin. Whoever double-clicks has seen the
    // chart take the first click.
    SetCursorPos(chart.CenterPoint().x, chart.bottom - 13);
    InputDriver::SendButtons(MOUSEEVENTF_LEFTDOWN | MOUSEEVENTF_LEFTUP);
    EXPECT_TRUE(Eventually([&] { return Canvas::Photograph(m_window).Pixels() != unselected; })) << "nothing selected";
    InputDriver::SendDoubleClick();
    EXPECT_TRUE(Eventually([&] { return Editor() != nullptr; })) << "no in-place editor";
    Canvas::Photograph(m_window).SavePng(kPictures / L"editing.png");
    InputDriver::SendKey(VK_ESCAPE);
    EXPECT_TRUE(Eventually([&] { return Editor() == nullptr; }));

    SetCursorPos(chart.left + 4, chart.top + 4);
    InputDriver::SendButtons(MOUSEEVENTF_LEFTDOWN);
    InputDriver::SendButtons(MOUSEEVENTF_LEFTUP);
    InputDriver::SendKey(VK_DELETE);
    EXPECT_TRUE(Eventually([&] { return ColumnPixels() == 0; })) << ColumnPixels() << " pixels of columns stay";
    Canvas::Photograph(m_window).SavePng(kPictures / L"deleted.png");

    PostMessageW(m_window, WM_CLOSE, 0, 0);
    const auto patience = std::chrono::duration_cast<std::chrono::milliseconds>(kPatience);
    ASSERT_EQ(WaitForSingleObject(m_process.hProcess, static_cast<DWORD>(patience.count())), WAIT_OBJECT_0);
    DWORD exitCode = 1;
    GetExitCodeProcess(m_process.hProcess, &exitCode);
    EXPECT_EQ(exitCode, 0u);
}
} // namespace
