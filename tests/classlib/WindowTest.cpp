/*
 * Tests how window objects receive messages, survive exceptions and end their lives. CProbe runs
 * callbacks inside its handlers, so a test can throw, destroy the window or delete the object at
 * the very moment it wants to check. CSelfishButton counts the messages that its parent gets and
 * sends back to it. Exceptions stopped in a window procedure are counted by the fixture and must
 * be taken with TakeReported before the test ends.
 */
#include "classlib/window/CButton.h"
#include "classlib/window/CEdit.h"
#include "tests/classlib/WindowFixture.h"

#include <memory>
#include <string>

namespace
{
constexpr UINT WM_RUN = WM_APP;
constexpr int kButtonId = 7;
constexpr CRect kPlace(0, 0, 80, 20);

/// Runs whatever a test gives it inside its own handlers.
class CProbe : public CWnd
{
public:
    bool Open(CWnd& parent) { return Create(nullptr, L"", WS_VISIBLE, kPlace, &parent, 1); }

    std::function<void()> m_onRun = [] {};
    std::function<void()> m_onCreate = [] {};
    std::function<void()> m_onPaint = [] {};
    std::function<void()> m_onPreTranslate = [] {};
    std::function<void()> m_onGone = [] {};
    std::string m_log;

    BOOL PreTranslateMessage(MSG* message) override
    {
        if (message->message == WM_RUN)
            m_onPreTranslate();
        // FALSE lets the message go on to the window, so one posted WM_RUN reaches both
        // m_onPreTranslate and OnRun.
        return FALSE;
    }

protected:
    void PostNcDestroy() override { m_onGone(); }

    DECLARE_MESSAGE_MAP()

private:
    LRESULT OnRun(WPARAM wParam, LPARAM)
    {
        // Calls a copy, because the callback may delete this object and m_onRun with it. Nothing
        // after the call may touch a member, and wParam is a local value.
        std::function<void()>{m_onRun}();
        return static_cast<LRESULT>(wParam);
    }
    int OnCreate(LPCREATESTRUCTW)
    {
        m_onCreate();
        return 0;
    }
    void OnPaint()
    {
        // If the callback throws, CWnd::OnPaint is not reached and the window's invalid area is
        // not validated here.
        m_onPaint();
        CWnd::OnPaint();
    }
    void OnClicked() { m_log += "clicked "; }
    void OnRange(UINT id) { m_log += std::to_string(id) + " "; }
    void OnNotified(NMHDR*, LRESULT* result) { *result = 5; }
};

BEGIN_MESSAGE_MAP(CProbe, CWnd)
    ON_MESSAGE(WM_RUN, &CProbe::OnRun)
    ON_WM_CREATE()
    ON_WM_PAINT()
    ON_BN_CLICKED(kButtonId, &CProbe::OnClicked)
    ON_COMMAND_RANGE(20, 22, &CProbe::OnRange)
    ON_NOTIFY(1, kButtonId, &CProbe::OnNotified)
END_MESSAGE_MAP()

class CSelfishButton : public CButton
{
public:
    void DrawItem(LPDRAWITEMSTRUCT) override { ++m_nDrawn; }

    int m_nDrawn = 0;
    int m_nClicked = 0;
    HBRUSH m_hBrush = nullptr;

    DECLARE_MESSAGE_MAP()

private:
    void OnClicked() { ++m_nClicked; }
    // A null brush means that the button has no wish of its own, and the default colour applies.
    HBRUSH CtlColor(CDC*, UINT kind) { return kind == CTLCOLOR_BTN ? m_hBrush : nullptr; }
};

BEGIN_MESSAGE_MAP(CSelfishButton, CButton)
    ON_CONTROL_REFLECT(BN_CLICKED, &CSelfishButton::OnClicked)
    ON_WM_CTLCOLOR_REFLECT()
END_MESSAGE_MAP()

using Window = WindowFixture;
} // namespace

TEST_F(Window, MapsPickTheHandlerByMessageCodeAndId)
{
    CProbe probe;
    CButton button;
    ASSERT_TRUE(probe.Open(m_frame));
    ASSERT_TRUE(button.Create(L"", WS_VISIBLE, kPlace, &probe, kButtonId));

    button.SendMessage(BM_CLICK);
    // The same button with another notification code must add nothing to the log.
    probe.SendMessage(WM_COMMAND, MAKEWPARAM(kButtonId, BN_KILLFOCUS), reinterpret_cast<LPARAM>(button.m_hWnd));
    // The range runs from 20 to 22 with both ends included. 22 comes with the code 1 of an
    // accelerator and still counts; 19 and 23 fall outside.
    for (const WPARAM command : {WPARAM{19}, WPARAM{20}, MAKEWPARAM(22, 1), WPARAM{23}})
        probe.SendMessage(WM_COMMAND, command);
    EXPECT_EQ(probe.m_log, "clicked 20 22 ");

    NMHDR header{button, kButtonId, 1};
    EXPECT_EQ(probe.SendMessage(WM_NOTIFY, kButtonId, reinterpret_cast<LPARAM>(&header)), 5);
    EXPECT_EQ(probe.SendMessage(WM_RUN, 42), 42);
}

TEST_F(Window, RunsInTheModuleStateOfItsCreationWhoeverPumps)
{
    CProbe probe;
    {
        AFX_MANAGE_STATE(OtherModule());
        ASSERT_TRUE(probe.Open(m_frame));
    }
    std::vector<AFX_MODULE_STATE*> seen;
    // The three callbacks add one entry each. By now the block has ended and the test's own module
    // state is current again, so the window must switch states by itself.
    probe.m_onPreTranslate = probe.m_onRun = probe.m_onGone = [&] { seen.push_back(AfxGetModuleState()); };
    probe.PostMessage(WM_RUN);
    Pump();
    probe.DestroyWindow();
    EXPECT_EQ(seen, std::vector(3, OtherModule()));
    EXPECT_EQ(AfxGetModuleState(), AfxGetStaticModuleState());
}

TEST_F(Window, NoExceptionLeavesItsProcedure)
{
    CProbe probe;
    probe.m_onCreate = AfxThrowMemoryException;
    probe.m_onGone = [] { ADD_FAILURE() << "an object whose creation failed is still its caller's"; };
    EXPECT_FALSE(probe.Open(m_frame));
    EXPECT_EQ(TakeReported(), 1);

    probe.m_onCreate = probe.m_onGone = [] {};
    ASSERT_TRUE(probe.Open(m_frame));
    probe.m_onRun = [] { throw std::runtime_error("standard"); };
    // The result is 0 and not 42, because the handler did not get as far as its return.
    EXPECT_EQ(probe.SendMessage(WM_RUN, 42), 0);
    EXPECT_EQ(TakeReported(), 1);

    // The pump would never end if the failed paint were asked for again.
    probe.m_onPaint = AfxThrowInvalidArgException;
    // An int shows that exceptions of foreign types are stopped too.
    probe.m_onPreTranslate = [] { throw 1; };
    probe.PostMessage(WM_RUN);
    Pump();
    // One report is from the pre-translation and one from the paint. m_onRun still throws, so a
    // third would mean that the message was dispatched after its pre-translation had failed.
    EXPECT_EQ(TakeReported(), 2);
}

TEST_F(Window, PostNcDestroyWaitsForTheHandlersOfTheWindowAndItsChildren)
{
    CProbe parent;
    CProbe child;
    ASSERT_TRUE(parent.Open(m_frame) && child.Open(parent));
    std::string order;
    parent.m_onGone = [&] { order += "gone"; };
    parent.m_onRun = [&] {
        parent.DestroyWindow();
        order += "parent ";
    };
    // The child's handler is still running while the parent destroys both windows. The parent's
    // m_onGone must wait until the two handlers have returned, hence "parent child gone".
    child.m_onPreTranslate = [&] {
        parent.SendMessage(WM_RUN);
        order += "child ";
    };
    child.PostMessage(WM_RUN);
    Pump();
    EXPECT_EQ(order, "parent child gone");
    EXPECT_EQ(child.m_hWnd, nullptr);
}

TEST_F(Window, AnObjectMayBeDeletedInsideItsOwnHandler)
{
    // Deletes the object once with its window still open and once after destroying the window.
    for (const bool destroyFirst : {false, true})
    {
        auto probe = std::make_unique<CProbe>();
        ASSERT_TRUE(probe->Open(m_frame));
        const HWND handle = *probe;
        probe->m_onGone = [] { ADD_FAILURE() << "called on a deleted object"; };
        probe->m_onRun = [&] {
            if (destroyFirst)
                probe->DestroyWindow();
            probe.reset();
        };
        // The result must come through although the object died before its handler returned.
        EXPECT_EQ(SendMessageW(handle, WM_RUN, 42, 0), 42);
        EXPECT_FALSE(IsWindow(handle));
    }
}

TEST_F(Window, AKeptStandInOutlivesTheWindowAndItsObject)
{
    auto edit = std::make_unique<CEdit>();
    ASSERT_TRUE(edit->Create(0, kPlace, &m_frame, 1));
    const HWND handle = *edit;
    // This is another object than `edit`, which is deleted below while `kept` stays in use.
    // GetDlgItem, in contrast, gives `edit` itself.
    CWnd* kept = CWnd::FromHandle(handle);
    kept->SetWindowText(L"typed");
    EXPECT_STREQ(edit->GetWindowText(), L"typed");
    EXPECT_EQ(m_frame.GetDlgItem(1), edit.get());
    edit.reset();

    // Enough passing lookups to have theirs swept away.
    for (int i = 0; i < 600; ++i)
    {
        const HWND passing = CreateWindowW(L"Static", L"", WS_CHILD, 0, 0, 1, 1, m_frame, nullptr, nullptr, nullptr);
        ASSERT_EQ(CWnd::Lookup(passing)->m_hWnd, passing);
        DestroyWindow(passing);
    }
    EXPECT_EQ(kept->m_hWnd, handle);
    EXPECT_EQ(CWnd::FromHandle(handle), kept);
    // The window is gone, so its text is empty; the kept object must still answer.
    EXPECT_STREQ(kept->GetWindowText(), L"");
}

TEST_F(Window, ControlsGetTheirReflectedMessagesUnderAPlainParent)
{
    // Made with the plain Windows call, so no window object of the library belongs to this parent.
    const HWND parent = CreateWindowW(AfxRegisterWndClass(0), L"", WS_CHILD | WS_VISIBLE, 0, 0, 99, 99, m_frame,
                                      nullptr, AfxGetInstanceHandle(), nullptr);
    // Noted before the button exists. The block below ends the button's life, and by then the
    // parent must have this procedure again.
    const LONG_PTR procedure = GetWindowLongPtrW(parent, GWLP_WNDPROC);
    {
        CSelfishButton button;
        ASSERT_TRUE(button.Create(L"", WS_VISIBLE | BS_OWNERDRAW, kPlace, CWnd::Lookup(parent), kButtonId));
        // Paints at once: the parent is asked to draw the button, and the request has to arrive in
        // the button's DrawItem.
        button.UpdateWindow();
        EXPECT_EQ(button.m_nDrawn, 1);
        button.SendMessage(BM_CLICK);
        EXPECT_EQ(button.m_nClicked, 1);

        const auto askColor = [&] {
            return reinterpret_cast<HBRUSH>(
                SendMessageW(parent, WM_CTLCOLORBTN, 0, reinterpret_cast<LPARAM>(button.m_hWnd)));
        };
        // m_hBrush is still null, so the answer is the system's brush for button faces.
        EXPECT_EQ(askColor(), GetSysColorBrush(COLOR_BTNFACE));
        button.m_hBrush = GetSysColorBrush(COLOR_HIGHLIGHT);
        EXPECT_EQ(askColor(), button.m_hBrush);
    }
    EXPECT_EQ(GetWindowLongPtrW(parent, GWLP_WNDPROC), procedure) << "the parent must be left as it was found";
}
