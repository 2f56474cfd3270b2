/*
 * Tests the chart-type and chart-options sheets as a user meets them: a chart is made in the host,
 * RunModal issues the command, and a script works the sheet before that command has returned. The
 * chart's data is read afterwards, or inside the script where the point is that nothing changes
 * before OK. What a page shows is judged by its controls and by the pixels of its picture. The
 * later tests also open the source-data sheet, and compare saved bytes and slice positions to find
 * side effects.
 */
#include "tests/wizard/SheetFixture.h"

namespace
{
using TypeSheet = SheetFixture;
using OptionsSheet = SheetFixture;
using AnySheet = SheetFixture;

/// A selected picture is inverted, so its white corner is black.
bool IsCellSelected(const CStdTypeDlg& page, int cell)
{
    return Canvas::Photograph(page).Pixel(page.GetGalleryCellRect(cell).TopLeft() + CSize(3, 3)) == RGB(0, 0, 0);
}

TEST_F(TypeSheet, OffersEveryTypeInItsPlace)
{
    // The outer index is the row of the type list and the inner one the gallery cell: row 2, cell
    // 3 must give 0x00000001. GetCategoryForType has to lead back from the type to the same row.
    const std::vector<DWORD> rows[] = {
        {0x00000002, 0x01000002, 0x03000002},
        {0x10000002, 0x11000002, 0x13000002},
        {0x80000001, 0x81000001, 0x83000001, 0x00000001, 0x01000001, 0x03000001},
        {0x00000008},
        {0x40000001},
        {0x00000004, 0x01000004, 0x03000004},
    };
    host.AddChart(CHART_TYPE_AREA);
    for (int row = 0; row < std::ssize(rows); ++row)
    {
        for (int cell = 0; cell < std::ssize(rows[row]); ++cell)
        {
            RunModal(ID_CHART_TYPE, [&](DialogDriver& sheet) {
                sheet.Choose(IDC_TYPE_LIST, row);
                ClickGalleryCell(cell);
                EXPECT_TRUE(IsCellSelected(TypePage(), cell));
                EXPECT_EQ(IsCellSelected(TypePage(), 0), cell == 0);
                sheet.Click(IDOK);
            });
            EXPECT_EQ(Data().m_dwType, rows[row][cell]);
            EXPECT_EQ(GetCategoryForType(rows[row][cell]), row);
        }
    }
    EXPECT_TRUE(Data().m_bModified);
    EXPECT_EQ(host.ChartRect(), TestHost::kFirstChartRect);
}

TEST_F(TypeSheet, OpensOnTheChartsTypeAndShowsASampleWhileTheButtonIsHeld)
{
    host.AddChart(CHART_TYPE_LINE | CHART_TYPE_STACKED);
    RunModal(ID_CHART_TYPE, [](DialogDriver& sheet) {
        EXPECT_EQ(sheet.Selection(IDC_TYPE_LIST), kLineCategory);
        ClickGalleryCell(6); // the row has no such cell
        EXPECT_EQ(sheet.Text(IDC_TYPE_DESCRIPTION), L"Stacked line with a marker at every value.");
        // The count is zero before and after the button is held, so the pixels found in between
        // come from the sample and not from the gallery's pictures.
        EXPECT_EQ(PixelsOnSheet(kFirstSeriesColor), 0);
        HoldSample([] { EXPECT_GT(PixelsOnSheet(kFirstSeriesColor), 0); });
        EXPECT_EQ(PixelsOnSheet(kFirstSeriesColor), 0);
        // The row's cells end at 5, so the click on cell 6 must have left cell 4 selected.
        EXPECT_TRUE(IsCellSelected(TypePage(), 4));

        sheet.Choose(IDC_TYPE_LIST, kAreaCategory);
        sheet.Click(IDCANCEL);
    });
    EXPECT_EQ(Data().m_dwType, CHART_TYPE_LINE | CHART_TYPE_STACKED);
}

TEST_F(TypeSheet, MarksNothingForATypeThatItDoesNotOffer)
{
    // The first type still finds its row but no cell in it; the second finds no row either, for
    // which the list box answers LB_ERR.
    const std::pair<DWORD, int> cases[] = {{CHART_TYPE_LINE | CHART_TYPE_HORIZONTAL, kLineCategory}, {0x10, LB_ERR}};
    for (const auto& [type, category] : cases)
    {
        // Neither the exports nor the record reader give a chart such a word any more, but the page must not rely on
        // it.
        const int chart = host.AddChart();
        Data(chart).m_dwType = type;
        host.Paint();
        RunModal(ID_CHART_TYPE, [&](DialogDriver& sheet) {
            EXPECT_EQ(sheet.Selection(IDC_TYPE_LIST), category);
            EXPECT_EQ(sheet.Text(IDC_TYPE_DESCRIPTION), L"");
            EXPECT_FALSE(IsCellSelected(TypePage(), 0));
            sheet.Click(IDOK);
        });
        // OK must hand back the odd type as it was, not the type of some default cell.
        EXPECT_EQ(Data(chart).m_dwType, type);
    }
}

TEST_F(OptionsSheet, EachSwitchAloneReachesThePreviewAndMarksTheChart)
{
    struct Case
    {
        int tab;
        int control;
        bool (*changed)(const CChartData&);
    };
    // Each predicate is expected to be false while the sheet is open and true after OK, so it
    // names the state after one click. The category gridlines, for example, start off and the
    // value gridlines start on.
    const Case cases[] = {
        {kGridlinesTab, IDC_SHOW_CATEGORY_GRID, [](const CChartData& d) { return d.m_axisX.bShowGrid == 1; }},
        {kGridlinesTab, IDC_SHOW_VALUE_GRID, [](const CChartData& d) { return d.m_axisY.bShowGrid == 0; }},
        {kAxesTab, IDC_SHOW_CATEGORY_AXIS, [](const CChartData& d) { return d.m_axisX.bVisible == 0; }},
        {kAxesTab, IDC_SHOW_VALUE_AXIS, [](const CChartData& d) { return d.m_axisY.bVisible == 0; }},
        {kLegendTab, IDC_SHOW_LEGEND, [](const CChartData& d) { return d.m_bShowLegend == 0; }},
        {kDataLabelsTab, IDC_DATA_LABELS_NUMBER,
         [](const CChartData& d) { return d.m_arrSeries[2].points[3].nLabelKind == LABEL_NUMBER; }},
    };
    host.AddChart();
    for (const Case& c : cases)
    {
        // One chart serves all the cases, so the flag is cleared to show that this very case sets
        // it.
        Data().m_bModified = false;
        RunModal(ID_CHART_OPTIONS, [&](DialogDriver& sheet) {
            sheet.SelectTab(c.tab);
            // The clicked control changes its own look, so the comparison is kept to the part from
            // three eighths of the page's width on; on a page 400 pixels wide that starts at x =
            // 150.
            const auto preview = [&] {
                const Canvas page = Canvas::Photograph(GetParent(sheet.Find(c.control)));
                std::vector<COLORREF> rightPart;
                for (int x = page.Bounds().right * 3 / 8; x < page.Bounds().right; ++x)
                {
                    for (int y = 0; y < page.Bounds().bottom; ++y)
                        rightPart.push_back(page.Pixel(x, y));
                }
                return rightPart;
            };
            const auto before = preview();
            sheet.Click(c.control);
            EXPECT_TRUE(preview() != before) << c.tab << ' ' << c.control;
            EXPECT_FALSE(c.changed(Data()));
            sheet.Click(IDOK);
        });
        EXPECT_TRUE(c.changed(Data())) << c.tab << ' ' << c.control;
        EXPECT_TRUE(Data().m_bModified);
        EXPECT_EQ(host.ChartRect(), TestHost::kFirstChartRect);
    }
}

TEST_F(OptionsSheet, TitlesAreSetCutAndClearedAndEnterTakesTheLast)
{
    host.AddChart();
    RunModal(ID_CHART_OPTIONS, [](DialogDriver& sheet) {
        EXPECT_EQ(sheet.Text(IDC_CATEGORY_TITLE), L"Category Axis");
        sheet.Type(IDC_CATEGORY_TITLE, L"");
        // Of the 300 characters 249 are kept. The empty text above hides its title instead.
        sheet.Type(IDC_VALUE_TITLE, std::wstring(300, L'x'));
        sheet.Type(IDC_CHART_TITLE, L"Sales");
        DialogDriver::PressKey(VK_RETURN);
    });
    EXPECT_FALSE(Data().m_axisX.title.bShow);
    EXPECT_EQ(Data().m_axisY.title.szText, std::wstring(249, L'x'));
    EXPECT_STREQ(Data().m_title.szText, L"Sales");
    EXPECT_FALSE(Data().m_title.rect.IsRectEmpty());
    EXPECT_GE(Data().m_rcLayout.top, Data().m_title.rect.bottom);
}

TEST_F(OptionsSheet, DataLabelsShowTheKindThatAllSeriesShare)
{
    host.AddChart();
    // Series 0 and 2 keep their kind while series 1 gets another, so no kind is shared and neither
    // None nor Value is checked. OK must then leave the kind of series 1 alone.
    Data().SetSeriesDataSignKind(kLabelChoiceValue, 1);
    RunModal(ID_CHART_OPTIONS, [](DialogDriver& sheet) {
        sheet.SelectTab(kDataLabelsTab);
        EXPECT_FALSE(sheet.IsEnabled(IDC_DATA_LABELS_PERCENT));
        EXPECT_FALSE(sheet.IsChecked(IDC_DATA_LABELS_NONE) || sheet.IsChecked(IDC_DATA_LABELS_VALUE));
        sheet.Click(IDOK);
    });
    EXPECT_EQ(Data().m_arrSeries[1].nLabelKind, LABEL_VALUE);

    const int pie = host.AddChart(CHART_TYPE_PIE);
    Data(pie).SetDataSignKind(kLabelChoicePercent);
    RunModal(ID_CHART_OPTIONS, [](DialogDriver& sheet) {
        EXPECT_TRUE(sheet.Find(IDC_SHOW_VALUE_GRID)) << "a pie's options open on the gridlines";
        sheet.SelectTab(kDataLabelsTab);
        EXPECT_TRUE(sheet.IsEnabled(IDC_DATA_LABELS_PERCENT) && sheet.IsChecked(IDC_DATA_LABELS_PERCENT));
    });
}

TEST_F(AnySheet, OkWithoutAChangeLeavesTheSavedBytesAsTheyWere)
{
    // Six Tab keys on each tab move the focus through the controls, so that whatever a page does
    // when an edit loses the focus has its chance to alter the data.
    const auto visitTabsAndConfirm = [](DialogDriver& sheet) {
        for (int tab = 0; tab < std::ssize(sheet.TabCaptions()); ++tab)
        {
            sheet.SelectTab(tab);
            for (int control = 0; control < 6; ++control)
                DialogDriver::PressKey(VK_TAB);
        }
        sheet.Click(IDOK);
    };
    for (const DWORD type : {CHART_TYPE_COLUMN, CHART_TYPE_PIE})
    {
        // An odd size, a negative font height and a hidden title are what a round trip through a preview would spoil.
        host.AddChartAt(CRect(33, 47, 570, 388), type);
        Data().m_lfLegend.lfHeight = -13;
        Data().m_axisX.title.bShow = FALSE;
        const std::vector<BYTE> before = PaintedBytes();

        RunModal(ID_CHART_TYPE, [](DialogDriver& sheet) {
            HoldSample([] {});
            sheet.Click(IDOK);
        });
        RunModal(ID_CHART_OPTIONS, visitTabsAndConfirm);
        // Saving has just cleared the flag, so if it is set, one of the two sheets did it. It has
        // to be read before the next save clears it again.
        EXPECT_FALSE(Data().m_bModified);
        EXPECT_EQ(PaintedBytes(), before);

        DialogDriver source = OpenSourceData();
        visitTabsAndConfirm(source);
        EXPECT_EQ(PaintedBytes(), before);
        // The next type's chart must have index 0 again, which Data() and this call use.
        DestroyChart(0, host.sheet, host.doc);
    }
}

TEST_F(AnySheet, APulledOutSliceSurvivesAChangeOfOptionsOrNames)
{
    host.AddChart(CHART_TYPE_PIE);
    // Measured against slice 2, which is not pulled, so a move of the whole pie does not count.
    const auto pull = [this] { return Data().m_arrPieItems[0].ptCenter - Data().m_arrPieItems[2].ptCenter; };
    tagPieItem& slice = Data().m_arrPieItems[0];
    for (CPoint* point : {&slice.ptCenter, &slice.ptStart, &slice.ptEnd})
        *point += CSize(6, -20);
    host.Paint();
    const auto before = pull();
    // With a distance of zero the comparisons below would hold without any slice being pulled out.
    ASSERT_NE(before.cy, 0);

    RunModal(ID_CHART_OPTIONS, [](DialogDriver& sheet) {
        sheet.SelectTab(kDataLabelsTab);
        sheet.Click(IDC_DATA_LABELS_PERCENT);
        sheet.Photograph(TestHost::kDefaultLanguage, L"chart-options-pie");
        sheet.Click(IDOK);
    });
    EXPECT_EQ(pull(), before);
    OpenSourceData(kSeriesTab).Type(IDC_SERIES_NAME, L"A3");
    Sheet().Click(IDOK);
    EXPECT_EQ(pull(), before);
}
} // namespace
