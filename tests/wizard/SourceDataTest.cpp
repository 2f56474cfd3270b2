#include "core/chart/CChart.h"
#include "tests/wizard/SheetFixture.h"

namespace
{
constexpr int kNamePicker = IDC_PICKER_FIRST;
constexpr int kValuesPicker = IDC_PICKER_FIRST + 1;

class SourceData : public SheetFixture
{
protected:
    SourceData() { host.AddChart(); }

    static CRect WindowRect(HWND window) { return CWnd::Lookup(window)->GetWindowRect(); }
    void MoveHostTo(int top) { SetWindowPos(host.TopWindow(), nullptr, 40, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER); }
};

TEST_F(SourceData, PickingCollapsesTheSheetAboveTheHostAndRestoresIt)
{
    constexpr int kHostTop = 150;
    MoveHostTo(kHostTop);
    const DialogDriver sheet = OpenSourceData();
    const HWND edit = sheet.Find(IDC_DATA_RANGE);
    const CRect sheetRect = WindowRect(sheet.Window());
    const CRect editRect = WindowRect(edit);
    EXPECT_EQ(sheet.Text(IDC_DATA_RANGE), L"B2:E4");

    sheet.Click(IDC_PICKER_FIRST);
    EXPECT_EQ(host.RangeEdit(), edit);
    EXPECT_EQ(WindowRect(sheet.Window()).bottom, kHostTop - 2);
    const CRect strip = CWnd::Lookup(sheet.Window())->GetClientRect();
    EXPECT_EQ(strip.Height(), editRect.Height());
    EXPECT_EQ(WindowRect(edit).Width(), strip.Width() - editRect.Height());
    DialogDriver::PressKey(VK_TAB);
    DialogDriver::PressKey(VK_TAB, VK_CONTROL);
    EXPECT_EQ(GetFocus(), edit);

    host.PickRange(L"A1:C3");
    DialogDriver::PressKey(VK_RETURN);
    EXPECT_EQ(host.RangeEdit(), nullptr);
    EXPECT_EQ(WindowRect(sheet.Window()), sheetRect);
    EXPECT_EQ(WindowRect(edit), editRect);
    EXPECT_EQ(Data().SeriesCount(), 3);

    sheet.Click(IDOK);
    EXPECT_EQ(Ranges(), (Texts{L"B2:C2", L"B3:C3"}));
    EXPECT_EQ(AsTexts(Data().m_arrCategories), (Texts{L"Q1", L"Q2"}));
    EXPECT_TRUE(Data().m_bModified);
}

TEST_F(SourceData, TheStripStaysOnTheScreenAboveAHostAtTheVeryTop)
{
    MoveHostTo(0);
    OpenSourceData().Click(IDC_PICKER_FIRST);
    EXPECT_EQ(WindowRect(Sheet().Window()).top, 0);
}

TEST_F(SourceData, TheRadiosTurnTheSeriesAndDecideHowARangeIsRead)
{
    OpenSourceData().Click(IDC_SERIES_IN_COLUMNS);
    Sheet().Click(IDOK);
    EXPECT_EQ(Ranges(), (Texts{L"B2:B4", L"C2:C4", L"D2:D4", L"E2:E4"}));

    EXPECT_TRUE(OpenSourceData().IsChecked(IDC_SERIES_IN_COLUMNS));
    Sheet().Type(IDC_DATA_RANGE, L"A1:C4");
    DialogDriver::PressKey(VK_RETURN);
    EXPECT_EQ(Names(), (Texts{L"Q1", L"Q2"}));
    EXPECT_EQ(Values(1), (Numbers{20, 25, 10}));
}

TEST_F(SourceData, RangesThatFormNoBlockAreExplainedInsteadOfShown)
{
    Data().m_arrRanges[1] = L"B3:C3";
    const DialogDriver sheet = OpenSourceData();
    EXPECT_EQ(sheet.Text(IDC_DATA_RANGE), L"");
    EXPECT_EQ(sheet.Text(IDC_DATA_RANGE_NOTE), LoadText(IDS_RANGE_TOO_COMPLEX).View());
    EXPECT_FALSE(sheet.IsEnabled(IDC_SERIES_IN_ROWS));
}

TEST_F(SourceData, ARefusedTextChangesNothing)
{
    struct Case
    {
        int tab;
        int edit;
        const wchar_t* text;
    };
    const Case cases[] = {
        {kDataAreaTab, IDC_DATA_RANGE, L"B2;E4"},
        {kDataAreaTab, IDC_DATA_RANGE, L"B1:E1"}, // only texts
        {kSeriesTab, IDC_SERIES_VALUES, L"oops"},
        {kSeriesTab, IDC_SERIES_VALUES, L"B1:E1"},
    };
    const std::vector<BYTE> before = PaintedBytes();
    for (const Case& c : cases)
    {
        OpenSourceData(c.tab).Type(c.edit, c.text);
        Sheet().Click(IDOK);
        EXPECT_EQ(PaintedBytes(), before) << c.text;
    }
}

TEST_F(SourceData, LeavingForAnotherApplicationAppliesTheDataRangeButNoSeriesEdit)
{
    const DialogDriver sheet = OpenSourceData();
    const CChartData& edited = *static_cast<CChart&>(*Data().m_pChart).m_pWorkData;
    sheet.Type(IDC_DATA_RANGE, L"A1:C3");
    SetFocus(nullptr);
    EXPECT_EQ(AsTexts(edited.m_arrRanges), (Texts{L"B2:C2", L"B3:C3"}));

    sheet.SelectTab(kSeriesTab);
    sheet.Type(IDC_SERIES_VALUES, L"B4:C4");
    SetFocus(nullptr);
    EXPECT_EQ(AsTexts(edited.m_arrRanges), (Texts{L"B2:C2", L"B3:C3"}));
}

TEST_F(SourceData, TurningSeriesOfWhichOneHasNoCellsKeepsThem)
{
    OpenSourceData(kSeriesTab).Click(IDC_ADD_SERIES);
    Sheet().SelectTab(kDataAreaTab);
    Sheet().Click(IDC_SERIES_IN_COLUMNS);
    Sheet().Click(IDOK);
    EXPECT_EQ(Ranges(), (Texts{L"B2:E2", L"B3:E3", L"B4:E4", L"={1}"}));
}

TEST_F(SourceData, ASeriesTakesTheTopRowOfABlockAndTheLastNameOfALine)
{
    host.book.Fill(L"G1", {{L"First", 1, 2, 3, 4, 5, 6}, {}, {12.5}});
    const DialogDriver sheet = OpenSourceData(kSeriesTab);
    sheet.Click(kValuesPicker);
    host.PickRange(L"C3:D4");
    sheet.Click(kValuesPicker);
    EXPECT_EQ(sheet.Text(IDC_SERIES_VALUES), L"C3:D4");

    sheet.Choose(IDC_SERIES_LIST, 1);
    EXPECT_EQ(sheet.Text(IDC_SERIES_NAME), L"A3");
    sheet.Type(IDC_SERIES_VALUES, L"H1:M1");
    sheet.Type(IDC_SERIES_NAME, L"G1:G3");
    DialogDriver::PressKey(VK_RETURN);

    EXPECT_EQ(Ranges(), (Texts{L"C3:D3", L"H1:M1", L"B4:E4"}));
    EXPECT_EQ(Values(0), (Numbers{25, 20}));
    EXPECT_EQ(Values(1), (Numbers{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(Data().m_arrSeries[1].points.GetSize(), 6);
    EXPECT_EQ(Names(), (Texts{L"North", L"12.5", L"West"}));
}

TEST_F(SourceData, TheCategoryRangeSuppliesTextsButNotTheirNumber)
{
    const std::pair<const wchar_t*, Texts> cases[] = {
        {L"A2:A4", {L"North", L"South", L"West", L""}},
        {L"A2:H2", {L"North", L"10", L"20", L"30"}},
        {L"nonsense", {L"North", L"10", L"20", L"30"}},
        {L"C1", {L"Q2", L"", L"", L""}},
        {L"A1:B2", {}},
    };
    for (const auto& [range, labels] : cases)
    {
        OpenSourceData(kSeriesTab).Type(IDC_CATEGORY_RANGE, range);
        Sheet().Click(IDOK);
        EXPECT_EQ(AsTexts(Data().m_arrCategories), labels) << range;
    }
}

TEST_F(SourceData, ReferencesLandOnTheirOwnSeriesWhenEarlierOnesHaveNone)
{
    Data().m_arrRanges.RemoveAll();
    Data().m_arrNameRefs.RemoveAll();
    const DialogDriver sheet = OpenSourceData(kSeriesTab);
    sheet.Choose(IDC_SERIES_LIST, 2);
    EXPECT_EQ(sheet.Text(IDC_SERIES_VALUES), L"={1}");
    sheet.Type(IDC_SERIES_VALUES, L"B2:C2");
    sheet.Type(IDC_SERIES_NAME, L"B1");
    sheet.Click(IDOK);

    host.book.Set(L"B2", 99);
    Data().ReloadFromCells();
    EXPECT_EQ(Values(0), (Numbers{10, 20, 30, 40}));
    EXPECT_EQ(Values(2), (Numbers{99, 20}));
    EXPECT_EQ(Names(), (Texts{L"North", L"South", L"Q1"}));
}

TEST_F(SourceData, TheEditsFollowTheListWhenThePageComesBack)
{
    const DialogDriver sheet = OpenSourceData(kSeriesTab);
    sheet.Choose(IDC_SERIES_LIST, 2);
    sheet.SelectTab(kDataAreaTab);
    sheet.SelectTab(kSeriesTab);
    EXPECT_EQ(sheet.Selection(IDC_SERIES_LIST), 0);
    EXPECT_EQ(sheet.Text(IDC_SERIES_VALUES), L"B2:E2");
}

TEST_F(SourceData, AllSeriesCanBeRemovedAndANewOneAdded)
{
    const DialogDriver sheet = OpenSourceData(kSeriesTab);
    for (int series = 0; series < 3; ++series)
        sheet.Click(IDC_REMOVE_SERIES);
    for (const int control : {IDC_REMOVE_SERIES, IDC_SERIES_VALUES, kNamePicker})
        EXPECT_FALSE(sheet.IsEnabled(control));

    DialogDriver::PressKey(VK_RETURN); // the focus has moved on to Add
    EXPECT_TRUE(sheet.IsEnabled(IDC_SERIES_VALUES));
    EXPECT_EQ(sheet.Text(IDC_SERIES_VALUES), L"={1}");
    sheet.Click(IDOK);
    EXPECT_EQ(Names(), Texts{L"Series1"});
    EXPECT_EQ(Values(0), Numbers{1});
}

TEST_F(SourceData, TheChartKeepsThePlaceThatItWasGivenWhileTheSheetWasOpen)
{
    OpenSourceData().Type(IDC_DATA_RANGE, L"A1:C3");
    const CRect moved(20, 30, 320, 230);
    SetChartRect(0, &moved, host.sheet, host.doc, FALSE);
    host.Paint();
    Sheet().Click(IDOK);
    EXPECT_EQ(host.ChartRect(), moved);
    EXPECT_EQ(Data().m_rcChart + Data().m_ptOrg, moved);
}
} // namespace
