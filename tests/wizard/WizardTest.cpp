/*
 * Drives a three-step chart wizard through its own controls and checks both the sheet and the
 * chart left in the host document. A test opens the wizard with StartWizard, acts through Sheet(),
 * and reads the result back through helpers such as Data(), Names() and Ranges(). Passing nullptr
 * starts without data, while the default start already has three series, North, South and West.
 * The steps run type, source data, options, and Finish may be pressed from any of them.
 */
#include "core/model/Language.h"
#include "tests/wizard/SheetFixture.h"

using testing::IsEmpty;

namespace
{
using Wizard = SheetFixture;

TEST_F(Wizard, FillsAnEmptyChartStepByStep)
{
    StartWizard(nullptr);
    // Taken before any input, so that the last check can show that filling the chart neither moved
    // nor resized it.
    const CRect place = host.ChartRect();
    EXPECT_EQ(Sheet().Caption(), L"Chart Wizard (1/3): Chart Type");
    EXPECT_FALSE(Sheet().IsEnabled(IDC_WIZ_BACK));
    EXPECT_FALSE(Sheet().Find(IDOK)) << "the system's buttons show beside the bar's";
    Sheet().Choose(IDC_TYPE_LIST, kColumnCategory);
    ClickGalleryCell(1);
    Sheet().Click(IDC_WIZ_NEXT);

    EXPECT_EQ(PixelsOnSheet(kFirstSeriesColor), 0);
    // The first click starts picking and the second one ends it. Only then does the preview have a
    // series to draw.
    Sheet().Click(IDC_PICKER_FIRST);
    ASSERT_TRUE(host.PickRange(L"A1:E3"));
    Sheet().Click(IDC_PICKER_FIRST);
    EXPECT_GT(PixelsOnSheet(kFirstSeriesColor), 0);
    Sheet().Click(IDC_WIZ_NEXT);

    EXPECT_FALSE(Sheet().IsEnabled(IDC_WIZ_NEXT));
    EXPECT_EQ(Sheet().TabCaptions(), (Texts{L"Titles", L"Axes", L"Gridlines", L"Data Labels", L"Legend"}));
    Sheet().Type(IDC_CHART_TITLE, L"Sales");
    Sheet().Click(IDC_WIZ_BACK);
    // The picked A1:E3 comes back without header row 1 and name column A. B2:E3 leaves two rows of
    // four values, hence the two names and the four numbers of Values(1) below.
    EXPECT_EQ(Sheet().Text(IDC_DATA_RANGE), L"B2:E3");
    Sheet().Click(IDC_WIZ_BACK);
    // Stepping back to the first page must not have written to the host's chart, because previews
    // are drawn on the sheet alone.
    EXPECT_EQ(host.Paint().Count(kFirstSeriesColor), 0);
    EXPECT_TRUE(Data().IsEmpty());
    // Finish is pressed on the first step, so the range and title entered on later steps have to
    // survive going back.
    Sheet().Click(IDC_WIZ_FINISH);

    EXPECT_FALSE(IsSheetOpen());
    EXPECT_EQ(Data().m_dwType, CHART_TYPE_COLUMN | CHART_TYPE_STACKED);
    EXPECT_EQ(Names(), (Texts{L"North", L"South"}));
    EXPECT_EQ(Values(1), (Numbers{15, 25, 20, 35}));
    EXPECT_STREQ(Data().m_title.szText, L"Sales");
    EXPECT_TRUE(IsModified(host.sheet, host.doc));
    EXPECT_GT(host.Paint().Count(kFirstSeriesColor), 0);
    EXPECT_EQ(host.ChartRect(), place);
}

TEST_F(Wizard, FinishKeepsWhatTheHostChangedMeanwhile)
{
    StartWizard().Click(IDC_WIZ_NEXT);
    // The host edits the chart while the wizard is open. Finish may write what the user changed,
    // here the gridlines, but must not put older values back over these edits.
    CString title = L"Chosen by the host";
    SetChartTitle(0, &title, host.sheet, host.doc);
    SetChartBkColor(RGB(1, 2, 3), CHART_ELEM_CHARTAREA, 0, host.sheet, host.doc);
    ShowLegend(FALSE, 0, host.sheet, host.doc);
    Sheet().Click(IDC_WIZ_NEXT);
    Sheet().SelectTab(kGridlinesTab);
    Sheet().Click(IDC_SHOW_VALUE_GRID);
    Sheet().Click(IDC_WIZ_FINISH);

    EXPECT_STREQ(Data().m_title.szText, L"Chosen by the host");
    EXPECT_EQ(Data().m_patChartArea.crFill, RGB(1, 2, 3));
    EXPECT_FALSE(Data().m_bShowLegend);
    EXPECT_FALSE(Data().m_axisY.bShowGrid);
    EXPECT_EQ(Names(), (Texts{L"North", L"South", L"West"}));
}

TEST_F(Wizard, PreviewsLeaveNoTraceOnTheChart)
{
    host.AddChart(CHART_TYPE_LINE);
    // Reference bytes from a chart made without the wizard. That chart is destroyed so that the
    // wizard's is the only one saved later.
    const std::vector<BYTE> direct = host.SavedBytes();
    DestroyChart(0, host.sheet, host.doc);

    StartWizard();
    HoldSample([] { EXPECT_GT(PixelsOnSheet(kFirstSeriesColor), 0); });
    Sheet().Click(IDC_WIZ_NEXT);
    Sheet().Click(IDC_WIZ_NEXT);
    Sheet().Click(IDC_WIZ_FINISH);
    // Comparing whole saved documents also catches leftovers in fields that no other check reads.
    EXPECT_EQ(host.SavedBytes(), direct);
}

TEST_F(Wizard, APieHasNoAxisOptionsAndNoPlotArea)
{
    StartWizard().Choose(IDC_TYPE_LIST, kPieCategory);
    Sheet().Click(IDC_WIZ_NEXT);
    Sheet().Click(IDC_WIZ_NEXT);
    EXPECT_EQ(Sheet().TabCaptions(), (Texts{L"Titles", L"Data Labels", L"Legend"}));
    EXPECT_FALSE(Sheet().IsEnabled(IDC_VALUE_TITLE));
    Sheet().Click(IDC_WIZ_FINISH);
    // There is one item per value column, B to E, not one per series, which would give three.
    EXPECT_EQ(Data().m_arrPieItems.GetSize(), 4);
    EXPECT_EQ(Data().m_patPlot.nFillMode, MODE_NONE);
}

TEST_F(Wizard, EveryWayOfCancellingDeletesItsOwnChart)
{
    const std::function<void()> ways[] = {
        [] { Sheet().Click(IDC_WIZ_CANCEL); },
        [] { DialogDriver::PressKey(VK_ESCAPE); },
        [] { SendMessageW(Sheet().Window(), WM_SYSCOMMAND, SC_CLOSE, 0); },
    };
    for (const auto& cancel : ways)
    {
        StartWizard().Click(IDC_WIZ_NEXT);
        host.AddChart(CHART_TYPE_AREA); // now on top of the wizard's
        cancel();
        EXPECT_FALSE(IsSheetOpen());
        // The count alone would also pass if the topmost chart had been deleted. The area type
        // shows that the survivor is the host's.
        ASSERT_EQ(host.ChartCount(), 1);
        EXPECT_EQ(Data().m_dwType, CHART_TYPE_AREA);
        DestroyChart(0, host.sheet, host.doc);
    }
}

TEST_F(Wizard, FinishWithoutSeriesDeletesItsOwnChart)
{
    const std::function<void()> ways[] = {
        [this] { StartWizard(nullptr); },
        [this] {
            StartWizard().Click(IDC_WIZ_NEXT);
            Sheet().SelectTab(kSeriesTab);
            // Nothing is selected between clicks, so every click has to find a remaining series by
            // itself.
            for (int series = 0; series < 3; ++series)
                Sheet().Click(IDC_REMOVE_SERIES);
        },
    };
    for (const auto& emptied : ways)
    {
        emptied();
        host.AddChart(CHART_TYPE_AREA); // now on top of the wizard's
        Sheet().Click(IDC_WIZ_FINISH);
        EXPECT_FALSE(IsSheetOpen());
        ASSERT_EQ(host.ChartCount(), 1);
        EXPECT_EQ(Data().m_dwType, CHART_TYPE_AREA);
        DestroyChart(0, host.sheet, host.doc);
    }
}

TEST_F(Wizard, SaysWhyARangeIsRefusedAndOffersRowsOrColumnsOnceOneIsTaken)
{
    StartWizard(nullptr).Click(IDC_WIZ_NEXT);
    const std::wstring sourceStep = Sheet().Caption();
    EXPECT_FALSE(Sheet().IsEnabled(IDC_SERIES_IN_COLUMNS));
    // B1:E1 is only the header row, so it holds no values. The refusal must keep the step and
    // return the focus to the range box.
    Sheet().Type(IDC_DATA_RANGE, L"B1:E1");
    EXPECT_EQ(Complaint([] { Sheet().Click(IDC_WIZ_NEXT); }), Text(IDS_NO_VALUES));
    EXPECT_EQ(Sheet().Caption(), sourceStep);
    EXPECT_EQ(DialogDriver::FocusedControl(), IDC_DATA_RANGE);
    EXPECT_FALSE(Sheet().IsEnabled(IDC_SERIES_IN_COLUMNS));

    Sheet().Type(IDC_DATA_RANGE, L"A1:E4");
    // Leaving the box takes the typed range without changing step, which enables both radio
    // buttons.
    DialogDriver::PressKey(VK_TAB);
    for (const int radio : {IDC_SERIES_IN_ROWS, IDC_SERIES_IN_COLUMNS})
        EXPECT_TRUE(Sheet().IsEnabled(radio)) << radio;
    Sheet().Click(IDC_SERIES_IN_COLUMNS);
    Sheet().Click(IDC_WIZ_FINISH);
    EXPECT_EQ(Names(), (Texts{L"Q1", L"Q2", L"Q3", L"Q4"}));
}

TEST_F(Wizard, WorksFromTheKeyboardAndTakesTheTextBeingTyped)
{
    StartWizard();
    EXPECT_EQ(DialogDriver::FocusedControl(), IDC_TYPE_LIST);
    DialogDriver::PressKey(VK_HOME);
    // Back is disabled on the first step, so Tab goes from Cancel straight to Next.
    for (const int expected : {IDC_SHOW_SAMPLE, IDC_WIZ_CANCEL, IDC_WIZ_NEXT})
    {
        DialogDriver::PressKey(VK_TAB);
        EXPECT_EQ(DialogDriver::FocusedControl(), expected);
    }
    DialogDriver::PressKey(VK_RETURN);

    Sheet().Type(IDC_DATA_RANGE, L"B2:C2");
    // Alt+N is pressed while the caret is still in the range box, so the text must be taken
    // without a focus change first.
    DialogDriver::PressKey('N', VK_MENU);
    Sheet().Type(IDC_VALUE_TITLE, L"Tons");
    DialogDriver::PressKey('B', VK_MENU);
    EXPECT_EQ(Sheet().Text(IDC_DATA_RANGE), L"B2:C2");
    DialogDriver::PressKey(VK_RETURN);
    Sheet().Type(IDC_CHART_TITLE, L"Sales");
    // Return moved on from the source step, but on the last step, where Next is disabled, it
    // finishes.
    DialogDriver::PressKey(VK_RETURN);

    EXPECT_FALSE(IsSheetOpen());
    EXPECT_EQ(Data().m_dwType, CHART_TYPE_COLUMN);
    EXPECT_EQ(Ranges(), Texts{L"B2:C2"});
    EXPECT_STREQ(Data().m_axisY.title.szText, L"Tons");
    EXPECT_STREQ(Data().m_title.szText, L"Sales");
}

TEST_F(Wizard, KeepsItsPlaceAndSizeFromStepToStep)
{
    // SWP_NOSIZE makes the two zero sizes ignored, so the sheet is only moved.
    SetWindowPos(StartWizard().Window(), nullptr, 30, 50, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    const CRect place = CWnd::Lookup(Sheet().Window())->GetWindowRect();
    for (int step = 0; step < 2; ++step)
    {
        Sheet().Click(IDC_WIZ_NEXT);
        EXPECT_EQ(CWnd::Lookup(Sheet().Window())->GetWindowRect(), place);
    }
}

TEST_F(Wizard, EveryTextFitsInEveryLanguage)
{
    for (const LANGID language : {kEnglish, kSimplifiedChinese, kTraditionalChinese})
    {
        const auto look = [language](const std::wstring& name) {
            EXPECT_THAT(Sheet().ClippedTexts(), IsEmpty()) << language << ' ' << name;
            Sheet().Photograph(language, name);
        };
        const auto lookAtTabs = [&](const std::wstring& name) {
            // Tabs count from 0 but picture names from 1, so tab 0 of the source step becomes
            // "wizard-source-1".
            for (int tab = 0; tab < std::ssize(Sheet().TabCaptions()); ++tab)
            {
                Sheet().SelectTab(tab);
                look(name + std::to_wstring(tab + 1));
            }
        };

        // The language is set before the sheet opens, so its texts are created in that language.
        Localize(language);
        StartWizard(nullptr).Click(IDC_WIZ_NEXT);
        look(L"wizard-no-data");
        Sheet().Click(IDC_PICKER_FIRST);
        host.PickRange(TestHost::kSampleRange);
        look(L"wizard-picking");
        Sheet().Click(IDC_PICKER_FIRST);
        lookAtTabs(L"wizard-source-");
        Sheet().Click(IDC_WIZ_BACK);
        for (int row = 0; row < std::ssize(GalleryRows()); ++row)
        {
            Sheet().Choose(IDC_TYPE_LIST, row);
            ClickGalleryCell(2); // where there is one, it has the longest description
            look(L"wizard-type-" + std::to_wstring(row + 1));
        }
        // The loop above ends on the last gallery row. Columns have axes, so the options step
        // shows all five tabs, where a pie would show three.
        Sheet().Choose(IDC_TYPE_LIST, kColumnCategory);
        HoldSample([&] { look(L"wizard-sample"); });
        Sheet().Click(IDC_WIZ_NEXT);
        Sheet().Click(IDC_WIZ_NEXT);
        Sheet().Type(IDC_CHART_TITLE, L"2026");
        lookAtTabs(L"wizard-options-");
        Sheet().Click(IDC_WIZ_FINISH);

        RunModal(ID_CHART_OPTIONS, [&](DialogDriver&) { look(L"chart-options"); });
        Data().m_arrRanges[1] = L"B3:C3";
        OpenSourceData();
        look(L"source-data");
        // Removes the chart so that the next language starts from an empty host.
        DestroyChart(0, host.sheet, host.doc);
    }
}
} // namespace
