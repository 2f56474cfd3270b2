#include "elements/paint/CChartDC.h"
#include "tests/support/Canvas.h"

#include <gtest/gtest.h>

TEST(ChartDC, HoldsFewObjectsHoweverManyLooksADrawHas)
{
    constexpr int kLooks = 200;
    Canvas canvas(kLooks, 2);
    const int before = CountGdiObjects();
    {
        CChartDC dc;
        const CChartDC::Attachment attachment(dc, canvas.Dc());
        for (int x = 0; x < kLooks; ++x)
        {
            dc.UsePen(Stroke{RGB(x, 0, 0)});
            dc.Line({x, 0}, {x, 2});
        }
        EXPECT_LT(CountGdiObjects() - before, kLooks / 2);
    }
    EXPECT_EQ(CountGdiObjects(), before);
    for (int x = 0; x < kLooks; ++x)
        ASSERT_EQ(canvas.Pixel(x, 0), RGB(x, 0, 0));
}

TEST(ChartDC, DashedLinesOfMillionsOfPixelsAreCutToWhatShows)
{
    constexpr int kFar = 1 << 23;
    constexpr COLORREF kInk = RGB(0, 0, 200);
    const Stroke dashed{kInk, 2, PS_DASH, true};
    Canvas canvas(100, 100);
    CChartDC dc;
    const CChartDC::Attachment attachment(dc, canvas.Dc());

    dc.Outline({-kFar, 90, kFar, kFar}, dashed);
    EXPECT_NEAR(canvas.BoundsOf(kInk).top, 90, 1);

    canvas.Clear();
    dc.Line({-kFar, -kFar}, {kFar, -kFar});
    dc.Line({-kFar, 20 - kFar / 2}, {kFar, 20 + kFar / 2});
    EXPECT_NEAR(canvas.BoundsOf(kInk).top, 20, 5);
    EXPECT_NEAR(canvas.BoundsOf(kInk).bottom, 70, 5);
}
