// What a loaded chart hands to GDI is bounded by what it can show, however far its record reaches.

#include "classlib/base/CMemFile.h"
#include "tests/support/GdiRecording.h"
#include "tests/support/RecordBuilder.h"
#include "tests/support/TestHost.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
/// Far beyond this, GDI spends seconds on a polygon.
constexpr int kReach = 1 << 15;

/// Loads one chart and records its first draw, the one that keeps the stored scale.
GdiRecording::Calls FirstDraw(const RecordBuilder& chart)
{
    TestHost host;
    CMemFile file(RecordBuilder::Sheet({chart.Build()}));
    EXPECT_TRUE(Load(&file, host.sheet, host.doc, FALSE, 7, 4));
    host.BindCharts();
    GdiRecording recording;
    DrawAllChart(&recording.Dc(), host.sheet, host.doc);
    return recording.Finish();
}

std::wstring Chinese(int length)
{
    std::wstring text;
    for (int index = 0; index < length; ++index)
        text += static_cast<wchar_t>(L'一' + 7 * index);
    return text;
}
} // namespace

TEST(DrawingCost, AreasFarBeyondTheirStoredScaleAreCutToWhatShows)
{
    for (const DWORD type : {CHART_TYPE_AREA, CHART_TYPE_AREA | CHART_TYPE_STACKED,
                             CHART_TYPE_AREA | CHART_TYPE_HORIZONTAL | CHART_TYPE_STACKED})
    {
        RecordBuilder chart; // Its stored value axis runs from -2 to 6.
        chart.type = type;
        chart.series = {{L"North", {1e6, 5e5, 1e300}}, {L"South", {2e6, 1, 3e6}}};
        const GdiRecording::Calls calls = FirstDraw(chart);
        ASSERT_FALSE(calls.polygons.empty()) << type;
        for (const DrawnPolygon& polygon : calls.polygons)
        {
            for (const CPoint corner : polygon.corners)
                ASSERT_TRUE(CRect(-kReach, -kReach, kReach, kReach).PtInRect(corner))
                    << type << ": " << corner.x << ", " << corner.y;
        }
    }
}

TEST(DrawingCost, TextsInTheHighestFontHandOverOnlyWhatShows)
{
    RecordBuilder chart;
    chart.fontHeight = 2048;
    chart.title = Chinese(249);
    chart.categories = {Chinese(300), Chinese(300)};
    chart.series = {{Chinese(200), {1, 2}}, {Chinese(200), {3, 4}}};
    const GdiRecording::Calls calls = FirstDraw(chart);
    ASSERT_FALSE(calls.texts.empty());
    constexpr std::size_t kChartWidth = 450; // as the record says
    // A glyph is as wide as it is high, and the page is a screen. The legend shrinks its names to a legible height,
    // and the category labels theirs to the room that the plot leaves them, at which more of them show, but no more
    // than their chart is wide. In a smaller font a character that the face lacks may be a box a third as wide.
    for (const DrawnText& drawn : calls.texts)
    {
        const auto height = static_cast<std::size_t>(std::abs(drawn.font.lfHeight));
        EXPECT_LE(drawn.text.size(), height == 2048 ? 4U : 4U + 3 * kChartWidth / height) << drawn.text.size();
    }
}
