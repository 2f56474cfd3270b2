#include "elements/series/CDragToolTip.h"

#include "classlib/gdi/CClientDC.h"
#include "elements/frame/CChartFrame.h"
#include "tests/interaction/TextsOnScreen.h"

namespace
{

class DragToolTip : public TextsOnScreen
{
protected:
    static constexpr CRect kPlace{100, 100, 140, 120};

    void Open(CDragToolTip& tip)
    {
        ASSERT_TRUE(tip.Create(WS_POPUP | WS_VISIBLE, kPlace, Chart().m_pFrame->GetSeries(0)));
    }

    int WidthFor(double minimum, double maximum)
    {
        Data().m_axisY.dMin = minimum;
        Data().m_axisY.dMax = maximum;
        CDragToolTip tip;
        Open(tip);
        return tip.GetWindowRect().Width();
    }
};

TEST_F(DragToolTip, ShowsItsLatestTextAndLeavesTheHostInCharge)
{
    CDragToolTip tip;
    tip.ShowText(L"too early");
    SetCapture(host.ChartWindow());
    Open(tip);
    EXPECT_EQ(tip.GetWindowRect().TopLeft(), kPlace.TopLeft());
    EXPECT_EQ(GetFocus(), host.ChartWindow());
    EXPECT_EQ(GetCapture(), host.ChartWindow());
    ReleaseCapture();

    const CRect client = tip.GetClientRect();
    const auto backgroundWith = [&](LPCWSTR text) {
        tip.ShowText(text);
        InputDriver::Settle();
        const CClientDC shown(&tip);
        Canvas picture(client.Width(), client.Height());
        picture.Dc().BitBlt(0, 0, client.Width(), client.Height(), &shown, 0, 0, SRCCOPY);
        return picture.Count(GetSysColor(COLOR_INFOBK));
    };
    EXPECT_LT(backgroundWith(L"12.50"), client.Width() * client.Height());
    EXPECT_EQ(backgroundWith(L""), client.Width() * client.Height());
}

TEST_F(DragToolTip, IsAsWideAsTheAxisLargestMagnitude)
{
    EXPECT_EQ(WidthFor(-2.5e12, 100), WidthFor(0, 2.5e12));
    EXPECT_GT(WidthFor(-2.5e12, 100), WidthFor(0, 100));
}

} // namespace
