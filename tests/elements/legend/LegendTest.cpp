/*
 * Builds charts from small tables, draws them onto a test canvas and checks the legend through its
 * entry rectangles, its selection and the pixels that it leaves. Rectangles come in the chart's
 * coordinates while the canvas and the mouse use the host's, so the fixture adds the chart's
 * origin before it reads a pixel or presses. Entry rectangles follow from a draw, so a test that
 * changes the data has to draw again before it reads the layout. Striking colours such as teal and
 * plum mark the part under test, and counting them or taking their bounds shows where it was
 * painted.
 */
#include "elements/legend/CChartPieLegend.h"

#include "core/model/Palette.h"
#include "elements/legend/LegendLayout.h"
#include "tests/support/DrawnChart.h"
#include "tests/support/FakeWorkbook.h"

#include <gtest/gtest.h>
#include <vantrel/vantrel.h>

namespace
{

// Not zero, so that a mix-up of the chart's and the host's coordinates shifts a press or a pixel
// by 30 and 20 and shows up as a failure.
constexpr CPoint kOrigin{30, 20};
constexpr COLORREF kTeal = RGB(0, 110, 110);
constexpr COLORREF kPlum = RGB(110, 0, 110);

/// Three series of three values, away from the canvas' corner.
class LegendChart : public DrawnChart
{
public:
    explicit LegendChart(DWORD type) : DrawnChart(type, {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}, kDefaultChartSize, kOrigin)
    {
    }

    CChartLegend& Legend() const { return *chart.m_pLegend; }
    // An index without an entry makes at() throw, which ends the test instead of reading past the
    // list.
    CRect Entry(int index) const { return Legend().EntryRects().at(index); }
    // The symbol stands at the entry's left and the text at its right, so six pixels in from
    // opposite corners hit one or the other.
    CPoint OnSymbol(int index) const { return Entry(index).TopLeft() + CSize(6, 6); }
    CPoint OnText(int index) const { return Entry(index).BottomRight() - CSize(6, 6); }
    COLORREF SymbolColor(int index) const { return canvas.Pixel(OnSymbol(index) + kOrigin); }
    int CountInEntry(COLORREF color, int index) const { return canvas.Count(color, Entry(index) + kOrigin); }

    // Takes a point in the chart's coordinates. The answer depends on what was selected before, so
    // the same point can give another result the second time.
    LegendSelection Press(CPoint point)
    {
        chart.OnLButtonDown(MK_LBUTTON, point + kOrigin);
        return Legend().GetSelection();
    }

    // From an unselected legend the first press selects the box, and the second one reaches the
    // symbol under the same point.
    void SelectSymbol(int index)
    {
        Press(OnSymbol(index));
        Press(OnSymbol(index));
    }
};

/// Every entry that is shown lies in the box, and no two overlap.
void ExpectEntriesInside(const CChartLegend& legend, const CRect& box)
{
    // An empty rectangle stands for an entry that is not shown. The entry that says there are more
    // has to keep the same rules when it is there.
    std::vector<CRect> shown;
    std::ranges::copy_if(legend.EntryRects(), std::back_inserter(shown),
                         [](const CRect& r) { return !r.IsRectEmpty(); });
    if (!legend.MoreRect().IsRectEmpty())
        shown.push_back(legend.MoreRect());
    for (size_t i = 0; i < shown.size(); ++i)
    {
        // The intersection equals the rectangle itself just when the rectangle lies wholly in the
        // box.
        EXPECT_EQ(shown[i] & box, shown[i]) << i;
        for (size_t j = 0; j < i; ++j)
            EXPECT_TRUE((shown[i] & shown[j]).IsRectEmpty()) << j << " and " << i;
    }
}

DrawnChart::Table SeriesOfThree(int count)
{
    return DrawnChart::Table(count, {1, 2, 3});
}

TEST(Legend, StandsAtTheRightEdgeAsOneColumn)
{
    LegendChart c(CHART_TYPE_COLUMN);
    c.Data().SetSeriesName(1, L"A longer name");
    c.Data().m_patLegend.nFillMode = MODE_CUSTOM;
    c.Data().m_patLegend.crFill = kTeal;
    c.Data().m_patLegend.nLineMode = MODE_NONE;
    c.Draw();

    const CSize text = c.chart.MeasureText(c.Data().m_lfLegend, L"A longer name");
    // With a text height of 16, the symbol and the margins take 16 * 5 / 4 + 13 = 33 pixels beside
    // the longest name. Half the height is (3 * 16 + 15) / 2 = 31, which puts the box from 119 to
    // 181 around the middle at 150.
    const int width = text.cx + text.cy * 5 / 4 + 13;
    const int half = (3 * text.cy + 15) / 2;
    const CRect box(446 - width, 150 - half, 446, 150 + half);
    EXPECT_EQ(c.Data().m_rcLegend, box);
    // The fill runs three pixels past the box on the right, from 446 to 449; the other sides match
    // the box.
    EXPECT_EQ(c.canvas.BoundsOf(kTeal), box + CRect(0, 0, 3, 0) + kOrigin);
    for (int series = 0; series < 3; ++series)
        EXPECT_EQ(c.SymbolColor(series), AutomaticColor(series));
}

TEST(Legend, ItsBorderShowsBesideTheChartsInChartsOfAnyWidth)
{
    // A width of 311 stands among the even ones because positions worked out as a share of the
    // width get rounded there.
    for (const CSize size : {CSize(450, 300), CSize(311, 207), CSize(200, 150)})
    {
        SCOPED_TRACE(size.cx);
        DrawnChart c(CHART_TYPE_COLUMN, SeriesOfThree(3), size);
        c.Data().m_patChartArea.nFillMode = MODE_CUSTOM;
        c.Data().m_patChartArea.crFill = kTeal;
        c.Draw();
        const int middle = c.Data().m_rcLegend.CenterPoint().y;
        EXPECT_EQ(c.canvas.Pixel(size.cx - 1, middle), RGB(0, 0, 0)) << "the chart's border";
        EXPECT_EQ(c.canvas.Pixel(size.cx - 2, middle), RGB(0, 0, 0)) << "the legend's border";
        EXPECT_EQ(c.canvas.Pixel(size.cx - 3, middle), RGB(255, 255, 255)) << "the legend's fill";
    }
}

TEST(Legend, KeepsABoxThatWasSizedByHandOrJustLoaded)
{
    // Wide and low, so the entries have to stand side by side; the equal tops below show that they
    // do.
    const CRect box(20, 250, 420, 280);
    for (const bool loaded : {false, true})
    {
        LegendChart c(CHART_TYPE_COLUMN);
        c.Draw();
        c.Data().m_rcLegend = box;
        // There are two ways to keep the box: automatic sizing is off, or it is on and the chart
        // counts as just loaded.
        c.Data().m_bLoaded = loaded;
        c.Data().m_bAutoLegend = loaded;
        c.Draw();
        EXPECT_EQ(c.Data().m_rcLegend, box);
        EXPECT_EQ(c.Entry(0).top, c.Entry(2).top);

        // The loaded mark protects the box for one draw. The next draw sizes it again, while a box
        // sized by hand stays.
        c.Draw();
        EXPECT_EQ(c.Data().m_rcLegend == box, !loaded);
    }
}

TEST(Legend, AnUnnamedSeriesIsAsWideAsThreeDigits)
{
    LegendChart c(CHART_TYPE_COLUMN);
    c.Data().SetSeriesName(0, L"");
    c.Data().SetSeriesName(1, L"123");
    c.Draw();
    EXPECT_EQ(c.Entry(0).Size(), c.Entry(1).Size());
}

TEST(Legend, ALineSampleShowsWhatThePlotShows)
{
    const struct
    {
        DWORD type;
        bool line;
        bool marker;
    } cases[] = {{CHART_TYPE_LINE, true, true},
                 {CHART_TYPE_LINE | CHART_TYPE_MARKERONLY, false, true},
                 {CHART_TYPE_LINE | CHART_TYPE_NOMARKER, true, false}};
    for (const auto& expected : cases)
    {
        SCOPED_TRACE(expected.type);
        LegendChart c(expected.type);
        // The line takes crLine and the marker's inside takes crFill, so the two colours tell them
        // apart. Counting stays within the entry because the plot may use the same colours.
        c.Data().m_arrSeries[0].pattern.crLine = kTeal;
        c.Data().m_arrSeries[0].pattern.crFill = kPlum;
        c.Draw();
        EXPECT_EQ(c.CountInEntry(kTeal, 0) > 0, expected.line);
        EXPECT_EQ(c.CountInEntry(kPlum, 0) > 0, expected.marker);
    }
}

TEST(Legend, LongNamesAreCutSoThatThePlotKeepsHalfTheChart)
{
    const std::wstring names[] = {L"Total operating revenue after adjustments (USD)",
                                  L"Total operating expenses before depreciation (USD)"};
    const struct
    {
        CSize size;
        bool madeLarger; ///< And made smaller by the host, its texts with it; else made at this size.
        bool namesShow;  ///< Texts of the usual height leave a legend of 200 pixels no room for a character.
    } cases[] = {{{450, 300}, false, true}, {{200, 150}, true, true}, {{200, 150}, false, false}};
    for (const auto& [size, madeLarger, namesShow] : cases)
    {
        // The chart that is made smaller starts at the default size and is drawn once, so that
        // setting the tracker's rectangle shrinks its texts. In the other cases that rectangle is
        // set to the size the chart already has.
        DrawnChart d(CHART_TYPE_COLUMN, {{120, 150, 170}, {90, 110, 100}}, madeLarger ? kDefaultChartSize : size);
        for (int series = 0; series < 2; ++series)
        {
            d.Data().SetSeriesName(series, names[series].c_str());
            d.Data().m_arrSeries[series].font.crColor = kTeal;
            // Without smoothing, the text's pixels have exactly the font's colour; blended edges
            // would escape the bounds taken below.
            d.Data().m_arrSeries[series].font.lf.lfQuality = NONANTIALIASED_QUALITY;
        }
        d.Draw();
        d.chart.m_pTracker->m_rect = CRect(CPoint(), size);
        d.Draw();

        const CChartData& data = d.Data();
        const CChartLegend& legend = *d.chart.m_pLegend;
        // At 450 pixels the legend may take 150 and the plot must keep 225; at 200 pixels the
        // limits are 66 and 100.
        EXPECT_LE(data.m_rcLegend.Width(), size.cx / 3) << size.cx;
        EXPECT_LE(data.m_rcLegend.right, size.cx) << size.cx;
        EXPECT_GE(data.m_rcPlot.Width(), size.cx / 2) << size.cx;
        EXPECT_LE(data.m_rcPlot.right, data.m_rcLegend.left) << size.cx;
        ExpectEntriesInside(legend, data.m_rcLegend);
        // Small texts draw their symbol wider than a text's height: a cut name still ends inside its entry.
        const CRect ink = d.canvas.BoundsOf(kTeal);
        if (namesShow)
        {
            EXPECT_FALSE(ink.IsRectEmpty()) << size.cx;
            EXPECT_LE(ink.right, std::max(legend.EntryRects()[0].right, legend.EntryRects()[1].right)) << size.cx;
        }
        for (int series = 0; series < 2; ++series)
        {
            // Kept in a variable because the view on the next line points into its characters.
            const CString text = legend.ShownText(series).strText;
            const std::wstring_view shown = text.View();
            ASSERT_TRUE(shown.ends_with(L"\u2026")) << size.cx;
            // A single character means that the ellipsis stands alone, with nothing of the name
            // before it.
            EXPECT_EQ(shown.size() > 1, namesShow) << size.cx;
            EXPECT_TRUE(names[series].starts_with(shown.substr(0, shown.size() - 1))) << size.cx;
        }
    }
}

TEST(Legend, EverySeriesHasAnEntryOrTheLegendEndsInOneThatSaysThereAreMore)
{
    const struct
    {
        int series;
        CRect userBox; ///< Empty for a box that the legend sizes.
        bool more;
    } cases[] = {{20, {}, false}, {60, {}, true}, {20, {300, 100, 440, 200}, true}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.series);
        DrawnChart d(CHART_TYPE_COLUMN, SeriesOfThree(c.series));
        if (!c.userBox.IsRectEmpty())
        {
            // With automatic sizing off the legend must make do with 140 by 100 pixels, so the 20
            // series that fit a box of its own choice no longer do.
            d.Data().m_bAutoLegend = FALSE;
            d.Data().m_rcLegend = c.userBox;
        }
        d.Draw();

        const CChartLegend& legend = *d.chart.m_pLegend;
        const CRect box = d.Data().m_rcLegend;
        EXPECT_TRUE(c.userBox.IsRectEmpty() || box == c.userBox);
        ExpectEntriesInside(legend, box);
        const auto shown = std::ranges::count_if(legend.EntryRects(), [](const CRect& r) { return !r.IsRectEmpty(); });
        EXPECT_EQ(shown == c.series, !c.more);
        EXPECT_EQ(legend.MoreRect().IsRectEmpty(), !c.more);
        // Entries are shown from the first series on, so their count also ends the range of their
        // indices. Texts may shrink to make room, but not below a height of 12.
        for (int series = 0; series < shown; ++series)
            EXPECT_GE(d.chart.MeasureText(legend.ShownText(series).lf, L"123").cy, 12) << series;
        // Without such an entry the rectangle is empty and holds no black pixel, so one comparison
        // serves both outcomes.
        EXPECT_EQ(d.canvas.Count(kBlack, legend.MoreRect()) > 0, c.more) << "it reads \u2026";

        EXPECT_EQ(box & d.chart.ElementBounds(), box);
    }
}

TEST(Legend, APieListsItsPlottedSlices)
{
    FakeWorkbook book;
    book.Fill(L"A1", {{1, L"gap", 3}});
    // The callback for a cell's kind is dropped here, since the chart gets it through its own
    // pointer below; the rest go to CHostCells.
    FakeWorkbook::HandOver([](GetCellKindProc, auto... rest) { CHostCells::SetCallbacks({rest...}); });
    // Declared before the chart and so destroyed after it, which keeps m_pHost valid for as long
    // as the chart lives.
    CWnd host;
    LegendChart c(CHART_TYPE_PIE);
    c.chart.m_pHost = &host;
    c.chart.m_pfnGetCellKind = FakeWorkbook::GetCellKind;
    c.Data().SetSeriesRange(0, L"A1:C1");
    c.Draw();

    // The text cell takes slice 1 out of the legend, but slice 2 keeps its index and with it the
    // third automatic colour.
    EXPECT_EQ(c.SymbolColor(0), AutomaticColor(0));
    EXPECT_TRUE(c.Entry(1).IsRectEmpty());
    EXPECT_EQ(c.SymbolColor(2), AutomaticColor(2));
    EXPECT_EQ(c.Entry(2).Width(), c.chart.MeasureText(c.Data().m_lfLegend, L"3").cx + 27);
}

TEST(Legend, ASliceWithoutACategoryIsNamedLikeANewSeriesInTheChartsLanguage)
{
    const struct
    {
        LANGID language;
        LPCWSTR third;
    } cases[] = {{1033, L"Series3"}, {2052, L"系列3"}, {1028, L"數列3"}};
    for (const auto& c : cases)
    {
        // Set before the chart is built and put back right after the draw, so that a failing check
        // cannot leave another language to the tests that follow.
        Localize(c.language);
        DrawnChart d(CHART_TYPE_PIE, {{1, 2, 3}});
        // One category for three slices, so the legend has to make up a name for the third, whose
        // width is checked.
        d.Data().m_arrCategories.SetSize(1);
        d.Draw();
        Localize(1033);

        const LOGFONTW& font = d.Data().m_arrSeries[0].points[2].font.lf;
        // Comes to 27 pixels, the same room that the pie test above adds to its text.
        const int symbolRoom = 450 * 6 / 100;
        EXPECT_EQ(d.chart.m_pLegend->EntryRects().at(2).Width(), d.chart.MeasureText(font, c.third).cx + symbolRoom)
            << c.language;
    }
}

TEST(Legend, PressesGoFromTheBoxToItsEntries)
{
    LegendChart c(CHART_TYPE_COLUMN);
    const std::vector<COLORREF> unselected = c.Draw().Draw().canvas.Pixels();
    // One pixel in from the corner is inside the box but on no entry.
    const CPoint beside = c.Data().m_rcLegend.TopLeft() + CSize(1, 1);

    EXPECT_EQ(c.Press(c.OnText(1)), LEGEND_SEL_BOX);
    EXPECT_EQ(c.Press(c.OnText(1)), LEGEND_SEL_TEXT);
    const CPoint corner = c.Entry(1).BottomRight() + kOrigin;
    // This pixel lies just beyond the corner of entry 1, where a selected entry has a handle:
    // black now, and white again once another entry is selected.
    EXPECT_EQ(c.Draw().canvas.Pixel(corner + CSize(1, -1)), kBlack);
    // With an entry selected, a press on another one reaches it at once, without going through the
    // box again.
    EXPECT_EQ(c.Press(c.OnSymbol(2)), LEGEND_SEL_SYMBOL);
    EXPECT_EQ(c.Draw().canvas.Pixel(corner + CSize(1, -1)), kWhite);
    EXPECT_EQ(c.Press(beside), LEGEND_SEL_BOX);

    // The other button takes an entry's handles away too.
    c.Press(c.OnText(0));
    // The chart begins at (30, 20), so this point is outside it.
    c.chart.OnRButtonDown(MK_RBUTTON, CPoint(-10, -10));
    EXPECT_EQ(c.Legend().GetSelection(), LEGEND_SEL_NONE);
    EXPECT_TRUE(c.Draw().canvas.Pixels() == unselected);
}

TEST(Legend, AutomaticSymbolsFollowTheirSeriesAfterADeletion)
{
    LegendChart c(CHART_TYPE_COLUMN);
    for (tagSERIESPROPERTY& series : c.Data().m_arrSeries)
        series.pattern.nFillMode = MODE_AUTOMATIC;
    c.Draw();
    c.SelectSymbol(0);
    c.chart.OnCommand(ID_LEGENDENTRY_DELETE, 0);
    c.Draw();

    ASSERT_EQ(c.Data().SeriesCount(), 2);
    // The former series 1 and 2 move up to 0 and 1 and take the colours of those places, so the
    // third colour must vanish from the legend and the plot alike.
    EXPECT_EQ(c.SymbolColor(0), AutomaticColor(0));
    EXPECT_EQ(c.SymbolColor(1), AutomaticColor(1));
    EXPECT_EQ(c.canvas.Count(AutomaticColor(2)), 0);
}

TEST(Legend, AnEntryWhoseSeriesHasGoneTakesNoCommand)
{
    LegendChart c(CHART_TYPE_COLUMN);
    c.Draw();
    c.SelectSymbol(2);
    // The series goes straight from the data and no draw follows, so the commands meet a selection
    // made for index 2 when just 0 and 1 are left.
    c.Data().RemoveSeries(2);

    for (const UINT command : {ID_FORMAT_LEGENDENTRY, ID_FORMAT_LEGENDSYMBOL, ID_LEGENDENTRY_DELETE})
        c.chart.OnCommand(command, 0);
    EXPECT_EQ(c.Data().SeriesCount(), 2);
}

TEST(Legend, ExistsWithoutSeriesAndWithoutADraw)
{
    for (const DWORD type : {CHART_TYPE_COLUMN, CHART_TYPE_PIE})
    {
        DrawnChart d(type, {});
        // No draw comes first, so the legend is created directly. The calls below have to cope
        // with an index that no series has and with a box that holds no entry.
        d.chart.CreateLegend();
        CChartLegend& legend = *d.chart.m_pLegend;
        legend.RemoveEntry(0);
        legend.ApplyFont();
        legend.AutoSize();
        EXPECT_FALSE(legend.OnLButtonDown(MK_LBUTTON, d.Data().m_rcLegend.CenterPoint()));
    }
}

TEST(Legend, ItsFontSpreadsToTheSeriesThatItCovers)
{
    for (const DWORD type : {CHART_TYPE_COLUMN, CHART_TYPE_PIE})
    {
        LegendChart c(type);
        c.Draw();
        c.Data().m_sizeRef = CSize(900, 300);
        c.Data().m_lfLegend.lfHeight = 21;
        c.Legend().ApplyFont();

        // The legend's base height is the font's own 21, while the series and their points get 42,
        // in step with a reference width of 900 against the chart's 450.
        EXPECT_EQ(c.Data().m_nLegendBaseHeight, 21);
        EXPECT_EQ(c.Data().m_arrSeries[0].nBaseHeight, 42);
        EXPECT_EQ(c.Data().m_arrSeries[0].points[2].font.lf.lfHeight, 21);
        EXPECT_EQ(c.Data().m_arrSeries[0].points[2].nBaseHeight, 42);
        // A pie's legend lists the slices of series 0, so series 1 keeps its 15; in a column chart
        // the font goes to the other series too.
        EXPECT_EQ(c.Data().m_arrSeries[1].font.lf.lfHeight, type == CHART_TYPE_PIE ? 15 : 21);
    }
}

} // namespace

TEST(Legend, ASampleStaysInItsBoxWhateverThePen)
{
    const struct
    {
        DWORD type;
        int width;
        int marker;
    } cases[] = {{CHART_TYPE_LINE, 1024, MARKER_SQUARE},
                 {CHART_TYPE_LINE | CHART_TYPE_MARKERONLY, 1, MARKER_LONG_VLINE},
                 {CHART_TYPE_LINE, 5, MARKER_LONG_HLINE},
                 {CHART_TYPE_COLUMN, 1024, MARKER_SQUARE},
                 {CHART_TYPE_COLUMN, 7, MARKER_SQUARE}};
    for (const auto& sample : cases)
    {
        SCOPED_TRACE(testing::Message() << sample.type << " " << sample.width << " " << sample.marker);
        LegendChart c(sample.type);
        tagPATTERNPROPERTY& pattern = c.Data().m_arrSeries[0].pattern;
        pattern.nLineMode = pattern.nMarkerMode = MODE_CUSTOM;
        pattern.crLine = pattern.crBorder = kTeal;
        // In a line chart the marker's inside is teal as well, so the bounds cover line and marker
        // together. In a column chart teal is left to the border, the part that the pen's width
        // makes grow.
        pattern.crFill = (sample.type & CHART_TYPE_LINE) ? kTeal : kPlum;
        pattern.nLineWidth = sample.width;
        pattern.nMarkerType = sample.marker;
        // A draw without the legend proves that the plot has no teal, so what turns up later
        // belongs to the sample.
        c.Data().m_bShowLegend = FALSE;
        c.Draw();
        ASSERT_EQ(c.canvas.Count(kTeal), 0) << "the plot does not show the colour";

        c.Data().m_bShowLegend = TRUE;
        c.Draw();
        const CRect symbol = SymbolRect(c.Entry(0), c.Entry(0).Height(), (sample.type & CHART_TYPE_LINE) != 0);
        // Needed beside the next check, which an empty picture would pass: empty bounds lie in any
        // box.
        EXPECT_GT(c.canvas.Count(kTeal), 0);
        EXPECT_EQ(c.canvas.BoundsOf(kTeal) & (symbol + kOrigin), c.canvas.BoundsOf(kTeal));
    }
}
