/*
 * Opens real dialogs and property sheets over the fixture's frame and ends them with posted keys
 * and messages. A test puts its steps in m_script; opening the window posts WM_RUN to it, so the
 * script runs once a message loop turns. What the script posts or destroys then ends that loop,
 * and the test checks the result, the exchanged data and the frame. The sheet's pages write to one
 * shared log, which shows whose OnOK or OnCancel ran and in what order.
 */
#include "classlib/window/CPropertySheet.h"
#include "tests/classlib/Resources.h"
#include "tests/classlib/WindowFixture.h"

#include <string>

namespace
{
constexpr UINT WM_RUN = WM_APP;

/// A dialog or sheet that runs a test's script from its message loop, once it is open.
template <class Base>
class CScripted : public Base
{
public:
    using Base::Base;

    std::function<void()> m_script = [] {};
    std::function<void()> m_onInit = [] {};

    BOOL OnInitDialog() override
    {
        // The base goes first, so the callback finds a dialog that is already set up. If the
        // callback throws, WM_RUN is not posted and the script does not run.
        const BOOL result = Base::OnInitDialog();
        m_onInit();
        this->PostMessage(WM_RUN);
        return result;
    }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_RUN)
            m_script();
        return Base::WindowProc(message, wParam, lParam);
    }
};

class CForm : public CScripted<CDialog>
{
public:
    explicit CForm(CWnd& parent) : CScripted(IDD_FORM, &parent) {}

    BOOL m_bChecked = TRUE;

protected:
    // One call serves both directions: the exchange object says whether the member goes to the box
    // or the box to the member.
    void DoDataExchange(CDataExchange* exchange) override { DDX_Check(exchange, IDC_CHECK, m_bChecked); }
};

class CPage : public CPropertyPage
{
public:
    CPage(std::string& log, char name) : CPropertyPage(IDD_PAGE, IDS_GREETING), m_log(log), m_name(name) {}

    std::function<void()> m_onOK = [] {};
    bool m_bRefuse = false;

    // FALSE keeps the page active, which also stops the sheet from closing on Enter.
    BOOL OnKillActive() override { return !m_bRefuse; }
    void OnOK() override
    {
        // Appends two characters, such as "a+". This comes before the callback, which may destroy
        // the sheet.
        m_log += {m_name, '+'};
        m_onOK();
    }
    void OnCancel() override { m_log += {m_name, '-'}; }

private:
    std::string& m_log;
    char m_name;
};

using Dialog = WindowFixture;

/// A sheet of three pages, a, b and c, of which the test visits the first two.
class Sheet : public WindowFixture
{
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        for (CPage& page : m_pages)
            m_sheet.AddPage(&page);
        // Moving to b while the sheet opens gives both a and b a window. Page c is not visited, so
        // the logs hold no c.
        m_sheet.m_onInit = [this] { m_sheet.SetActivePage(1); };
    }

    /// A host's loop that knows nothing of the class library.
    static void PumpPlainly()
    {
        // No message passes through the library's own pump here, so the sheet itself has to see to
        // Tab, Enter and Escape.
        for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);)
            DispatchMessageW(&message);
    }

    // The order of these three members matters: the pages refer to the log and the sheet to the
    // pages, and destruction runs from the last to the first.
    std::string m_log;
    CPage m_pages[3] = {{m_log, 'a'}, {m_log, 'b'}, {m_log, 'c'}};
    CScripted<CPropertySheet> m_sheet{L"Sheet", &m_frame};
};
} // namespace

TEST_F(Dialog, ExchangesDataOnEnterButNotOnEscape)
{
    for (const UINT key : {VK_ESCAPE, VK_RETURN})
    {
        CForm form(m_frame);
        form.m_script = [&] {
            EXPECT_FALSE(m_frame.IsWindowEnabled());
            EXPECT_TRUE(form.IsDlgButtonChecked(IDC_CHECK));
            // Changes the box alone. Enter carries that into m_bChecked, which becomes FALSE;
            // Escape leaves it TRUE.
            form.CheckDlgButton(IDC_CHECK, BST_UNCHECKED);
            PostKey(key);
        };
        const bool confirmed = key == VK_RETURN;
        EXPECT_EQ(form.DoModal(), confirmed ? IDOK : IDCANCEL);
        EXPECT_EQ(form.m_bChecked, !confirmed);
        EXPECT_EQ(form.m_hWnd, nullptr);
        EXPECT_TRUE(m_frame.IsWindowEnabled());
    }
}

TEST_F(Dialog, FailsCleanlyWithoutItsTemplateOrWhenInitialisationThrows)
{
    EXPECT_EQ(CDialog(IDD_MISSING, &m_frame).DoModal(), -1);

    CForm form(m_frame);
    {
        AFX_MANAGE_STATE(OtherModule());
        AfxSetResourceHandle(nullptr);
        EXPECT_FALSE(form.Create(IDD_FORM));
    }
    // The exception is thrown inside OnInitDialog and stopped in the window procedure. It must
    // come back as -1 and one report, with the frame enabled again.
    form.m_onInit = AfxThrowMemoryException;
    EXPECT_EQ(form.DoModal(), -1);
    EXPECT_EQ(TakeReported(), 1);
    EXPECT_EQ(GetWindow(m_frame, GW_ENABLEDPOPUP), nullptr);
    EXPECT_TRUE(m_frame.IsWindowEnabled());
}

TEST_F(Dialog, EndsAtAQuitMessageAndWithItsOwner)
{
    CForm form(m_frame);
    form.m_script = [] { PostQuitMessage(3); };
    EXPECT_EQ(form.DoModal(), IDCANCEL);
    // The modal loop takes the quit message and must hand it on, so the code 3 still reaches the
    // next pump.
    EXPECT_EQ(Pump(), 3);

    form.m_script = [&] { m_frame.DestroyWindow(); };
    EXPECT_EQ(form.DoModal(), IDCANCEL);
}

TEST_F(Dialog, KeysLeadThroughAChildDialogAndEndTheOuterOne)
{
    CForm form(m_frame);
    CDialog child;
    ASSERT_TRUE(form.Create(IDD_FORM) && child.Create(IDD_PAGE, &form));
    form.ShowWindow(SW_SHOW);
    form.GetDlgItem(IDCANCEL)->SetFocus();
    // Tab goes from the form's Cancel button into the child's two controls and out again to the
    // form's IDC_NAME.
    for (const int expected : {IDC_PAGE_FIRST, IDC_PAGE_LAST, IDC_NAME})
    {
        PostKey(VK_TAB);
        Pump();
        EXPECT_EQ(FocusedId(), expected);
    }
    // Escape is pressed inside the child, yet it is the outer form that must close.
    child.GetDlgItem(IDC_PAGE_FIRST)->SetFocus();
    PostKey(VK_ESCAPE);
    Pump();
    EXPECT_EQ(form.m_hWnd, nullptr);
}

TEST_F(Sheet, ModalTellsThePagesThatWereShownHowItEnded)
{
    const struct
    {
        std::function<void()> action;
        int result;
        const char* log;
    } cases[] = {
        {[] { PostKey(VK_RETURN); }, IDOK, "a+b+"},
        {[] { PostKey(VK_ESCAPE); }, IDCANCEL, "a-b-"},
        {[&] { m_sheet.PostMessage(WM_SYSCOMMAND, SC_CLOSE); }, IDCANCEL, "a-b-"},
    };
    for (const auto& [action, result, log] : cases)
    {
        m_log.clear();
        // Without this a later run could open on b, and a would be missing from its log.
        m_sheet.SetActivePage(0);
        m_sheet.m_script = [&, &action = action] {
            EXPECT_TRUE(m_sheet.IsModal() && !m_frame.IsWindowEnabled());
            EXPECT_TRUE(m_sheet.GetDlgItem(IDOK)->IsWindowVisible());
            action();
        };
        EXPECT_EQ(m_sheet.DoModal(), result);
        EXPECT_EQ(m_log, log);
        EXPECT_EQ(m_pages[0].m_hWnd, nullptr);
    }
}

TEST_F(Sheet, ModelessObeysItsKeysUnderAPlainLoop)
{
    ASSERT_TRUE(m_sheet.Create());
    EXPECT_FALSE(m_sheet.IsModal() || m_sheet.GetDlgItem(IDOK)->IsWindowVisible());
    EXPECT_EQ(m_sheet.GetActivePage(), &m_pages[1]);
    m_pages[1].GetDlgItem(IDC_PAGE_FIRST)->SetFocus();
    PostKey(VK_TAB);
    PumpPlainly();
    EXPECT_EQ(FocusedId(), IDC_PAGE_LAST);

    m_pages[1].m_bRefuse = true;
    PostKey(VK_RETURN);
    PumpPlainly();
    ASSERT_NE(m_sheet.m_hWnd, nullptr);

    PostKey(VK_ESCAPE);
    PumpPlainly();
    // No plus sign: the refused Enter told no page OK. Escape closed the sheet although b still
    // refuses.
    EXPECT_EQ(m_log, "a-b-");
    EXPECT_EQ(m_sheet.m_hWnd, nullptr);
}

TEST_F(Sheet, DestroyedByItsFirstPageStillTellsTheOthers)
{
    ASSERT_TRUE(m_sheet.Create());
    // Page a destroys the sheet while the sheet is still telling its pages, and b must hear of the
    // OK all the same.
    m_pages[0].m_onOK = [&] { m_sheet.DestroyWindow(); };
    m_sheet.SendMessage(WM_COMMAND, IDOK);
    EXPECT_EQ(m_log, "a+b+");
    EXPECT_EQ(m_sheet.m_hWnd, nullptr);
}

TEST_F(Sheet, HasRoomForAPageInAnotherFont)
{
    CPropertyPage large(IDD_LARGE_FONT_PAGE);
    m_sheet.AddPage(&large);
    m_sheet.m_script = [&] {
        m_sheet.SetActivePage(3);
        const CRect corner = large.GetDlgItem(IDC_PAGE_LAST)->GetWindowRect();
        const CRect ok = m_sheet.GetDlgItem(IDOK)->GetWindowRect();
        // An intersection equal to the rectangle itself means that it lies wholly inside the other
        // one.
        EXPECT_EQ(corner & large.GetWindowRect(), corner);
        EXPECT_GE(ok.top, large.GetWindowRect().bottom);
        EXPECT_EQ(ok & m_sheet.GetWindowRect(), ok);
        m_sheet.PressButton(PSBTN_CANCEL);
    };
    EXPECT_EQ(m_sheet.DoModal(), IDCANCEL);
}

TEST_F(Sheet, FailsToOpenWhenAPageLacksItsTemplate)
{
    CPropertyPage missing(IDD_MISSING);
    m_sheet.AddPage(&missing);
    // One page without a template stops the whole sheet, modal or modeless, though the first three
    // pages have theirs.
    EXPECT_EQ(m_sheet.DoModal(), -1);
    EXPECT_FALSE(m_sheet.Create());
}
