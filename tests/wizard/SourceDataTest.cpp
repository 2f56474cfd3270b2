/*
 * Drives the source-data sheet over a chart of the sample cells, and compares what its pages show,
 * what the sheet's working copy holds and what the chart itself holds. A text that is accepted
 * reaches the working copy, usually when the focus moves to another control; OK brings the result
 * to the chart and Cancel drops it. So Edited() is read while a sheet is open, and Data() shows a
 * change after OK. Complaint() wraps the steps that the sheet refuses, because the message box has
 * to be closed before such a step can return.
 */
#include "core/chart/CChart.h"
#include "core/model/Language.h"
#include "tests/wizard/SheetFixture.h"

namespace
{
// The series page's pickers count on from the same first id that the data-range page uses for its
// own picker, so the tab that is shown decides which one a click reaches.
constexpr int kNamePicker = IDC_PICKER_FIRST;
constexpr int kValuesPicker = IDC_PICKER_FIRST + 1;

/// What turning the series moves around.
struct Shape
{
    Texts categories;
    std::wstring categoryRange;
    Texts names, ranges, nameRefs;

    bool operator==(const Shape&) const = default;
    // GoogleTest finds this function by argument-dependent lookup and prints both shapes with it
    // when a comparison fails; without it the output would be raw bytes.
    friend void PrintTo(const Shape& shape, std::ostream* out)
    {
        *out << testing::PrintToString(shape.categories) << ' ' << testing::PrintToString(shape.categoryRange) << ' '
             << testing::PrintToString(shape.names) << ' ' << testing::PrintToString(shape.ranges) << ' '
             << testing::PrintToString(shape.nameRefs);
    }
};

// Starts each test with a column chart of A1:E4, read by rows: the series North, South and West
// from B2:E2, B3:E3 and B4:E4, with Q1 to Q4 as categories.
class SourceData : public SheetFixture
{
protected:
    SourceData() { host.AddChart(); }

    static CRect WindowRect(HWND window) { return CWnd::Lookup(window)->GetWindowRect(); }
    CChart& Chart() const { return static_cast<CChart&>(*Data().m_pChart); }
    /// The copy that the open sheet edits.
    const CChartData& Edited() const { return *Chart().m_pWorkData; }

    static Shape ShapeOf(const CChartData& data)
    {
        Shape shape{AsTexts(data.m_arrCategories),
                    std::wstring(data.m_strCategoryRange.View()),
                    {},
                    AsTexts(data.m_arrRanges),
                    AsTexts(data.m_arrNameRefs)};
        for (int series = 0; series < data.SeriesCount(); ++series)
            shape.names.emplace_back(data.GetSeriesName(series).View());
        return shape;
    }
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
    // The strip ends 2 pixels above the host, at 148 here, so that it covers none of the cells to
    // be picked.
    EXPECT_EQ(WindowRect(sheet.Window()).bottom, kHostTop - 2);
    const CRect strip = CWnd::Lookup(sheet.Window())->GetClientRect();
    EXPECT_EQ(strip.Height(), editRect.Height());
    // The edit leaves a square free beside it: in a strip 300 wide and 20 high it is 280 wide.
    EXPECT_EQ(WindowRect(edit).Width(), strip.Width() - editRect.Height());
    // Neither key may take the focus out of the edit or turn to another tab while picking goes on.
    DialogDriver::PressKey(VK_TAB);
    DialogDriver::PressKey(VK_TAB, VK_CONTROL);
    EXPECT_EQ(GetFocus(), edit);

    host.PickRange(L"A1:C3");
    // While picking, Return ends the picking and not the sheet, which goes back to its old place
    // and size. The chart keeps its three series until OK, although the range has been picked.
    DialogDriver::PressKey(VK_RETURN);
    EXPECT_EQ(host.RangeEdit(), nullptr);
    EXPECT_EQ(WindowRect(sheet.Window()), sheetRect);
    EXPECT_EQ(WindowRect(edit), editRect);
    EXPECT_EQ(Data().SeriesCount(), 3);

    sheet.Click(IDOK);
    // Row 1 and column A of A1:C3 hold headings, so the values are the two rows of B2:C3 and the
    // categories come from B1:C1.
    EXPECT_EQ(Ranges(), (Texts{L"B2:C2", L"B3:C3"}));
    EXPECT_EQ(AsTexts(Data().m_arrCategories), (Texts{L"Q1", L"Q2"}));
    EXPECT_TRUE(Data().m_bModified);
}

TEST_F(SourceData, TheStripStaysOnTheScreenAboveAHostAtTheVeryTop)
{
    // With the host's top at 0 a strip that ends above it would lie off the screen, so it has to
    // be held at 0 and covers part of the host.
    MoveHostTo(0);
    OpenSourceData().Click(IDC_PICKER_FIRST);
    EXPECT_EQ(WindowRect(Sheet().Window()).top, 0);
}

TEST_F(SourceData, TheRadiosTurnTheSeriesAndDecideHowARangeIsRead)
{
    Data().m_bAutoLegend = FALSE; // as dragging the legend leaves it
    OpenSourceData().Click(IDC_SERIES_IN_COLUMNS);
    Sheet().Click(IDOK);
    EXPECT_EQ(Ranges(), (Texts{L"B2:B4", L"C2:C4", L"D2:D4", L"E2:E4"}));
    EXPECT_TRUE(Data().m_bAutoLegend) << "the legend of other series places itself again";

    // The sheet opened anew has to recognise the columns from the chart's ranges. A range typed
    // now is then read by columns too: in A1:C4 series 1 is C2:C4, which holds 20, 25 and 10.
    EXPECT_TRUE(OpenSourceData().IsChecked(IDC_SERIES_IN_COLUMNS));
    Sheet().Type(IDC_DATA_RANGE, L"A1:C4");
    DialogDriver::PressKey(VK_RETURN);
    EXPECT_EQ(Names(), (Texts{L"Q1", L"Q2"}));
    EXPECT_EQ(Values(1), (Numbers{20, 25, 10}));
}

TEST_F(SourceData, RangesThatFormNoBlockAreExplainedInsteadOfShown)
{
    // The second series now spans two columns and the others four, so no single block covers them
    // all.
    Data().m_arrRanges[1] = L"B3:C3";
    const DialogDriver sheet = OpenSourceData();
    EXPECT_EQ(sheet.Text(IDC_DATA_RANGE), L"");
    EXPECT_EQ(sheet.Text(IDC_DATA_RANGE_NOTE), LoadText(IDS_RANGE_TOO_COMPLEX).View());
    EXPECT_FALSE(sheet.IsEnabled(IDC_SERIES_IN_ROWS));
}

TEST_F(SourceData, ARefusedTextIsSaidAtOnceAndNeverTaken)
{
    struct Case
    {
        int tab;
        int edit;
        const wchar_t* text;
        UINT why;
    };
    const Case cases[] = {
        {kDataAreaTab, IDC_DATA_RANGE, L"B2;E4", IDS_NOT_A_REFERENCE},
        {kDataAreaTab, IDC_DATA_RANGE, L"B1:E1", IDS_NO_VALUES}, // only texts
        {kDataAreaTab, IDC_DATA_RANGE, L"", IDS_NOT_A_REFERENCE},
        {kSeriesTab, IDC_SERIES_VALUES, L"oops", IDS_NOT_A_REFERENCE},
        {kSeriesTab, IDC_SERIES_VALUES, L"B1:E1", IDS_NO_VALUES},
        {kSeriesTab, IDC_SERIES_VALUES, L"", IDS_NOT_A_REFERENCE},
        {kSeriesTab, IDC_CATEGORY_RANGE, L"nonsense", IDS_NOT_A_REFERENCE},
        {kSeriesTab, IDC_SERIES_NAME, L"", IDS_NO_SERIES_NAME},
    };
    const std::vector<BYTE> before = PaintedBytes();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << '"' << testing::PrintToString(std::wstring(c.text)) << '"');
        const DialogDriver sheet = OpenSourceData(c.tab);
        sheet.Type(c.edit, c.text);
        // Tab, Return and OK each have to bring the same message again, for the refused text stays
        // in the edit and the focus returns to it.
        EXPECT_EQ(Complaint([] { DialogDriver::PressKey(VK_TAB); }), Text(c.why));
        EXPECT_EQ(DialogDriver::FocusedControl(), c.edit);
        EXPECT_EQ(Complaint([] { DialogDriver::PressKey(VK_RETURN); }), Text(c.why));
        EXPECT_EQ(Complaint([&] { sheet.Click(IDOK); }), Text(c.why));
        EXPECT_TRUE(sheet.IsOpen());
        EXPECT_EQ(DialogDriver::FocusedControl(), c.edit);
        EXPECT_FALSE(Edited().Differs(Data()));

        // Cancel must close the sheet without another message, although the refused text is still
        // in the edit that loses the focus. The chart stays unchanged and serves the next case.
        sheet.Click(IDCANCEL);
        EXPECT_FALSE(IsSheetOpen());
        EXPECT_EQ(PaintedBytes(), before);
    }
}

TEST_F(SourceData, RefusalsAreSaidInTheLanguageOfTheCharts)
{
    const std::pair<LANGID, std::wstring> languages[] = {
        {kEnglish, L"This is not a reference to a cell or to a range of cells."},
        {kSimplifiedChinese, L"这不是对单元格或单元格区域的引用。"},
        {kTraditionalChinese, L"這不是對儲存格或儲存格範圍的參照。"},
    };
    for (const auto& [language, expected] : languages)
    {
        Localize(language);
        const DialogDriver sheet = OpenSourceData(kSeriesTab);
        sheet.Type(IDC_CATEGORY_RANGE, L"nonsense");
        EXPECT_EQ(Complaint([] { DialogDriver::PressKey(VK_TAB); }), expected);
        sheet.Click(IDCANCEL);
    }
    Localize(kEnglish);
}

TEST_F(SourceData, TwoRefusedTextsInARowLeaveTheFocusWithTheFirst)
{
    const DialogDriver sheet = OpenSourceData(kSeriesTab);
    // Puts a wrong text into the category edit without giving it the focus. The click then moves
    // the focus there, the values edit refuses its own text and takes the focus back, and the
    // category edit loses it in turn. That must not raise a second message or move the focus
    // again.
    SetWindowTextW(sheet.Find(IDC_CATEGORY_RANGE), L"43.75");
    sheet.Type(IDC_SERIES_VALUES, L"0");
    EXPECT_EQ(Complaint([&] { sheet.Click(IDC_CATEGORY_RANGE); }), Text(IDS_NOT_A_REFERENCE));
    EXPECT_EQ(DialogDriver::FocusedControl(), IDC_SERIES_VALUES);
    sheet.Click(IDCANCEL);
    EXPECT_FALSE(IsSheetOpen());
}

TEST_F(SourceData, LeavingForAnotherApplicationAppliesTheDataRangeButNoSeriesEdit)
{
    const DialogDriver sheet = OpenSourceData();
    const CChartData& edited = *static_cast<CChart&>(*Data().m_pChart).m_pWorkData;
    sheet.Type(IDC_DATA_RANGE, L"A1:C3");
    // Leaves no window of the thread with the focus, which the edit sees much as it does a switch
    // to another application: it loses the focus and no window is named that gets it.
    SetFocus(nullptr);
    EXPECT_EQ(AsTexts(edited.m_arrRanges), (Texts{L"B2:C2", L"B3:C3"}));

    sheet.SelectTab(kSeriesTab);
    sheet.Type(IDC_SERIES_VALUES, L"B4:C4");
    SetFocus(nullptr);
    // B4:C4 has been typed but not taken, so the copy still holds what the data range gave.
    EXPECT_EQ(AsTexts(edited.m_arrRanges), (Texts{L"B2:C2", L"B3:C3"}));
}

// Series put in another order still line up, but no longer read as a block does.
TEST_F(SourceData, TurningSeriesThatNoLongerReadAsTheirBlockKeepsThemAndSaysWhy)
{
    // The first and third series change places, so their rows run 4, 3, 2 while each still spans B
    // to E.
    Data().m_arrRanges[0] = L"B4:E4";
    Data().m_arrRanges[2] = L"B2:E2";
    OpenSourceData();
    EXPECT_EQ(Complaint([] { Sheet().Click(IDC_SERIES_IN_COLUMNS); }), Text(IDS_SERIES_NOT_TURNED));
    EXPECT_TRUE(Sheet().IsChecked(IDC_SERIES_IN_ROWS));
    EXPECT_FALSE(Sheet().IsChecked(IDC_SERIES_IN_COLUMNS));
    EXPECT_EQ(DialogDriver::FocusedControl(), IDC_SERIES_IN_ROWS);
    Sheet().Click(IDC_SERIES_IN_ROWS); // no turn at all
    Sheet().Click(IDOK);
    EXPECT_EQ(Ranges(), (Texts{L"B4:E4", L"B3:E3", L"B2:E2"}));
}

TEST_F(SourceData, TheDataRangeShowsTheSeriesAsTheSeriesPageLeftThem)
{
    struct Case
    {
        const char* what;
        std::vector<int> removed; ///< list positions, one after the other
        bool added;
        const wchar_t* range;
        bool noted, turnable;
    };
    // The list moves up after each removal, so removing position 0 three times empties it. An
    // empty list shows neither a range nor the note, whereas a series without cells brings the
    // note, as it fits no block.
    const Case cases[] = {
        {"North removed", {0}, false, L"B3:E4", false, true},
        {"every series removed", {0, 0, 0}, false, L"", false, false},
        {"a series without cells added", {}, true, L"", true, false},
        {"every series removed, one added", {0, 0, 0}, true, L"", true, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const DialogDriver sheet = OpenSourceData(kSeriesTab);
        for (const int series : c.removed)
        {
            sheet.Choose(IDC_SERIES_LIST, series);
            sheet.Click(IDC_REMOVE_SERIES);
        }
        if (c.added)
            sheet.Click(IDC_ADD_SERIES);
        sheet.SelectTab(kDataAreaTab);
        EXPECT_EQ(sheet.Text(IDC_DATA_RANGE), c.range);
        EXPECT_EQ(sheet.Text(IDC_DATA_RANGE_NOTE), c.noted ? LoadText(IDS_RANGE_TOO_COMPLEX).View() : L"");
        EXPECT_EQ(sheet.IsEnabled(IDC_SERIES_IN_COLUMNS), c.turnable);
        sheet.Click(IDCANCEL);
    }

    // Once every series is gone, a range that is typed makes them anew, and the radios turn them again.
    const DialogDriver sheet = OpenSourceData(kSeriesTab);
    // No series is chosen in between, so after each removal the page has to select one that is
    // left.
    for (int series = 0; series < 3; ++series)
        sheet.Click(IDC_REMOVE_SERIES);
    sheet.SelectTab(kDataAreaTab);
    sheet.Type(IDC_DATA_RANGE, L"A1:E3");
    DialogDriver::PressKey(VK_TAB);
    EXPECT_TRUE(sheet.IsEnabled(IDC_SERIES_IN_COLUMNS));
    // Leaving the page and coming back makes it write the range from the series, so the typed
    // A1:E3 comes back without its headings as B2:E3.
    sheet.SelectTab(kSeriesTab);
    sheet.SelectTab(kDataAreaTab);
    EXPECT_EQ(sheet.Text(IDC_DATA_RANGE), L"B2:E3");
    sheet.Click(IDOK);
    EXPECT_EQ(Names(), (Texts{L"North", L"South"}));
}

TEST_F(SourceData, ASeriesTakesTheTopRowOfABlockAndTheLastNameOfALine)
{
    // Fills G1 with a text, H1:M1 with 1 to 6 and, below an empty G2, G3 with 12.5.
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

    // Of C3:D4 the top row is taken, 25 and 20, though the edit showed the whole block. G1:G3
    // gives the name from its last cell, 12.5, and series 1 grows from four points to six.
    EXPECT_EQ(Ranges(), (Texts{L"C3:D3", L"H1:M1", L"B4:E4"}));
    EXPECT_EQ(Values(0), (Numbers{25, 20}));
    EXPECT_EQ(Values(1), (Numbers{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(Data().m_arrSeries[1].points.GetSize(), 6);
    EXPECT_EQ(Names(), (Texts{L"North", L"12.5", L"West"}));
}

TEST_F(SourceData, TheCategoryRangeSuppliesTextsButNotTheirNumber)
{
    // The series have four points, so there are four labels: three cells are filled up with an
    // empty text, and A2:H2 is cut after its fourth cell. A1:B2 is neither a row nor a column and
    // gives no labels at all.
    const std::pair<const wchar_t*, Texts> cases[] = {
        {L"A2:A4", {L"North", L"South", L"West", L""}},
        {L"A2:H2", {L"North", L"10", L"20", L"30"}},
        {L"C1", {L"Q2", L"", L"", L""}},
        {L"A1:B2", {}},
    };
    const DialogDriver sheet = OpenSourceData(kSeriesTab);
    for (const auto& [range, labels] : cases)
    {
        sheet.Type(IDC_CATEGORY_RANGE, range);
        DialogDriver::PressKey(VK_TAB);
        EXPECT_EQ(AsTexts(Edited().m_arrCategories), labels) << range;
    }
}

TEST_F(SourceData, ReferencesLandOnTheirOwnSeriesWhenEarlierOnesHaveNone)
{
    Data().m_arrRanges.RemoveAll();
    Data().m_arrNameRefs.RemoveAll();
    const DialogDriver sheet = OpenSourceData(kSeriesTab);
    sheet.Choose(IDC_SERIES_LIST, 2);
    // A series that has values but no cells is shown with this constant in place of a range.
    EXPECT_EQ(sheet.Text(IDC_SERIES_VALUES), L"={1}");
    sheet.Type(IDC_SERIES_VALUES, L"B2:C2");
    sheet.Type(IDC_SERIES_NAME, L"B1");
    sheet.Click(IDOK);

    // Series 0 once came from B2 too, but it has no reference now and must keep its 10. Series 2
    // reads the 99, which shows that its reference was not stored in the first free place.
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
    // The page comes back with the first series selected, so the edits must show that one and not
    // series 2, which was selected before.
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
    // The new series starts with the single value 1 and no cells, and is named by its place among
    // the series that are left, here the first.
    EXPECT_EQ(sheet.Text(IDC_SERIES_VALUES), L"={1}");
    sheet.Click(IDOK);
    EXPECT_EQ(Names(), Texts{L"Series1"});
    EXPECT_EQ(Values(0), Numbers{1});
}

TEST_F(SourceData, OkAfterRemovingEverySeriesDeletesTheChart)
{
    const DialogDriver sheet = OpenSourceData(kSeriesTab);
    for (int series = 0; series < 3; ++series)
        sheet.Click(IDC_REMOVE_SERIES);
    sheet.Click(IDOK);

    EXPECT_FALSE(IsSheetOpen());
    EXPECT_EQ(host.ChartCount(), 0);
    // The chart is gone and its own flag with it, so the sheet has to remember the change.
    EXPECT_TRUE(IsModified(host.sheet, host.doc));
    EXPECT_EQ(Canvas::Photograph(host.ChartWindow()).Count(RGB(0, 0, 0)), 0) << "the window still shows the chart";
}

TEST_F(SourceData, ASeriesAddedAfterARemovalTakesAColourThatNoOtherShows)
{
    const DialogDriver sheet = OpenSourceData(kSeriesTab);
    sheet.Choose(IDC_SERIES_LIST, 1);
    sheet.Click(IDC_REMOVE_SERIES);
    sheet.Click(IDC_ADD_SERIES);
    sheet.Click(IDOK);
    host.Paint();

    ASSERT_EQ(Names(), (Texts{L"North", L"West", L"Series3"}));
    std::vector<COLORREF> fills;
    for (const tagSERIESPROPERTY& series : Data().m_arrSeries)
        fills.push_back(series.pattern.crFill);
    // West has moved up to the second place but keeps its colour, so the new series cannot simply
    // take one by its place; it needs a colour that neither of the other two shows.
    EXPECT_EQ(fills, (std::vector<COLORREF>{kFirstSeriesColor, RGB(128, 255, 255), RGB(255, 255, 128)}));
}

TEST_F(SourceData, TheChartKeepsThePlaceThatItWasGivenWhileTheSheetWasOpen)
{
    OpenSourceData().Type(IDC_DATA_RANGE, L"A1:C3");
    const CRect moved(20, 30, 320, 230);
    // The chart is moved while the sheet's copy may still hold the old place. OK has to bring the
    // new range without the old rectangle.
    SetChartRect(0, &moved, host.sheet, host.doc, FALSE);
    host.Paint();
    Sheet().Click(IDOK);
    EXPECT_EQ(host.ChartRect(), moved);
    EXPECT_EQ(Data().m_rcChart + Data().m_ptOrg, moved);
}
TEST_F(SourceData, OkTakesWhatItsPagesChangedAndKeepsWhatChangedMeanwhile)
{
    const DialogDriver sheet = OpenSourceData(kSeriesTab);
    // This is the sheet's one change. All that follows up to OK happens to the chart itself,
    // behind the open sheet.
    sheet.Type(IDC_CATEGORY_RANGE, L"A2:A4");
    DialogDriver::PressKey(VK_TAB);

    CString title = L"Meanwhile";
    SetChartTitle(0, &title, host.sheet, host.doc);
    SetChartBkColor(RGB(1, 2, 3), CHART_ELEM_CHARTAREA, 0, host.sheet, host.doc);
    ShowDataSign(kLabelChoiceNumber, 0, host.sheet, host.doc);
    const CRect legend = Data().m_rcLegend + CPoint(-20, 10);
    Data().m_rcLegend = legend; // as dragging the legend leaves it
    Data().m_bAutoLegend = FALSE;
    host.book.Set(L"B2", 99);
    ReGetData(0, host.sheet, host.doc);
    host.Paint();
    SetChartData(0, new CArray<double, double>{7, 8}, 3, 0, host.sheet, host.doc);
    // South goes from the chart while the sheet is open, after a fourth series has been added at
    // index 3.
    Chart().RemoveSeries(1); // as the legend's and the series' delete commands do
    EXPECT_EQ(sheet.Selection(IDC_SERIES_LIST), 0);
    EXPECT_EQ(SendMessageW(sheet.Find(IDC_SERIES_LIST), LB_GETCOUNT, 0, 0), 2) << "the sheet lists the series left";
    sheet.Click(IDOK);

    // The result joins both sides: the series left in the chart with their new values, title,
    // colours, labels and legend, and from the sheet the category range, whose three texts are
    // filled up to four.
    EXPECT_EQ(Names(), (Texts{L"North", L"West", L"Series4"}));
    EXPECT_EQ(Values(2), (Numbers{7, 8}));
    EXPECT_EQ(Values(0), (Numbers{99, 20, 30, 40}));
    EXPECT_EQ(AsTexts(Data().m_arrCategories), (Texts{L"North", L"South", L"West", L""}));
    EXPECT_EQ(Data().m_strCategoryRange, L"A2:A4");
    EXPECT_STREQ(Data().m_title.szText, L"Meanwhile");
    EXPECT_EQ(Data().m_patChartArea.crFill, RGB(1, 2, 3));
    EXPECT_EQ(Data().m_arrSeries[1].nLabelKind, LABEL_NUMBER);
    EXPECT_EQ(Data().m_rcLegend, legend);
    EXPECT_FALSE(Data().m_bAutoLegend);
}

TEST_F(SourceData, ANewBlockOfCellsGivesAllTheSeries)
{
    OpenSourceData().Type(IDC_DATA_RANGE, L"A1:C3");
    // Tab takes the new block, which replaces the series as a whole. The series added to the chart
    // afterwards is therefore dropped by OK, unlike in the test above, where the sheet changed no
    // series.
    DialogDriver::PressKey(VK_TAB);
    SetChartData(0, new CArray<double, double>{7, 8}, 3, 0, host.sheet, host.doc);
    Sheet().Click(IDOK);
    EXPECT_EQ(Names(), (Texts{L"North", L"South"}));
    EXPECT_EQ(Ranges(), (Texts{L"B2:C2", L"B3:C3"}));
}

TEST_F(SourceData, TurningTheSeriesTwiceGivesBackTheChart)
{
    // A1:E4 brings its headings along and B2:E4 leaves them out, yet both must turn into the same
    // shape.
    for (const wchar_t* range : {L"A1:E4", L"B2:E4"})
    {
        const DialogDriver sheet = OpenSourceData();
        sheet.Type(IDC_DATA_RANGE, range);
        DialogDriver::PressKey(VK_TAB);
        const Shape first = ShapeOf(Edited());

        sheet.Click(IDC_SERIES_IN_COLUMNS);
        // Turning swaps the roles of the headings: column A, which named the series, now gives the
        // categories, and row 1 gives the names with their references.
        EXPECT_EQ(ShapeOf(Edited()), (Shape{{L"North", L"South", L"West"},
                                            L"A2:A4",
                                            {L"Q1", L"Q2", L"Q3", L"Q4"},
                                            {L"B2:B4", L"C2:C4", L"D2:D4", L"E2:E4"},
                                            {L"B1", L"C1", L"D1", L"E1"}}))
            << range;
        sheet.Click(IDC_SERIES_IN_ROWS);
        EXPECT_EQ(ShapeOf(Edited()), first) << range;
        sheet.Click(IDCANCEL);
    }
}

TEST_F(SourceData, ANameTypedForASeriesIsKept)
{
    const DialogDriver sheet = OpenSourceData(kSeriesTab);
    sheet.Type(IDC_SERIES_NAME, L"Nord");
    sheet.Click(IDC_ADD_SERIES);
    sheet.Type(IDC_SERIES_NAME, L"Extra");
    DialogDriver::PressKey(VK_TAB);
    sheet.Choose(IDC_SERIES_LIST, 0);
    EXPECT_EQ(sheet.Text(IDC_SERIES_NAME), L"Nord");
    sheet.Click(IDOK);

    // Reading the cells again must not put North from A2 back in place of the typed name, nor lose
    // the added series, which has no cells.
    ReGetData(0, host.sheet, host.doc);
    host.Paint();
    EXPECT_EQ(Names(), (Texts{L"Nord", L"South", L"West", L"Extra"}));
}
} // namespace
