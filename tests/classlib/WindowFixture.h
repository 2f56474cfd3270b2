#pragma once

#include "classlib/window/CWinApp.h"
#include "classlib/window/ExceptionBoundary.h"

#include <gtest/gtest.h>

#include <optional>

/// A visible frame window, and a count of the exceptions stopped in window procedures, of which none may be left over.
class WindowFixture : public testing::Test
{
protected:
    void SetUp() override
    {
        s_reported = 0;
        m_previousReporter = AfxSetExceptionReporter([](LPCWSTR) noexcept { ++s_reported; });
        ASSERT_TRUE(m_frame.CreateEx(0, nullptr, L"Frame", WS_POPUP | WS_VISIBLE, CRect(0, 0, 500, 400), nullptr, 0));
        SetForegroundWindow(m_frame);
        // Mouse moves that the display reports must not mix with those that a test posts.
        SetCursorPos(700, 500);
        Pump();
    }

    void TearDown() override
    {
        EXPECT_EQ(Pump(), std::nullopt);
        EXPECT_EQ(TakeReported(), 0);
        AfxSetExceptionReporter(m_previousReporter);
    }

    /// Delivers all that is queued, and gives the code of a quit message if there was one.
    static std::optional<int> Pump()
    {
        std::optional<int> exitCode;
        for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);)
        {
            if (message.message == WM_QUIT)
                exitCode = static_cast<int>(message.wParam);
            else
                AfxDispatchMessage(message);
        }
        return exitCode;
    }

    static int TakeReported() { return std::exchange(s_reported, 0); }
    static void PostKey(UINT key) { PostMessageW(GetFocus(), WM_KEYDOWN, key, 0); }
    static int FocusedId() { return GetDlgCtrlID(GetFocus()); }
    static AFX_MODULE_STATE* OtherModule() { return AfxGetModuleStateOf(GetModuleHandleW(L"VantrelClassLib.dll")); }

    CWnd m_frame;

private:
    static inline int s_reported = 0;
    AFX_EXCEPTION_REPORTER m_previousReporter = nullptr;
};
