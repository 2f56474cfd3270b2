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
