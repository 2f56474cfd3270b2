#include "core/chart/CChart.h"
#include "core/model/Language.h"
#include "elements/frame/CChartFrame.h"
#include "resources/ResourceIds.h"
#include "tests/support/DialogDriver.h"
#include "tests/support/InputDriver.h"
#include "tests/support/TestHost.h"

#include <gmock/gmock.h>

#include <set>
#include <tuple>

namespace
{
using testing::ElementsAre;

constexpr CRect kRect = TestHost::kFirstChartRect;
/// Beside the handles and all elements.
constexpr CPoint kOnChartArea(kRect.right - 30, kRect.top + 20);

class ChartInteraction : public testing::Test
{
protected:
    void SetUp() override { host.AddChart(); }

    CChartData& Data() const { return *GetDataHandle(0, 0, host.doc); }
    CRect InWindow(const CRect& rect) const { return rect + host.ChartRect().TopLeft(); }
    /// Above the first, lowest columns and between two gridlines.
    CPoint OnPlot() const { return InWindow(Data().m_rcPlot).TopLeft() + CSize(20, 18); }
    CPoint OnValueAxis() const { return {InWindow(Data().m_rcPlot).left - 12, kRect.CenterPoint().y}; }
    CPoint OnGridline() const
    {
        const CRect plot = InWindow(Data().m_rcPlot);
        const int divisions = Data().m_axisY.nDivisions;
        return {plot.left + 20, plot.bottom - (divisions - 2) * (plot.Height() / divisions)};
    }

    TestHost host;
    InputDriver user{host.ChartWindow()};
};

TEST_F(ChartInteraction, ADragMovesTheChartAndAHandleResizesIt)
{
    user.Click({5, 5});
    EXPECT_FALSE(IsActive(0, host.doc));

    user.Drag(kOnChartArea, kOnChartArea + CSize(-100, -50));
    EXPECT_EQ(host.ChartRect(), kRect + CPoint(-100, -50));
    EXPECT_THAT(host.messages, ElementsAre(HostMessage{WM_CHART_TRACKING, {kOnChartArea.x, kOnChartArea.y}}));
    EXPECT_TRUE(IsActive(0, host.doc) && IsModified(0, host.doc));

    const CPoint corner = host.ChartRect().BottomRight() - CSize(2, 2);
    user.Drag(corner, corner + CSize(225, 150));
    EXPECT_EQ(Data().m_rcChart, CRect(0, 0, 675, 450));
    EXPECT_EQ(Data().m_lfLegend.lfHeight, 22);
    EXPECT_TRUE(Data().m_bAutoLayout);

    const CPoint farCorner = host.ChartRect().BottomRight() - CSize(2, 2);
    user.Drag(farCorner, {5, 5});
    EXPECT_EQ(host.ChartRect().Size(), CSize(40, 26));
}

TEST_F(ChartInteraction, TheChartStaysInsideTheScrolledCellArea)
{
    SetMaxCellArea(100, 100, 2000, 2000, 0, host.doc);
    SetDCOrg(40, 0, 0, host.doc);
    host.Paint();
    user.Drag(kOnChartArea - CSize(40, 0), {300, 10});
    EXPECT_EQ(host.ChartRect().TopLeft(), CPoint(100 + 6 - 40, 100 + 6));
}

TEST_F(ChartInteraction, ADragIsUndoneByEscTheRightButtonAndAQuitMessage)
{
    const CPoint away = kOnChartArea + CSize(-60, 40);
    user.Drag(kOnChartArea, away, [] { InputDriver::SendKey(VK_ESCAPE); });
    EXPECT_EQ(host.ChartRect(), kRect);

    PostMessageW(host.ChartWindow(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(away.x, away.y));
    PostMessageW(host.ChartWindow(), WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(away.x, away.y));
    OnLButtonDown(MK_LBUTTON, kOnChartArea.x, kOnChartArea.y, 0, host.doc);
    EXPECT_EQ(host.ChartRect(), kRect);

    PostMessageW(host.ChartWindow(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(away.x, away.y));
    PostQuitMessage(7);
    OnLButtonDown(MK_LBUTTON, kOnChartArea.x, kOnChartArea.y, 0, host.doc);
    MSG message{};
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) && message.message != WM_QUIT)
        DispatchMessageW(&message);
    EXPECT_EQ(std::pair(message.message, message.wParam), std::pair(UINT{WM_QUIT}, WPARAM{7}));
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(host.ChartRect(), kRect);
    EXPECT_FALSE(IsModified(0, host.doc));
}

TEST_F(ChartInteraction, DeleteRemovesChartsSelectedAsAWholeOneAfterAnother)
{
    host.AddChartAt({0, 0, 150, 100});
    host.AddChartAt({0, 480, 150, 580});
    user.Click(OnPlot());
    user.PressKey(VK_DELETE);
    EXPECT_EQ(host.ChartCount(), 3);

    user.Click(kOnChartArea);
    host.SavedBytes();
    user.PressKey(VK_DELETE);
    EXPECT_EQ(host.ChartRect(GetCurChart(0, host.doc)).top, 480);
    EXPECT_TRUE(IsModified(0, host.doc)) << "the sheet saves one chart less";
    user.PressKey(VK_DELETE);
    ASSERT_EQ(host.ChartCount(), 1);

    host.SavedBytes();
    user.RightClick({140, 8}, ID_CHART_DELETE);
    EXPECT_EQ(host.ChartCount(), 0);
    EXPECT_TRUE(IsModified(0, host.doc));
    host.SavedBytes();
    EXPECT_FALSE(IsModified(0, host.doc));
}

TEST_F(ChartInteraction, TheSheetIsModifiedByAChangeToAnyOfItsChartsAndByRestackingThem)
{
    host.AddChartAt({0, 0, 150, 100});
    host.SavedBytes();
    SetTopLevel(0, 0, host.doc); // the first chart, by the host
    EXPECT_FALSE(IsModified(0, host.doc));

    GetDataHandle(1, 0, host.doc)->m_bModified = true;
    EXPECT_TRUE(IsModified(0, host.doc)) << "though the chart on top is not";

    const std::vector<BYTE> before = host.SavedBytes();
    user.Click(kOnChartArea);
    EXPECT_FALSE(IsModified(0, host.doc)) << "a press on the top chart";
    user.Click({20, 20});
    EXPECT_TRUE(IsModified(0, host.doc)) << "raised by a press";
    EXPECT_NE(host.SavedBytes(), before);
}

TEST_F(ChartInteraction, MenusHaveTheirItemsInEveryLanguage)
{
    const auto line = [](UINT text, LPCWSTR suffix, UINT command) {
        EXPECT_FALSE(LoadText(text).IsEmpty());
        return MenuLine{std::wstring((LoadText(text) + suffix).View()), command};
    };
    const MenuLine separator;
    for (const LANGID language : {kEnglish, kSimplifiedChinese, kTraditionalChinese})
    {
        Localize(language);
        EXPECT_THAT(user.RightClick(kOnChartArea),
                    ElementsAre(line(1133, L"(&O)...", 10000), separator, line(1134, L"(&T)...", 10030),
                                line(1135, L"(&S)...", 10031), line(1136, L"(&O)...", 10032),
                                line(1137, L"(&D)...", 10025), separator, line(1229, L"(&P)...", 10026)));
        const MenuLine clear = line(1139, L"(&A)", 10020);
        EXPECT_THAT(user.RightClick(OnPlot()), ElementsAre(line(1142, L"(&O)...", 10001), separator, clear));
        EXPECT_THAT(user.RightClick(OnValueAxis()), ElementsAre(line(1138, L"(&O)...", 10003), separator, clear));
        EXPECT_THAT(user.RightClick(OnGridline()), ElementsAre(line(1141, L"(&O)...", 10004), separator, clear));
    }
}

TEST_F(ChartInteraction, ClearHidesOnlyTheElementUnderTheMenu)
{
    user.RightClick(OnGridline(), ID_CHART_CLEAR);
    EXPECT_TRUE(!Data().m_axisY.bShowGrid && Data().m_axisY.bVisible && Data().m_bPlotVisible && Data().m_bModified);
    user.RightClick(OnValueAxis(), ID_CHART_CLEAR);
    EXPECT_TRUE(!Data().m_axisY.bVisible && Data().m_axisX.bVisible && Data().m_bPlotVisible);
    EXPECT_TRUE(user.RightClick(OnValueAxis()).empty());

    user.RightClick(OnPlot(), ID_CHART_CLEAR);
    EXPECT_EQ(host.Paint().Pixel(OnPlot()), kWhite);
    EXPECT_EQ(Data().m_patPlot.nLineMode, MODE_NONE);
}

TEST_F(ChartInteraction, ThePlotCarriesItsLayoutAreaAsFarAsTheChartsEdge)
{
    const CRect plot = Data().m_rcPlot;
    const CRect layout = Data().m_rcLayout;
    user.Drag(OnPlot(), OnPlot() + CSize(-20, 10), [] { InputDriver::SendKey(VK_ESCAPE); });
    EXPECT_EQ(Data().m_rcPlot, plot);
    EXPECT_TRUE(Data().m_bAutoLayout && !Data().m_bModified);

    user.Drag(OnPlot(), OnPlot() + CSize(-150, 10));
    const CPoint shift(6 - layout.left, 10);
    EXPECT_EQ(Data().m_rcLayout, layout + shift);
    EXPECT_EQ(Data().m_rcPlot, plot + shift);
    EXPECT_TRUE(!Data().m_bAutoLayout && Data().m_bAutoLegend && Data().m_bModified);

    const CPoint corner = InWindow(Data().m_rcPlot).BottomRight() - CSize(2, 2);
    user.Drag(corner, corner - CSize(0, layout.Height() / 3));
    EXPECT_EQ(Data().m_rcLayout.Height(), layout.Height() - layout.Height() / 3);
    EXPECT_EQ(Data().m_axisX.lf.lfHeight, 10);
}

TEST_F(ChartInteraction, APiesPlotStaysSquare)
{
    SetChartType(CHART_TYPE_PIE, 0, 0, host.doc);
    host.Paint();
    const CChart& chart = *static_cast<CChart*>(Data().m_pChart);
    const CRect square = chart.m_pFrame->GetPlotRect(PlotRect::Plot);
    const CPoint corner = InWindow(square).TopLeft() + CSize(2, 2);
    user.Click(corner + CSize(10, 10));
    user.Drag(corner, corner + CSize(70, 40));
    EXPECT_EQ(Data().m_rcPie, square - CRect(40, 40, 0, 0));
    EXPECT_EQ(Data().m_arrPieItems[0].ptCenter, Data().m_rcPie.CenterPoint());
}

TEST_F(ChartInteraction, TheCursorShowsWhatAHandleDoes)
{
    for (const auto& [point, cursor] : {std::pair{kRect.TopLeft() + CSize(2, 2), IDC_SIZENWSE},
                                        {CPoint(kRect.right - 2, kRect.top + 2), IDC_SIZENESW},
                                        {CPoint(kRect.CenterPoint().x, kRect.bottom - 2), IDC_SIZENS},
                                        {CPoint(kRect.left + 2, kRect.CenterPoint().y), IDC_SIZEWE},
                                        {kOnChartArea, IDC_ARROW}})
    {
        user.MoveTo(point);
        EXPECT_TRUE(OnSetCursor(host.ChartWindow(), HTCLIENT, WM_MOUSEMOVE, 0, host.doc));
        EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, cursor));
    }
}

TEST_F(ChartInteraction, SaveAsPictureSpeaksTheLanguageAndHandsTheChosenFileToTheHost)
{
    const auto save = [&] { OnCommand(ID_CHART_SAVEPICTURE, 0, 0, host.doc); };
    // The file dialog's list of file types.
    constexpr int kFileTypes = 0x470;
    for (const auto& [language, title, firstType] :
         {std::tuple{kSimplifiedChinese, L"另存为图片文件", L"Windows 位图(*.bmp)"},
          {kTraditionalChinese, L"另存為圖片檔", L"Windows 點陣圖(*.bmp)"},
          {kEnglish, L"Save as Picture File", L"Windows Bitmap (*.bmp)"}})
    {
        Localize(language);
        DialogDriver::Run(save, [&](DialogDriver& dialog) {
            EXPECT_EQ(dialog.Caption(), title);
            EXPECT_EQ(dialog.Text(kFileTypes), firstType);
            dialog.Click(IDCANCEL);
        });
    }
    EXPECT_TRUE(host.book.pictures.empty());

    DialogDriver::Run(save, [](DialogDriver& dialog) {
        dialog.Type(DialogDriver::FocusedControl(), L"C:\\chart");
        DialogDriver::PressKey(VK_RETURN);
    });
    EXPECT_THAT(host.book.pictures, ElementsAre(FakeWorkbook::Picture{L"C:\\chart.bmp", 0, 0}));
}

TEST_F(ChartInteraction, EachElementShowsItsOwnHandlesUntilAPressElsewhere)
{
    host.AddChartAt({0, 0, 150, 100});
    const auto picture = [&](CPoint click) {
        user.Click(click);
        return host.Paint().Pixels();
    };
    const CPoint onOtherChart(140, 8);
    const CPoint onCategoryAxis(kRect.CenterPoint().x, InWindow(Data().m_rcPlot).bottom + 8);
    const CPoint besideCharts(790, 590);
    const std::vector<COLORREF> nothingSelected = picture(besideCharts);
    const std::vector<COLORREF> unselected = picture(onOtherChart);

    std::set pictures{unselected};
    for (const CPoint point : {kOnChartArea, OnPlot(), OnValueAxis(), onCategoryAxis, OnGridline()})
    {
        SCOPED_TRACE(testing::PrintToString(point));
        EXPECT_TRUE(pictures.insert(picture(point)).second);
        EXPECT_EQ(GetCurChart(0, host.doc), 0);
        EXPECT_TRUE(picture(besideCharts) == nothingSelected);
        user.Click(point);
        EXPECT_TRUE(picture(onOtherChart) == unselected);
    }
    EXPECT_FALSE(Data().m_bModified);
}
} // namespace
