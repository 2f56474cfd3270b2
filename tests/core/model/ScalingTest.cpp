/*
 * Checks how CChartData takes its fonts, rectangles, offsets and pie slices to a new chart size.
 * Font heights start from a base height and the reference size m_sizeRef, while rectangles and
 * offsets are multiplied by the ratio of the new size to the previous m_rcChart.
 * UpdateBaseFontHeights goes the other way and derives base heights from the present fonts. The
 * fixture starts with both sizes at 450 by 300, so the two ratios agree until a test changes one
 * of them.
 */
#include "core/model/Numeric.h"
#include "tests/core/model/ModelFixture.h"

namespace
{
class Scaling : public ModelFixture
{
protected:
    Scaling()
    {
        data.m_rcChart = CRect(0, 0, 450, 300);
        data.m_sizeRef = CSize(450, 300);
        data.m_title.lf.lfHeight = -15;
        Add({1});
    }

    tagPOINTPROPERTY& Point() { return data.m_arrSeries[0].points[0]; }
};
} // namespace

TEST_F(Scaling, FontsFollowTheSmallerFactorFromTheReferenceSize)
{
    data.ScaleToRect(CRect(0, 0, 900, 300), false);
    EXPECT_EQ(data.m_lfChart.lfHeight, 15);

    // Both factors are 2 against the reference, so 15 becomes 30. Against the previous 900 by 300
    // the smaller factor would be 1.
    data.ScaleToRect(CRect(0, 0, 900, 600), false);
    // The sign is kept: -15 * 2 is -30, for which Round gives -29.
    EXPECT_EQ(data.m_title.lf.lfHeight, -29);
    for (const LOGFONTW& font : {data.m_lfChart, data.m_lfLegend, data.m_axisX.lf, data.m_axisY.unitTitle.lf,
                                 data.m_arrSeries[0].font.lf, Point().font.lf, Point().label.lf})
        EXPECT_EQ(font.lfHeight, 30);
}

TEST_F(Scaling, RectanglesAndOffsetsFollowFromThePreviousSize)
{
    data.m_sizeRef = CSize(100, 100);
    data.m_rcPlot = data.m_axisY.unitTitle.rect = CRect(11, 20, 112, 120);
    Point().ptLabelOffset = CPoint(7, 3);
    data.m_axisX.ptTitleOffset = data.m_axisY.ptUnitOffset = CPoint(-7, 5);
    data.ScaleToRect(CRect(0, 0, 225, 600), false);

    // The factors are 0.5 across and 2 down. The left edge 11 becomes 5 and the width 101 becomes
    // 50, so the right edge is 5 + 50 = 55 and not half of 112.
    EXPECT_EQ(data.m_rcPlot, CRect(5, 40, 55, 240));
    EXPECT_EQ(data.m_axisY.unitTitle.rect, data.m_rcPlot);
    EXPECT_EQ(Point().ptLabelOffset, CPoint(3, 6));
    // The title of the X axis moves only across, and the unit of the Y axis only down.
    EXPECT_EQ(data.m_axisX.ptTitleOffset, CPoint(-3, 5));
    EXPECT_EQ(data.m_axisY.ptUnitOffset, CPoint(-7, 10));
    EXPECT_EQ(data.m_rcChart, CRect(0, 0, 225, 600));
}

TEST_F(Scaling, BaseHeightsAreTheHeightsAtTheReferenceSize)
{
    data.m_rcChart = CRect(0, 0, 225, 300);
    data.m_arrSeries[0].font.lf.lfHeight = 40;
    data.m_bValueAxis = FALSE;
    data.UpdateBaseFontHeights();

    EXPECT_EQ(data.GetMinScale(), 0.5);
    EXPECT_EQ(data.m_nChartBaseHeight, 30);
    EXPECT_EQ(data.m_arrSeries[0].nBaseHeight, 30) << "a series follows the legend's font";
    // Without a value axis its base height stays; 15 / 0.5 would be 30.
    EXPECT_EQ(data.m_axisY.nBaseHeight, 15);
}

TEST_F(Scaling, SlicesKeepTheirPlaceInThePie)
{
    data.m_rcPie = CRect(100, 50, 300, 250);
    data.m_arrPieItems = {{CPoint(213, 137), CPoint(213, 37), CPoint(313, 137), 0.25}};
    data.ScaleToRect(CRect(0, 0, 225, 300), true);

    EXPECT_EQ(data.m_rcPie, CRect(50, 50, 150, 250));
    // The slice's centre lies (13, -13) from the pie's middle (200, 150). The smaller factor 0.5
    // makes that (6, -6) from the new middle (100, 150), and the radius of 100 becomes 50.
    EXPECT_EQ(data.m_arrPieItems[0].ptCenter, CPoint(106, 144));
    EXPECT_EQ(data.m_arrPieItems[0].ptStart, CPoint(106, 94));
    EXPECT_EQ(data.m_arrPieItems[0].ptEnd, CPoint(156, 144));
}

TEST_F(Scaling, DegenerateSizesGiveBoundedResults)
{
    data.m_rcChart = CRect();
    data.m_sizeRef = CSize(0, 0);
    data.m_rcPlot = CRect(1, 2, 30, 40);
    data.m_arrPieItems.SetSize(1);
    data.ScaleToRect(CRect(0, 0, 1, 1), true);
    // A previous size of 0 gives no ratio, so the rectangle stays.
    EXPECT_EQ(data.m_rcPlot, CRect(1, 2, 30, 40));
    EXPECT_EQ(data.m_lfChart.lfHeight, 15);

    data.m_sizeRef = CSize(1, 1);
    data.ScaleToRect(CRect(0, 0, kCoordinateLimit, kCoordinateLimit), true);
    EXPECT_EQ(data.m_rcPlot.bottom, kCoordinateLimit);
    EXPECT_EQ(data.m_lfChart.lfHeight, kFontHeightLimit);
}

TEST_F(Scaling, FontsKeepTheirHeightsWithoutAReferenceSize)
{
    data.m_sizeRef = CSize(0, 0); // as in a chart that was made without a window
    data.UpdateBaseFontHeights();
    data.ScaleToRect(CRect(0, 0, 900, 600), false);
    EXPECT_EQ(data.m_lfChart.lfHeight, 15);
    EXPECT_EQ(Point().label.lf.lfHeight, 15);
}

TEST_F(Scaling, DataWithoutSeriesKeepsItsSize)
{
    data.RemoveAllSeries();
    data.ScaleToRect(CRect(0, 0, 900, 600), false);
    EXPECT_EQ(data.m_rcChart, CRect(0, 0, 450, 300));
}

// A preview is a fraction of the chart's size. Latin letters can be read at that size, Chinese characters cannot.
TEST_F(Scaling, ChineseTextsOfASmallPictureAreRaisedToALegibleHeight)
{
    constexpr int kLeast = 14;
    const CChartData pristine = data;
    for (const BYTE charSet : {BYTE{GB2312_CHARSET}, BYTE{CHINESEBIG5_CHARSET}, BYTE{DEFAULT_CHARSET}})
    {
        SCOPED_TRACE(static_cast<int>(charSet));
        // ScaleToRect also changes m_rcChart, so each character set starts from the untouched
        // copy.
        data = pristine;
        for (LOGFONTW* font : {&data.m_title.lf, &data.m_axisX.title.lf, &data.m_axisY.lf, &Point().label.lf})
            font->lfCharSet = charSet;
        data.m_axisX.title.nBaseHeight = 40; // still large enough at that size

        // The factor is 0.4: a base height of 15 gives 6, below kLeast, and the 40 gives 16.
        data.ScaleToRect(CRect(0, 0, 180, 120), false);
        const CChartData scaled = data;
        data.KeepChineseLegible(kLeast);
        if (charSet == DEFAULT_CHARSET)
        {
            EXPECT_EQ(data.m_title.lf.lfHeight, scaled.m_title.lf.lfHeight);
            EXPECT_EQ(data.m_axisY.lf.lfHeight, scaled.m_axisY.lf.lfHeight);
            continue;
        }
        EXPECT_EQ(data.m_title.lf.lfHeight, -kLeast) << "the sign says what is measured";
        EXPECT_EQ(data.m_axisY.lf.lfHeight, kLeast);
        EXPECT_EQ(Point().label.lf.lfHeight, kLeast);
        EXPECT_EQ(data.m_axisX.title.lf.lfHeight, 16);
        EXPECT_EQ(data.m_lfChart.lfHeight, scaled.m_lfChart.lfHeight) << "a text in no Chinese font";
    }
}
