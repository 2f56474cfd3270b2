/*
 * Draws whole charts on a canvas or into a recorded metafile and checks the layout, the pixels,
 * the GDI calls and the saved bytes. Most tests build a DrawnChart from a type word and a table of
 * values, change its data and call Draw, which computes the layout that they then read from the
 * same data. Many compare two states: one draw with the next, a loaded chart with its source, or
 * the host's context before and after painting. The file version is kept in globals, so tests that
 * save set it first.
 */
#include "classlib/base/CMemFile.h"
#include "core/storage/FileVersion.h"
#include "elements/axes/CChartXAxis.h"
#include "elements/legend/CChartPieLegend.h"
#include "tests/support/DrawnChart.h"
#include "tests/support/GdiRecording.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>

namespace
{

constexpr DWORD kBar = CHART_TYPE_COLUMN | CHART_TYPE_HORIZONTAL;
constexpr DWORD kPercent = CHART_TYPE_STACKED | CHART_TYPE_PERCENT;

// Gathers what a paint could leave changed in a context. Pens, brushes and fonts are compared by
// handle, so an equal object under another handle counts as a change.
auto StateOf(HDC dc)
{
    POINT position{};
    GetCurrentPositionEx(dc, &position);
    return std::tuple(GetCurrentObject(dc, OBJ_PEN), GetCurrentObject(dc, OBJ_BRUSH), GetCurrentObject(dc, OBJ_FONT),
                      GetTextColor(dc), GetBkColor(dc), GetBkMode(dc), GetROP2(dc), position.x, position.y);
}

// Comparing the bytes finds a difference in any saved field without naming the fields one by one.
std::vector<BYTE> Saved(const CChartData& data)
{
    CMemFile file;
    EXPECT_TRUE(data.Save(file));
    return file.GetBytes();
}

} // namespace

TEST(Chart, HugeTextsAndLimitsLeaveAPlotOfAQuarterOfTheChartThatSettlesInOneDraw)
{
    // These globals outlive a test, so they are set here and not left to whatever ran before.
    g_nFileVerMajor = 7;
    g_nFileVerMinor = 4;
    const struct
    {
        const char* what;
        DWORD type;
        int fontHeight; ///< Of every text; 0 for the usual ones.
        double fixedMinimum;
    } cases[] = {
        {"fonts of 48", CHART_TYPE_COLUMN, -48, 0},
        {"fonts of 48 in a bar chart", kBar, -48, 0},
        {"fonts of 120", CHART_TYPE_LINE, -120, 0},
        {"a fixed minimum of -1e308", CHART_TYPE_LINE | kPercent, 0, -1e308},
    };
    for (const auto& c : cases)
    {
        DrawnChart drawn(c.type, DrawnChart::Table(3, {1, 2, 3, 4, 5, 6}));
        CChartData& data = drawn.Data();
        data.m_title.SetText(L"Sales by region");
        if (c.fontHeight != 0)
        {
            LOGFONTW font = data.m_lfChart;
            font.lfHeight = c.fontHeight;
            drawn.chart.SetChartFont(&font);
        }
        if (c.fixedMinimum != 0)
            data.SetCustomYMinMax(c.fixedMinimum, 0, kFixedMinimum);
        drawn.Draw();

        const CRect plot = data.m_rcPlot;
        // The chart is 450 by 300, so a quarter is 112 by 75 after integer division.
        EXPECT_GE(plot.Width(), 450 / 4) << c.what;
        EXPECT_GE(plot.Height(), 300 / 4) << c.what;
        EXPECT_EQ(plot & data.m_rcChart, plot) << c.what;
        // A layout short of room can turn a rectangle inside out, with its right edge left of its
        // left one. Empty ones are allowed.
        for (const CRect& rect : {data.m_rcLayout, data.m_rcPlot, data.m_rcLegend, data.m_title.rect,
                                  data.m_axisX.title.rect, data.m_axisY.title.rect})
            EXPECT_TRUE(rect.right >= rect.left && rect.bottom >= rect.top)
                << c.what << ' ' << testing::PrintToString(rect);

        const std::vector<BYTE> first = Saved(data);
        // A second draw starts from the layout that the first one left in the data. Equal bytes
        // mean that it changed nothing more.
        EXPECT_TRUE(Saved(drawn.Draw().Data()) == first) << c.what << ": the next draw";
        // Starts with no series, so that what it draws comes from the loaded bytes.
        DrawnChart loaded(c.type, {});
        CMemFile file(first);
        ASSERT_TRUE(loaded.Data().Load(file));
        EXPECT_TRUE(Saved(loaded.Draw().Data()) == first) << c.what << ": loaded and drawn";
    }
}

TEST(Chart, TitlesTooLargeForTheChartAreDrawnInTheirRoomClearOfThePlotAndOfEachOther)
{
    g_nFileVerMajor = 7;
    g_nFileVerMinor = 4;
    constexpr int kHuge = -1496; // 1122 points, as a slip of the keys in a size box gives
    // Heights are in pixels, and negative for the height of the characters: at 96 pixels to the
    // inch, 1496 * 72 / 96 is 1122 points and 48 is 36 points.
    const struct
    {
        const char* what;
        DWORD type;
        int everyFont;     ///< 0 for the usual ones.
        int titleFont;     ///< Of the chart's title alone; 0 for the usual one.
        int axisTitleFont; ///< Of both axis titles; 0 for the usual one.
        int legendFont;    ///< 0 for the usual one.
    } cases[] = {
        {"a chart title of 1122 points", CHART_TYPE_COLUMN, 0, kHuge, 0, 0},
        {"axis titles of 1122 points", CHART_TYPE_COLUMN, 0, 0, kHuge, 0},
        {"axis titles of 1122 points in a bar chart", kBar, 0, 0, kHuge, 0},
        {"a legend of 1122 points", CHART_TYPE_COLUMN, 0, 0, 0, kHuge},
        {"every font at 36 points", CHART_TYPE_COLUMN, -48, 0, 0, 0},
    };
    for (const auto& c : cases)
    {
        DrawnChart drawn(c.type, DrawnChart::Table(3, {40, 55, 61, 74}));
        CChartData& data = drawn.Data();
        data.m_title.SetText(L"Sales of every region by quarter");
        tagTITLEPROPERTY& valueTitle = data.m_axisY.title;
        tagTITLEPROPERTY& categoryTitle = data.m_axisX.title;
        valueTitle.SetText(L"Sales in thousands of dollars");
        categoryTitle.SetText(L"Quarter of the financial year");
        if (c.everyFont != 0)
        {
            LOGFONTW font = data.m_lfChart;
            font.lfHeight = c.everyFont;
            drawn.chart.SetChartFont(&font);
        }
        if (c.titleFont != 0)
            data.m_title.lf.lfHeight = c.titleFont;
        if (c.axisTitleFont != 0)
            valueTitle.lf.lfHeight = categoryTitle.lf.lfHeight = c.axisTitleFont;
        if (c.legendFont != 0)
            data.m_lfLegend.lfHeight = c.legendFont;
        // Noted after the case has set its fonts and before the draw, so the later comparison
        // shows whether drawing wrote its smaller sizes into the data.
        const std::array<LONG, 3> fonts{data.m_title.lf.lfHeight, valueTitle.lf.lfHeight, categoryTitle.lf.lfHeight};
        drawn.Draw();

        const std::array<const tagTITLEPROPERTY*, 3> titles{&data.m_title, &valueTitle, &categoryTitle};
        for (std::size_t index = 0; index < titles.size(); ++index)
        {
            const CRect box = titles[index]->rect;
            SCOPED_TRACE(testing::Message() << c.what << ", title " << index << ' ' << testing::PrintToString(box));
            EXPECT_FALSE(box.IsRectEmpty());
            EXPECT_TRUE((box & data.m_rcPlot).IsRectEmpty()) << "over the plot";
            EXPECT_TRUE((box & data.m_rcLegend).IsRectEmpty()) << "under the legend";
            // Text is black, so a box without a black pixel would be a title that got room but was
            // not drawn.
            EXPECT_GT(drawn.canvas.Count(RGB(0, 0, 0), box), 0) << "its text shows";
            // Starting behind index compares each pair of titles once.
            for (std::size_t other = index + 1; other < titles.size(); ++other)
                EXPECT_TRUE((box & titles[other]->rect).IsRectEmpty()) << "over title " << other;
        }
        EXPECT_EQ((std::array<LONG, 3>{data.m_title.lf.lfHeight, valueTitle.lf.lfHeight, categoryTitle.lf.lfHeight}),
                  fonts)
            << c.what << ": the fonts are drawn smaller, not saved smaller";
        EXPECT_TRUE((data.m_rcLegend & data.m_rcPlot).IsRectEmpty()) << c.what << ": the legend over the plot";

        const std::vector<BYTE> first = Saved(data);
        EXPECT_TRUE(Saved(drawn.Draw().Data()) == first) << c.what << ": the next draw";
    }
}

TEST(Chart, BigFontsLeaveTheCategoryLabelsWholeAndClearOfTheTitles)
{
    // The second round, with the usual fonts, checks that labels are not made smaller when there
    // is room.
    for (const int height : {-48, 0})
    {
        SCOPED_TRACE(height);
        DrawnChart drawn(CHART_TYPE_COLUMN, DrawnChart::Table(3, {1, 2, 3, 4, 5, 6}));
        CChartData& data = drawn.Data();
        data.m_title.SetText(L"Sales by region");
        if (height != 0)
        {
            LOGFONTW font = data.m_lfChart;
            font.lfHeight = height;
            drawn.chart.SetChartFont(&font);
        }
        drawn.Draw();

        // A label stands in the middle of its box, which is cut at the edges of the label's room.
        const CChartXAxis& axis = *drawn.Frame().CategoryAxis();
        // Measured after the draw, since LabelFont gives the font that was really used, which may
        // be smaller than the one in the data.
        const int textHeight = drawn.chart.MeasureText(axis.LabelFont(), L"1").cy;
        const std::vector<CRect> boxes = axis.LabelBoxes();
        ASSERT_EQ(boxes.size(), 6U);
        for (const CRect& box : boxes)
        {
            // The box may be cut, so its own edges do not tell where the text lies. The text's top
            // is found from the middle of the box and the measured height.
            const int top = box.CenterPoint().y - textHeight / 2;
            EXPECT_LE(top + textHeight, data.m_axisX.title.rect.top) << "under the category axis' title";
            EXPECT_GE(top, data.m_rcPlot.bottom) << "over the plot";
        }
        if (height == 0)
        {
            EXPECT_EQ(axis.LabelFont().lfHeight, data.m_axisX.lf.lfHeight) << "a chart with room keeps its font";
        }
    }
}

TEST(Chart, ATitleOfAFontTooLargeKeepsTheCategoryLabelsAndStandsCentredOnceTheFontIsUndone)
{
    DrawnChart drawn(CHART_TYPE_COLUMN, DrawnChart::Table(3, {40, 55, 61, 74}));
    CChartData& data = drawn.Data();
    data.m_title.SetText(L"Sales of every region by quarter");
    const LONG usual = data.m_title.lf.lfHeight;
    drawn.Draw();
    // A copy, because the draws below overwrite the title's rectangle.
    const CRect centred = data.m_title.rect;

    data.m_title.lf.lfHeight = -1496; // 1122 points, as a slip of the keys in a size box gives
    drawn.Draw();
    const CChartXAxis& axis = *drawn.Frame().CategoryAxis();
    EXPECT_GE(drawn.chart.MeasureText(axis.LabelFont(), L"Q").cy, 10) << "the category labels can still be read";
    EXPECT_GE(data.m_rcPlot.Height(), 300 / 4) << "the plot keeps its least height";
    EXPECT_TRUE((data.m_title.rect & data.m_rcPlot).IsRectEmpty()) << "the title stays off the plot";

    // Puts back the font alone. The rectangle still holds the place of the huge title, and the
    // draw has to find the right one from there.
    data.m_title.lf.lfHeight = usual;
    drawn.Draw();
    // A title too tall for the chart stood at its top; centred across, it keeps that place.
    EXPECT_EQ(data.m_title.rect.Size(), centred.Size());
    EXPECT_EQ(data.m_title.rect.CenterPoint().x, centred.CenterPoint().x) << "the title stands centred again";
}

TEST(Chart, ANewChartIsCentredAtASensibleSize)
{
    // A room larger than 450 by 300 gets a chart of that size in its middle: (800 - 450) / 2 =
    // 175. Otherwise the chart is the largest of that shape in half the room: 600 by 200 halves to
    // 300 by 100, which holds 150 by 100. 450 by 300 itself counts as small and gives 225 by 150,
    // with the left edge at 112.5 rounded to 113. No room gives an empty chart.
    const struct
    {
        CSize room;
        CRect place;
    } cases[] = {{{800, 600}, {175, 150, 625, 450}},
                 {{600, 200}, {225, 50, 375, 150}},
                 {{300, 300}, {75, 100, 225, 200}},
                 {{450, 300}, {113, 75, 338, 225}},
                 {{0, 0}, {}}};
    for (const auto& c : cases)
    {
        DrawnChart drawn(CHART_TYPE_LINE, {});
        drawn.chart.SetDefaultRect(0, 0, c.room.cx, c.room.cy);
        EXPECT_EQ(drawn.chart.WindowRect(), c.place);
        EXPECT_EQ(drawn.Data().m_sizeRef, c.place.Size());
    }
}

TEST(Chart, TheLayoutAreaIsWhatLegendAndTitlesLeave)
{
    // Margins of 9 pixels remain at the left, top and bottom, while the right edge keeps 18: 450 -
    // 18 = 432.
    EXPECT_EQ(DrawnChart(CHART_TYPE_COLUMN, {{1}}).WithoutTexts().Draw().Data().m_rcLayout, CRect(9, 9, 432, 291));

    for (const DWORD type : {CHART_TYPE_COLUMN, kBar})
    {
        DrawnChart drawn(type, {{1}});
        const CChartData& data = drawn.Data();
        drawn.Data().m_title.SetText(L"Sales");
        drawn.Draw();
        // A bar chart lies on its side, so the category axis' title stands at the left and the
        // value axis' title at the bottom.
        const CRect left = (type == kBar ? data.m_axisX : data.m_axisY).title.rect;
        const CRect bottom = (type == kBar ? data.m_axisY : data.m_axisX).title.rect;
        // A title takes its own size and a second gap: 9 + 9 + its width at the left, and 300 - 18
        // less its height at the bottom.
        EXPECT_EQ(data.m_rcLayout, CRect(18 + left.Width(), 18 + data.m_title.rect.Height(),
                                         432 - data.m_rcLegend.Width(), 282 - bottom.Height()));
        // The title at the left is written upwards, so it is taller than it is wide.
        EXPECT_LT(left.Width(), left.Height());
    }
}

TEST(Chart, PaintsNothingBeyondItsRectangle)
{
    // A legend and a title far wider than the chart, and a title box that sticks out below it.
    const CRect place(100, 100, 300, 220);
    DrawnChart drawn(CHART_TYPE_COLUMN, {{1, 2}}, place.Size(), place.TopLeft());
    drawn.Data().m_arrSeries[0].font.strText = L"A series name far wider than the chart that shows it";
    drawn.Data().m_title.SetText(L"A title that is far wider than the chart that shows it");
    drawn.Data().m_axisX.title.lf.lfHeight = 60;
    // Larger than the chart to the right and below, where the long texts and the tall title would
    // run out.
    Canvas around(place.right + 300, place.bottom + 100, DrawnChart::kPaper);
    drawn.chart.m_pDC = &around.Dc();
    drawn.chart.Draw();

    const int painted = around.Bounds().Width() * around.Bounds().Height() - around.Count(DrawnChart::kPaper);
    EXPECT_GT(painted, 0);
    // Counts the painted pixels within the chart's place. If this equals the count for the whole
    // canvas, none lie outside.
    EXPECT_EQ(painted, place.Width() * place.Height() - around.Count(DrawnChart::kPaper, place));
}

TEST(Chart, ClipsItselfOnlyWhereTheHostsClipReachesBeyondIt)
{
    // A host that paints only its invalid part has clipped to it already, and a clip of the chart's own would send
    // every stroke through a region.
    const CRect place(100, 100, 300, 220);
    // The first case has no host clip, and the chart makes the one it needs. A host clip inside
    // the chart, or equal to it, is enough by itself. One that starts at 50, left of the chart's
    // 100, reaches beyond it and needs the chart's own as a second.
    const struct
    {
        CRect hostClip; ///< None: the host paints all, and a metafile cannot tell how far that is.
        int clips;      ///< Made on the context, the host's included.
    } cases[] = {{{}, 1}, {{120, 110, 250, 200}, 1}, {place, 1}, {{50, 150, 250, 200}, 2}, {{0, 0, 900, 900}, 2}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.hostClip);
        DrawnChart drawn(CHART_TYPE_LINE, {{1, 3, 2}, {2, 1, 3}}, place.Size(), place.TopLeft());
        GdiRecording recording;
        if (!c.hostClip.IsRectEmpty())
            recording.Dc().IntersectClipRect(c.hostClip);
        drawn.chart.m_pDC = &recording.Dc();
        drawn.chart.Draw();
        EXPECT_EQ(recording.Finish().Count(EMR_INTERSECTCLIPRECT), c.clips);

        // What the host's clip leaves shows as in a draw without it, and nothing else is painted.
        Canvas clipped(place.right + 100, place.bottom + 100, DrawnChart::kPaper);
        if (!c.hostClip.IsRectEmpty())
            clipped.Dc().IntersectClipRect(c.hostClip);
        drawn.chart.m_pDC = &clipped.Dc();
        drawn.chart.Draw();
        Canvas whole(place.right + 100, place.bottom + 100, DrawnChart::kPaper);
        drawn.chart.m_pDC = &whole.Dc();
        drawn.chart.Draw();
        // Without a host clip the chart's whole place shows; with one, what the two have in
        // common.
        const CRect shown = c.hostClip.IsRectEmpty() ? place : c.hostClip & place;
        for (int y = 0; y < whole.Bounds().bottom; ++y)
        {
            for (int x = 0; x < whole.Bounds().right; ++x)
            {
                const COLORREF expected = shown.PtInRect({x, y}) ? whole.Pixel(x, y) : DrawnChart::kPaper;
                ASSERT_EQ(clipped.Pixel(x, y), expected) << x << ", " << y;
            }
        }
    }
}

TEST(Chart, PensWiderThanTheChartCostAFillOfWhatTheyCover)
{
    // Each stroke of such a pen paints all of the chart, where GDI would build a region the pen's size for every one.
    constexpr int kPoints = 500;
    // Values that go up and down between 0 and 8, so that the line has many bends.
    std::vector<double> values;
    for (int index = 0; index < kPoints; ++index)
        values.push_back(index % 9);
    DrawnChart drawn(CHART_TYPE_LINE | CHART_TYPE_NOMARKER, {values});
    CChartData& data = drawn.Data();
    // Takes the pointers once the points exist, as growing the array could move them. With the 500
    // points this makes 508 patterns.
    std::vector<tagPATTERNPROPERTY*> patterns{
        &data.m_patChartArea,  &data.m_patPlot,       &data.m_patLegend,     &data.m_axisX.patLine,
        &data.m_axisX.patGrid, &data.m_axisY.patLine, &data.m_axisY.patGrid, &data.m_arrSeries[0].pattern};
    for (tagPOINTPROPERTY& point : data.m_arrSeries[0].points)
        patterns.push_back(&point.pattern);
    for (tagPATTERNPROPERTY* pattern : patterns)
        pattern->nLineWidth = 1024;

    GdiRecording recording;
    drawn.chart.m_pDC = &recording.Dc();
    drawn.chart.Draw();
    const GdiRecording::Calls calls = recording.Finish();
    // Adds up the records of lines, polygons and rectangles. Under 20 for 500 points means that
    // the strokes were not drawn one by one.
    EXPECT_LT(calls.Count(EMR_LINETO) + calls.Count(EMR_POLYLINE16) + calls.Count(EMR_POLYGON16) +
                  calls.Count(EMR_RECTANGLE),
              20);
}

TEST(Chart, ElementsAreShiftedOrCutIntoTheChart)
{
    // A chart of 450 by 300 keeps its elements 4 pixels inside its edges.
    const struct
    {
        CRect element;
        CRect clamped;
    } cases[] = {{{-20, 280, 80, 320}, {4, 256, 104, 296}},
                 {{-20, 10, 480, 20}, {4, 10, 446, 20}},
                 {{300, 10, 800, 20}, {300, 10, 446, 20}},
                 {{10, -50, 20, 250}, {10, 4, 20, 250}},
                 {{500, 10, 1000, 20}, {4, 10, 446, 20}}};
    const DrawnChart drawn(CHART_TYPE_LINE, {});
    for (const auto& c : cases)
    {
        CRect rect = c.element;
        drawn.chart.ClampElementRect(&rect);
        EXPECT_EQ(rect, c.clamped) << c.element;
    }
}

TEST(Chart, TakesItsTrackersPlaceAndSizeAtTheNextDraw)
{
    DrawnChart drawn(CHART_TYPE_LINE, {{1, 2}});
    // Drawing twice must not count as a change of the document.
    EXPECT_FALSE(drawn.Draw().Draw().Data().m_bModified);

    // Twice the size in both directions. The draw takes over the place and scales the fonts along
    // with it, which marks the data as modified.
    drawn.chart.m_pTracker->m_rect = CRect(30, 20, 930, 620);
    EXPECT_EQ(drawn.Draw().chart.WindowRect(), CRect(30, 20, 930, 620));
    EXPECT_EQ(drawn.Data().m_axisY.lf.lfHeight, 30);
    EXPECT_TRUE(drawn.Data().m_bModified);
    // One pixel left of the new place is still paper, the corner belongs to the black border, and
    // the pixel inside it is white.
    EXPECT_EQ(drawn.canvas.Pixel(29, 20), DrawnChart::kPaper);
    EXPECT_EQ(drawn.canvas.Pixel(30, 20), kBlack);
    EXPECT_EQ(drawn.canvas.Pixel(31, 21), kWhite);

    drawn.chart.m_pTracker->m_rect = CRect(5, 5, 35, 105);
    // A width of 30 is refused, so the chart moves to (5, 5) but stays 900 by 600.
    EXPECT_EQ(drawn.Draw().chart.WindowRect(), CRect(5, 5, 905, 605)) << "too narrow to rescale to";
}

TEST(Chart, DrawsNothingWithoutSeriesOrDuringTheWizard)
{
    DrawnChart empty(CHART_TYPE_LINE, {});
    DrawnChart inWizard(CHART_TYPE_LINE, {{1}});
    inWizard.chart.m_bWizard = true;
    for (DrawnChart* drawn : {&empty, &inWizard})
    {
        // The paper colour on all of the canvas means that not even a background or a border was
        // painted.
        EXPECT_EQ(drawn->Draw().canvas.Count(DrawnChart::kPaper), 450 * 300);
        EXPECT_FALSE(drawn->chart.IsDrawn());
    }
}

TEST(Chart, ReplacedDataKeepsTheChartsPlaceAndBringsTheLegendOfItsType)
{
    DrawnChart drawn(CHART_TYPE_LINE, {{1, 2}}, kDefaultChartSize, {40, 30});
    const DrawnChart pie(CHART_TYPE_PIE, {{1, 2, 3}}, {225, 150});
    drawn.Draw().chart.ReplaceData(&pie.Data());
    drawn.Draw();
    // The position stays (40, 30) and the size 450 by 300, although the pie's own chart measures
    // 225 by 150 and starts elsewhere.
    EXPECT_EQ(drawn.chart.WindowRect(), CRect(40, 30, 490, 330));
    EXPECT_EQ(drawn.Data().m_ptOrg, CPoint(40, 30));
    // The legend's class depends on the chart type, so replacing the data has to replace the
    // legend object too.
    EXPECT_NE(dynamic_cast<CChartPieLegend*>(drawn.chart.m_pLegend.get()), nullptr);
}

TEST(Chart, AChartSavedBeforeItsFirstDrawLooksLikeANewOne)
{
    DrawnChart fresh(CHART_TYPE_COLUMN, {{1, 2}, {3, 4}});
    DrawnChart loaded(CHART_TYPE_COLUMN, {{1, 2}, {3, 4}});
    // Stands in for a real load: the data counts as loaded but holds no layout from an earlier
    // draw. The draw has to compute one, as it does for a new chart.
    loaded.Data().m_bLoaded = true;
    loaded.chart.CreateLegend();
    EXPECT_TRUE(loaded.Draw().canvas.Pixels() == fresh.Draw().canvas.Pixels());
}

TEST(Chart, AThousandRepaintsLeaveGdiAndTheHostsContextAsTheyWere)
{
    for (const DWORD type : {CHART_TYPE_LINE, CHART_TYPE_COLUMN, CHART_TYPE_AREA, CHART_TYPE_PIE})
    {
        DrawnChart drawn(type, {{1, -2, 3}, {4, 5, 6}}, {240, 160});
        drawn.Data().SetDataSignKind(kLabelChoiceValue);
        // Marks the chart area as hit, so that the repaints run with a selected element.
        drawn.chart.m_nHit = CHART_HIT_CHARTAREA;
        drawn.chart.m_pDC = &drawn.canvas.Dc();
        const auto state = StateOf(drawn.canvas.Dc());
        // Taken before the loop, so a single object kept from one draw to the next is enough to
        // fail, not just a leak that grows.
        const int objects = CountGdiObjects();
        for (int paint = 0; paint < 1000; ++paint)
            drawn.chart.Draw();
        EXPECT_EQ(CountGdiObjects(), objects);
        EXPECT_EQ(StateOf(drawn.canvas.Dc()), state);
    }
}

TEST(Chart, AnExceptionInMidPaintLeavesTheHostsContextAsItWas)
{
    DrawnChart drawn(CHART_TYPE_COLUMN, {{1, 2}});
    const auto state = StateOf(drawn.Draw().canvas.Dc());
    // The chart was drawn once and now loses its series records, which makes the next draw throw
    // part of the way through.
    drawn.Data().m_arrSeries.RemoveAll();
    // With the legend off, the exception has to come from another part of the drawing.
    drawn.Data().m_bShowLegend = FALSE;
    try
    {
        drawn.Draw();
        FAIL() << "a series without its record cannot be drawn";
    }
    catch (CInvalidArgException* error)
    {
        // Exceptions of this family are thrown as pointers, and whoever catches one has to release
        // it with Delete.
        error->Delete();
    }
    // The chart must have let go of the host's context although the draw did not reach its normal
    // end.
    EXPECT_EQ(drawn.chart.m_dc.GetSafeHdc(), nullptr);
    EXPECT_EQ(StateOf(drawn.canvas.Dc()), state);
}

TEST(Chart, OddValuesSizesAndTypeWordsAreDrawnOnAUsableScale)
{
    using Limits = std::numeric_limits<double>;
    // The distance from -max to max overflows a double, so the scale cannot come from a plain
    // subtraction. NaN, infinity, the smallest positive number and a series without values join
    // in.
    const DrawnChart::Table odd = {{Limits::max(), -Limits::max(), Limits::quiet_NaN()},
                                   {Limits::max(), Limits::infinity(), Limits::denorm_min()},
                                   {}};
    // Includes type words that are no regular chart type: none of the bits, and all of them at
    // once.
    for (const DWORD type : {DWORD{0}, DWORD{0x10}, ~DWORD{0}, kBar | CHART_TYPE_STACKED, CHART_TYPE_AREA | kPercent})
    {
        for (const CSize size : {CSize(450, 300), CSize(40, 26), CSize(1, 1)})
        {
            DrawnChart drawn(type, odd, size);
            drawn.Data().SetDataSignKind(kLabelChoiceValue);
            const tagAXISPROPERTY& axis = drawn.Draw().Data().m_axisY;
            // A step of zero or less, or one that is not finite, could not lead from one end of
            // the axis to the other.
            EXPECT_TRUE(std::isfinite(axis.dStep) && axis.dStep > 0 && std::isfinite(axis.dPixelsPerUnit));
            EXPECT_GE(axis.nDivisions, 1);
        }
    }
}
