/*
 * Checks the pie in two ways: first the geometry as plain functions on a square of 200 pixels,
 * then whole charts by their pixels, hit tests and stored slices. A drawn pie keeps its slices in
 * the chart's data between draws, so several tests pull a slice out or change values, draw again
 * and see what survived. Positions of slices and hit tests count from the chart's corner, while
 * canvas pixels are shifted further by the chart's origin.
 */
#include "core/model/Palette.h"
#include "elements/pie/CChart4Series.h"
#include "elements/pie/PieGeometry.h"
#include "tests/support/DrawnChart.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

namespace
{

constexpr CRect kSquare(0, 0, 200, 200);
constexpr CPoint kCentre(100, 100);

PieItems Closed(const CValueArray& values)
{
    return ClosedPie(SharesOf(values), kSquare);
}

/// A drawn pie whose square has a side of 282 pixels, about kMiddle.
class DrawnPie : public DrawnChart
{
public:
    // Counts from the chart's corner: the plot from (79, 9) to (361, 291) has its centre at (220,
    // 150) and a radius of 141.
    static constexpr CPoint kMiddle{220, 150};
    static constexpr CPoint kOrigin{30, 20};

    explicit DrawnPie(const std::vector<double>& values)
        : DrawnChart(CHART_TYPE_PIE, {values}, kDefaultChartSize, kOrigin)
    {
        WithoutTexts().Draw();
    }

    CChart4Series& Series() const { return static_cast<CChart4Series&>(*Frame().GetSeries(0)); }
    PieItems& Slices() const { return Data().m_arrPieItems; }
    COLORREF At(int dx, int dy) const { return canvas.Pixel(kOrigin + kMiddle + CSize(dx, dy)); }
    double Distance(int slice) const { return Length(Slices()[slice].ptCenter - kMiddle); }
    void PullOut(int slice, CSize by) const { Slices()[slice] = Moved(Slices()[slice], by); }

    void Show(const CValueArray& values)
    {
        Data().Values(0) = values;
        Draw();
    }
};

} // namespace

TEST(PieLayout, SlicesRunClockwiseFromTwelve)
{
    const PieItems slices = Closed({1, -1, 2});
    // The shares are 0.25, 0.25 and 0.5, as a negative value counts by its magnitude, so the
    // slices end at three, six and twelve o'clock.
    const CPoint ends[] = {{100, 0}, {200, 100}, {100, 200}, {100, 0}};
    // Each label point lies on the middle angle of its slice at the given radius: at 45 degrees,
    // 100 * 0.707 gives (170, 29).
    const CPoint labels[] = {{170, 29}, {170, 170}, {0, 100}};
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ(slices[i].ptStart, ends[i]);
        EXPECT_EQ(slices[i].ptEnd, ends[i + 1]);
        EXPECT_EQ(SliceLabelPoint(slices[i], kCentre, 100), labels[i]);
    }
    EXPECT_EQ(slices[1].dShare, 0.25);
    EXPECT_EQ(SliceLabelPoint(Closed({1, 2, 1})[1], kCentre, 100), CPoint(100, 200));

    EXPECT_TRUE(SliceContains(slices[0], 100, {199, 99}));
    EXPECT_FALSE(SliceContains(slices[0], 100, {180, 20}));
    // A point on the border shared by two slices belongs to neither.
    EXPECT_FALSE(SliceContains(slices[0], 100, {150, 100}) || SliceContains(slices[1], 100, {150, 100}));
}

TEST(PieLayout, ATinySliceKeepsItsShareAndHasItsEndsParted)
{
    // A share of 1/1001 covers about 0.6 pixels of the arc, so rounding could put both ends on one
    // pixel; they must differ all the same.
    const tagPieItem tiny = Closed({1000, 1})[1];
    EXPECT_DOUBLE_EQ(tiny.dShare, 1.0 / 1001);
    EXPECT_EQ(tiny.ptEnd - tiny.ptStart, CSize(1, -1));
    // Adding the two magnitudes would overflow to infinity, yet each gets half; NaN gets nothing.
    EXPECT_EQ(SharesOf({DBL_MAX, NAN, -DBL_MAX}), (std::vector{0.5, 0.0, 0.5}));
}

TEST(PieLayout, ExplodingKeepsTheOverallSize)
{
    PieItems slices = Closed({1, 1, 2});
    ExplodePie(slices, kCentre, 30, 30);
    // The radius shrinks from 100 to 70 to make room for 30 pixels of offset; along 45 degrees
    // that is 21 pixels each way.
    EXPECT_EQ(slices[0].ptCenter, CPoint(121, 79));
    EXPECT_EQ(slices[0].ptStart, CPoint(121, 9));
    EXPECT_EQ(slices[2].ptCenter, CPoint(70, 100));
    EXPECT_TRUE(FillsSquare(slices, kSquare));
}

TEST(PieLayout, ASliceIsHeldInsideTheChartAlongItsDirection)
{
    const CRect chart(0, 0, 450, 300);
    EXPECT_EQ(KeepInPlot(CRect(-4, 50, 196, 250), chart, {-100, 0}, {-60, 0}), CSize(-10, 0));
    // Both components shrink by the same factor, here to a third, so the slice keeps its
    // direction.
    EXPECT_EQ(KeepInPlot(CRect(200, -4, 400, 196), chart, {90, -30}, {90, -30}), CSize(30, -10));
    EXPECT_EQ(KeepInPlot(CRect(264, -4, 464, 196), chart, {50, -50}, {50, -50}), CSize(20, -20));
    EXPECT_EQ(KeepInPlot(CRect(100, 0, 300, 200), chart, {90, -3}, {0, 0}), CSize()); // a closed pie stays closed
}

TEST(PieDrawing, FillsTheLargestSquareWithoutAPlotBox)
{
    DrawnPie pie({1, 1, 2});
    EXPECT_EQ(pie.Frame().GetPlotRect(PlotRect::Plot), CRect(79, 9, 361, 291));
    EXPECT_EQ(pie.At(60, -60), AutomaticColor(0));
    EXPECT_EQ(pie.At(60, 60), AutomaticColor(1));
    EXPECT_EQ(pie.At(-135, 0), AutomaticColor(2));
    EXPECT_EQ(pie.At(0, -60), kBlack);
    EXPECT_EQ(pie.At(-135, -135), kWhite);
    EXPECT_EQ(pie.Series().GetTipText(DrawnPie::kMiddle + CSize(60, 60)), L" Series1 Point2  Value: 1 (25%) ");
}

TEST(PieDrawing, NoSmallSliceEverCoversThePie)
{
    // Some are below the minimum share, the others narrower than a pixel of this small pie.
    for (const double small : {0.0, 0.1, 0.25})
    {
        // GDI's Pie draws the whole ellipse when both ends coincide, so a tiny slice could paint
        // over the large ones, at indexes 0, 3, 5 and 7.
        DrawnChart pie(CHART_TYPE_PIE, {{24.9, small, small, 25, small, 25, small, 25, small, small}}, {90, 60});
        pie.WithoutTexts().Draw();
        for (const int large : {0, 3, 5, 7})
            EXPECT_GT(pie.canvas.Count(AutomaticColor(large)), 400) << small;
    }
}

TEST(PieDrawing, AWholeCircleIsFilledAndHit)
{
    for (const std::vector<double>& values : {std::vector{7.0}, std::vector{1000.0, 1.0}})
    {
        const DrawnPie pie(values);
        EXPECT_EQ(pie.At(-60, 60), AutomaticColor(0));
        EXPECT_EQ(pie.Series().PointAtPos(DrawnPie::kMiddle + CSize(-60, 60)), 0);
    }
}

TEST(PieDrawing, FollowsItsValuesHoweverTheyChange)
{
    // Without a sum there are no shares: the line to twelve o'clock is still drawn, but the area
    // beside it stays white and cannot be hit.
    DrawnPie pie({0, 0});
    pie.Data().SetDataSignKind(kLabelChoicePercent);
    EXPECT_EQ(pie.At(0, -60), kBlack);
    EXPECT_EQ(pie.At(60, -60), kWhite);
    EXPECT_FALSE(pie.Series().HitTest(DrawnPie::kMiddle + CSize(0, -60)));

    pie.Show({1, 3});
    EXPECT_EQ(pie.At(60, 60), AutomaticColor(1));

    pie.PullOut(1, {-3, 4});
    pie.Show({3, 1});
    EXPECT_EQ(pie.At(60, 60), AutomaticColor(0));
    // The offset (-3, 4) has a length of 5, which is kept while the direction follows the new
    // middle angle of 315 degrees: 5 * 0.707 gives 3 after truncation.
    EXPECT_EQ(pie.Slices()[1].ptCenter, DrawnPie::kMiddle + CSize(-3, -3));

    pie.Show({1, NAN, 1, 2});
    EXPECT_EQ(pie.At(60, 60), AutomaticColor(2));
    pie.Show({1});
    EXPECT_EQ(pie.At(-60, -60), AutomaticColor(0));
    pie.Show({});
    EXPECT_EQ(pie.At(-60, -60), kWhite);
}

TEST(PieDrawing, AnUnchangedPieStaysAsItIs)
{
    DrawnPie pie({3, 0.001, 5, 8});
    pie.PullOut(2, {3, 4});
    pie.Data().SetDataSignKind(kLabelChoiceValue);
    pie.Show({3, 0.001, 6, 8});
    const std::vector<COLORREF> picture = pie.canvas.Pixels();
    EXPECT_TRUE(pie.Draw().Draw().canvas.Pixels() == picture);
    EXPECT_FALSE(pie.chart.m_requests.reload);
}

TEST(PieDrawing, NewCellsKeepOnlyTheCommonExplosion)
{
    DrawnPie pie({1, 1, 2});
    pie.Series().Explode(2, 500);
    EXPECT_NEAR(GetRadius(pie.Slices()), 71, 1); // no more than half the radius at once
    // This slice is now some 20 pixels further out than the rest, which the new range must not
    // take over.
    pie.PullOut(2, {-20, 0});
    pie.Data().SetSeriesRange(0, L"A1:D1");
    pie.Show({1, 1, 1, 1});
    for (int slice = 0; slice < 4; ++slice)
        EXPECT_NEAR(pie.Distance(slice), 69, 2);
}

TEST(PieDrawing, RecoversFromATinySizeAndFromATimeAsAnotherType)
{
    const auto resize = [](DrawnPie& pie, CSize size) {
        pie.chart.m_pTracker->m_rect = CRect(DrawnPie::kOrigin, size);
        pie.Draw();
    };
    DrawnPie shrunk({1, 2, 4});
    resize(shrunk, {40, 26});
    resize(shrunk, kDefaultChartSize);
    EXPECT_NEAR(GetSweepAngle(shrunk.Slices()[0]), kFullTurn / 7, 0.01);

    DrawnPie retyped({1, 2, 4});
    retyped.chart.SetChartType(CHART_TYPE_COLUMN);
    resize(retyped, {300, 200});
    retyped.chart.SetChartType(CHART_TYPE_PIE);
    const CRect square = retyped.Draw().Frame().GetPlotRect(PlotRect::Plot);
    EXPECT_EQ(retyped.Slices()[1].ptCenter, square.CenterPoint());
    EXPECT_EQ(GetRadius(retyped.Slices()), square.Width() / 2);
}

TEST(PieDrawing, ASliceTooLargeForGdiIsLeftOut)
{
    const auto isDrawn = [](int radius) {
        Canvas canvas(200, 200, DrawnChart::kPaper);
        DrawSlice(canvas.Dc(), {kCentre, kCentre + CSize(0, -radius), kCentre + CSize(radius, 0), 0.25}, radius);
        return canvas.Pixel(150, 50) != DrawnChart::kPaper;
    };
    EXPECT_TRUE(isDrawn(kLargestDrawnRadius));
    EXPECT_FALSE(isDrawn(1 << 22));
}

TEST(PieDrawing, LabelsLieOutsideTheArcAndMovedOnesGetALine)
{
    DrawnChart pie(CHART_TYPE_PIE, {{1, 1}});
    pie.Data().SetDataSignKind(kLabelChoicePercent);
    pie.WithoutTexts().Draw();
    tagPOINTPROPERTY& left = pie.Data().m_arrSeries[0].points[1];
    EXPECT_STREQ(left.label.szText, L"50%");
    // The second half lies on the left; its label is centred 20 pixels beyond the radius of 141.
    EXPECT_EQ(left.label.rect.CenterPoint(), DrawnPie::kMiddle - CSize(141 + 20, 0));

    // The label's centre moves out to 191 pixels, so 150 falls on the line between the arc and the
    // label.
    left.ptLabelOffset = CPoint(-30, 0);
    left.bLabelMoved = TRUE;
    EXPECT_EQ(pie.Draw().canvas.Pixel(DrawnPie::kMiddle - CSize(150, 0)), kBlack);
    // At 71 pixels the label is inside the slice and gets no line.
    left.ptLabelOffset = CPoint(90, 0);
    EXPECT_EQ(pie.Draw().canvas.Pixel(DrawnPie::kMiddle - CSize(130, 0)), AutomaticColor(1));
}
