/*
 * Opens the edit box over titles and labels in a real window, types into it and checks the stored
 * text, its font and place, and the focus. A double click opens the box, each key goes straight
 * into the title, and Enter, Esc or a click elsewhere closes it with the text kept. The later
 * tests take away what is being edited, from the frame up to the host's window, while the box is
 * open. The chart remembers the edited title by pointer, which has to be cleared each time.
 */
#include "classlib/gdi/CClientDC.h"
#include "elements/titles/CChartTitle.h"
#include "tests/interaction/TextsOnScreen.h"

namespace
{

class TitleEditor : public TextsOnScreen
{
protected:
    // The edit box is the chart window's child with the id 100; null means that no editor is open.
    HWND Editor() const { return GetDlgItem(host.ChartWindow(), 100); }

    // In client coordinates of the chart window, like the places that the mouse helpers take. The
    // editor has to be open.
    CRect EditorRect() const
    {
        CRect rect;
        GetWindowRect(Editor(), &rect);
        MapWindowPoints(nullptr, host.ChartWindow(), reinterpret_cast<POINT*>(&rect), 2);
        return rect;
    }

    /// Types over the title's text, and leaves the editor open.
    void Edit(const tagTITLEPROPERTY& title, std::wstring_view text)
    {
        // The title's rectangle is relative to the chart, so On() adds the chart's origin. A
        // failed assertion below leaves only this helper, and the calling test runs on.
        user.DoubleClick(On(title.rect));
        ASSERT_NE(Editor(), nullptr);
        user.Type(text);
    }

    // Asks the chart as well as the window, so it needs a chart that still exists.
    void ExpectClosed() const
    {
        EXPECT_EQ(Editor(), nullptr);
        EXPECT_FALSE(Chart().IsEditingTitle());
        EXPECT_EQ(Chart().m_pEditedTitle, nullptr);
    }
};

TEST_F(TitleEditor, EveryWayOutKeepsTheText)
{
    const std::pair<std::wstring, InputDriver::Step> waysOut[] = {
        {L"ended by Enter", [this] { user.PressKey(VK_RETURN); }},
        {L"ended by Esc", [this] { user.PressKey(VK_ESCAPE); }},
        {L"ended by a click", [this] { user.Click(CPoint(5, 5)); }},
    };
    for (const auto& [text, leave] : waysOut)
    {
        // Cleared in each round, so that each way out has to set it by itself; the texts differ
        // for the same reason.
        Data().m_bModified = false;
        Edit(Data().m_title, text);
        EXPECT_EQ(Chart().m_pTitle->GetState(), TITLE_STATE_EDITING);
        leave();

        ExpectClosed();
        EXPECT_EQ(Data().m_title.szText, text);
        EXPECT_EQ(Data().m_title.rect.Size(), Chart().MeasureText(Data().m_title.lf, text));
        EXPECT_TRUE(Data().m_bModified);
        EXPECT_EQ(GetFocus(), host.ChartWindow());
    }
}

/// A host's own loop that offers no message to the class library's windows first.
void DispatchPlainly(MSG& message)
{
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

/// A host's loop that lets the dialog manager move the focus among the controls of its window.
void DispatchThroughDialogManager(MSG& message)
{
    HWND top = message.hwnd ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
    // A message that the dialog manager has handled must not be dispatched again. It takes Enter
    // and Esc for itself unless the control asks for them, which is what this loop puts to the
    // test.
    if (!top || !IsDialogMessageW(top, &message))
        DispatchPlainly(message);
}

TEST_F(TitleEditor, WorksInTheLoopOfAnyHost)
{
    const std::pair<const char*, InputDriver::HostLoop::Dispatch> loops[] = {
        {"plain", DispatchPlainly},
        {"dialog manager", DispatchThroughDialogManager},
    };
    for (const auto& [name, dispatch] : loops)
    {
        for (const BYTE key : {VK_RETURN, VK_ESCAPE})
        {
            SCOPED_TRACE(testing::Message() << name << " loop, key " << int{key});
            // Takes effect as long as it lives, so each key gets a loop of its own.
            const InputDriver::HostLoop loop(dispatch);
            Edit(Data().m_title, L"Sales");
            user.PressKey(VK_HOME);
            user.PressKey(VK_DELETE);
            EXPECT_STREQ(Data().m_title.szText, L"ales") << "the title follows every key";
            user.PressKey(key);

            EXPECT_EQ(Editor(), nullptr);
            EXPECT_FALSE(Chart().IsEditingTitle());
            EXPECT_STREQ(Data().m_title.szText, L"ales");
            // An editor left open by a failure is closed here, or it would spoil the next round as
            // well.
            if (Editor())
                user.Click(CPoint(5, 5));
        }
    }
}

TEST_F(TitleEditor, AnEditWithoutTypingChangesNothing)
{
    const std::vector<BYTE> before = host.SavedBytes();
    // The three differ in kind: a horizontal title, a vertical one and a value label, whose text
    // comes from its cell.
    for (const tagTITLEPROPERTY* title : {&Data().m_title, &Data().m_axisY.title, &LabelledPoint().label})
    {
        Edit(*title, L"");
        user.PressKey(VK_RETURN);
    }
    EXPECT_FALSE(Data().m_bModified);
    EXPECT_TRUE(host.SavedBytes() == before);
}

TEST_F(TitleEditor, ATextThatCameWithoutKeysIsKeptUpTo249Characters)
{
    Edit(Data().m_title, L"");
    // Setting the window's text passes by the limit that an edit control puts on typing, so the
    // cut to 249 has to happen when the text is taken over.
    SetWindowTextW(Editor(), std::wstring(300, L'x').c_str());
    user.PressKey(VK_RETURN);

    EXPECT_EQ(Data().m_title.szText, std::wstring(249, L'x'));
    EXPECT_TRUE(Data().m_bModified);
}

TEST_F(TitleEditor, AFontFarHigherThanTheChartOpensAnEditorThatCanShowIt)
{
    std::wstring text;
    for (int index = 0; index < tagTITLEPROPERTY::kMaxTextLength; ++index)
        text += static_cast<wchar_t>(L'一' + 7 * index);
    tagTITLEPROPERTY& title = Data().m_title;
    title.SetText(text.c_str());
    title.lf.lfHeight = title.nBaseHeight = 2048;
    Repaint();

    // A title this high reaches beyond the chart, so the click goes to the middle of the part
    // inside it.
    user.DoubleClick(On(title.rect & Data().m_rcChart));
    ASSERT_NE(Editor(), nullptr);
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(Editor(), WM_GETFONT, 0, 0)), sizeof font, &font);
    EXPECT_LE(std::abs(font.lfHeight), Data().m_rcChart.Height());
    CRect window;
    GetClientRect(host.ChartWindow(), &window);
    EXPECT_EQ(EditorRect() & window, EditorRect()); // where its text can be seen
    // The edit control's positions are 16-bit.
    const LRESULT end = SendMessageW(Editor(), EM_POSFROMCHAR, text.size() - 1, 0);
    // A position past 32767 would wrap round to a negative number: 32768 reads as -32768. Hence
    // both bounds.
    EXPECT_LT(static_cast<short>(LOWORD(end)), 32'000);
    EXPECT_GT(static_cast<short>(LOWORD(end)), 0);
    user.PressKey(VK_RETURN);

    ExpectClosed();
    EXPECT_EQ(title.szText, text);
    // The smaller font is the editor's alone; the title keeps its own height.
    EXPECT_EQ(title.lf.lfHeight, 2048);
}

TEST_F(TitleEditor, AVerticalTitleIsEditedHorizontallyButNeverStoredSo)
{
    const tagTITLEPROPERTY& title = Data().m_axisY.title;
    const CRect upright = title.rect + Chart().m_ptOrigin;
    Edit(title, L"");
    // Width and height change places: a title 20 wide and 100 high gets an editor 105 wide and 20
    // high.
    EXPECT_EQ(EditorRect(), CRect(upright.TopLeft(), CSize(upright.Height() + 5, upright.Width())));
    // 900 tenths of a degree: the title stays upright while its editor lies flat.
    EXPECT_EQ(title.lf.lfEscapement, 900);

    user.Type(L"Tonnes of grain a year");
    user.PressKey(VK_RETURN);
    const CSize text = Chart().MeasureText(title.lf, L"Tonnes of grain a year");
    EXPECT_EQ(title.rect.Size(), CSize(text.cy, text.cx));
}

TEST_F(TitleEditor, GrowsAboutItsCentreUntilItMeetsTheWindowsEdge)
{
    Edit(Data().m_title, L"");
    const CRect opened = EditorRect();
    // The low word is the x of the first character. Below zero, the start of the text would have
    // scrolled out of sight.
    const auto textStart = [&] { return static_cast<short>(SendMessageW(Editor(), EM_POSFROMCHAR, 0, 0)); };
    user.Type(L"A title");
    EXPECT_GE(textStart(), 0);
    user.Type(L" much longer than before");
    EXPECT_LT(EditorRect().left, opened.left);
    EXPECT_NEAR(EditorRect().CenterPoint().x, opened.CenterPoint().x, 1);
    EXPECT_GE(textStart(), 0);
    EXPECT_EQ(EditorRect().top, opened.top);
    EXPECT_EQ(EditorRect().Height(), opened.Height());

    // Most of the text is set at once, and the key typed after it makes the editor grow to the
    // edge of the window.
    SetWindowTextW(Editor(), std::wstring(240, L'W').c_str());
    user.Type(L"W");
    EXPECT_EQ(EditorRect().right, TestHost::kSize.cx);
}

TEST_F(TitleEditor, ShowsTheTitlesColours)
{
    constexpr COLORREF kLemon = RGB(255, 250, 120);
    Data().m_title.pattern.nFillMode = MODE_CUSTOM;
    Data().m_title.pattern.crFill = kLemon;
    Edit(Data().m_title, L"i");

    const CWnd* editor = CWnd::FromHandle(Editor());
    const CPoint middle = editor->GetClientRect().CenterPoint();
    // Read from the editor's own client area while it is open, so this is not the title painted on
    // the chart.
    EXPECT_EQ(CClientDC(editor).GetPixel(middle.x, middle.y), kLemon);
}

TEST_F(TitleEditor, AnEditedLabelBecomesCustom)
{
    Edit(LabelledPoint().label, L"peak");
    // Painting during the edit must not put the cell's value back over the typed text, and neither
    // must the paint after Enter.
    Repaint();
    user.PressKey(VK_RETURN);
    Repaint();

    EXPECT_EQ(LabelledPoint().nLabelKind, LABEL_CUSTOM);
    EXPECT_STREQ(LabelledPoint().label.szText, L"peak");
}

TEST_F(TitleEditor, ItsMenuIsTheTitles)
{
    Edit(Data().m_title, L"typed");
    // EditorRect() is already in window coordinates and needs no origin added.
    user.RightClick(EditorRect().CenterPoint(), ID_CHART_CLEAR);

    ExpectClosed();
    EXPECT_FALSE(Data().m_title.bShow);
    EXPECT_STREQ(Data().m_title.szText, L"typed");
}

TEST_F(TitleEditor, EndsWithItsFrameAndKeepsTheText)
{
    Edit(Data().m_axisX.title, L"quarter");
    SetChartType(CHART_TYPE_AREA, 0, host.sheet, host.doc);

    ExpectClosed();
    EXPECT_STREQ(Data().m_axisX.title.szText, L"quarter");
    EXPECT_STREQ(Data().m_title.szText, L"Sales by quarter");
}

TEST_F(TitleEditor, EndsWithItsPointAndWritesToNoOther)
{
    Edit(LabelledPoint().label, L"stray");
    host.SetCells(0, TestHost::kSampleRange, true);

    ExpectClosed();
    // The label is looked up again after the cells were set, and the typed text must not turn up
    // in the point found there now.
    EXPECT_STREQ(LabelledPoint().label.szText, L"");
}

TEST_F(TitleEditor, EndsWithItsLabelInMidPaint)
{
    Edit(LabelledPoint().label, L"stray");
    SetDisplayDataSign(kLabelChoiceNone, 0, host.sheet, host.doc);
    // The label goes away only as the chart is painted without it, so the editor has to close
    // during that paint.
    Repaint();

    ExpectClosed();
}

TEST_F(TitleEditor, EndsWithItsChartAndLeavesNothingBehind)
{
    // A first edit creates whatever is made once and kept, so that the count taken after it is a
    // fair base for the second.
    Edit(Data().m_title, L"warm up");
    user.PressKey(VK_RETURN);
    const int gdiObjects = CountGdiObjects();

    Edit(LabelledPoint().label, L"gone");
    DestroyChart(0, host.sheet, host.doc);
    InputDriver::Settle();
    // The chart is gone, so ExpectClosed(), which asks it, cannot be used here.
    EXPECT_EQ(Editor(), nullptr);
    EXPECT_LE(CountGdiObjects(), gdiObjects);
}

TEST_F(TitleEditor, EndsWithTheHostsWindow)
{
    Edit(Data().m_title, L"last words");
    DestroyWindow(host.ChartWindow());

    ExpectClosed();
    // The chart's data outlives the window, and the text typed up to then is in it.
    EXPECT_STREQ(Data().m_title.szText, L"last words");
}

} // namespace
