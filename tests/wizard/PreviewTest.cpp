// CTest runs this file also under a system language whose sheets measure their pages in a larger font than theirs.
#include "tests/wizard/SheetFixture.h"

#include <algorithm>

namespace
{

constexpr COLORREF kTeal = RGB(0, 110, 110);
constexpr COLORREF kBlack = RGB(0, 0, 0);
/// The sunken frame round a preview.
constexpr int kFrameWidth = 2;

/// A chart whose area is teal inside a black border, so that a page's picture shows where its preview lies.
class Preview : public SheetFixture
{
protected:
    Preview()
    {
        host.AddChart();
        Data().m_patChartArea.nFillMode = MODE_CUSTOM;
        Data().m_patChartArea.crFill = kTeal;
        Data().m_patChartArea.nLineMode = MODE_AUTOMATIC;
    }

    /// Looks at the current page of the open sheet. Its preview lies as far in from the page's right edge as its
    /// controls lie from the left edge, and, unless it stands above a description, as far from the bottom as from the
    /// top.
    static void ExpectWholePreview(bool reachesBottom, const std::string& page)
    {
        SCOPED_TRACE(page);
        const HWND window = PropSheet_GetCurrentPageHwnd(Sheet().Window());
        const Canvas picture = Canvas::Photograph(window);
        const CRect chart = picture.BoundsOf(kTeal);
        ASSERT_FALSE(chart.IsRectEmpty());

        // Its border shows on every side, so nothing of the chart is cut off.
        EXPECT_EQ(picture.Count(kBlack, CRect(chart.right, chart.top, chart.right + 1, chart.bottom)), chart.Height());
        EXPECT_EQ(picture.Count(kBlack, CRect(chart.left, chart.bottom, chart.right, chart.bottom + 1)), chart.Width());

        int controlsLeft = picture.Bounds().right;
        for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
            controlsLeft = std::min<int>(controlsLeft, CWnd::Lookup(child)->GetRectInParent().left);
        const CRect outside = chart + CRect(1 + kFrameWidth, 1 + kFrameWidth, 1 + kFrameWidth, 1 + kFrameWidth);
        EXPECT_NEAR(picture.Bounds().right - outside.right, controlsLeft, 2);
        if (reachesBottom)
        {
            EXPECT_NEAR(picture.Bounds().bottom - outside.bottom, outside.top, 2);
        }
    }
};

TEST_F(Preview, ShowsTheWholeChartAndFillsItsPlaceOnEveryPage)
{
    RunModal(ID_CHART_OPTIONS, [](DialogDriver& sheet) {
        for (int tab = 0; tab < std::ssize(sheet.TabCaptions()); ++tab)
        {
            sheet.SelectTab(tab);
            ExpectWholePreview(true, "options " + std::to_string(tab));
        }
    });
    RunModal(ID_CHART_TYPE, [](DialogDriver&) { HoldSample([] { ExpectWholePreview(false, "sample"); }); });

    const DialogDriver sources = OpenSourceData();
    for (const int tab : {kDataAreaTab, kSeriesTab})
    {
        sources.SelectTab(tab);
        ExpectWholePreview(true, "sources " + std::to_string(tab));
    }
    sources.Click(IDCANCEL);
}

} // namespace
