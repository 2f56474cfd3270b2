/*
 * Draws one marker at (10, 10) on a small canvas and reads the pixels back. Each test builds a
 * picture for a marker type and compares its outline and fill colours with expected places, or
 * with the picture of another type. Fill and outline differ in colour, so that either can be
 * searched for alone.
 */
#include "elements/paint/CPointMarker.h"
#include "tests/support/Canvas.h"

#include <gtest/gtest.h>

namespace
{
constexpr COLORREF kFill = RGB(255, 0, 0);
constexpr COLORREF kOutline = RGB(0, 0, 255);

struct MarkerPicture : Canvas
{
    // The Canvas base is built first, so its device context is ready when the marker draws in the
    // body.
    explicit MarkerPicture(int type) : Canvas(40, 40) { CPointMarker(&Dc(), kFill, kOutline, type).Draw(10, 10); }
};

TEST(PointMarker, ShapesAreCentredAndTheirHollowTwinsLackOnlyTheFill)
{
    const struct
    {
        int filled, hollow;
        CRect bounds;
        // The pixel "on" must have the outline's colour and "off" must stay white: the triangle
        // covers its corner at (6, 14) but not (6, 10).
        CPoint on, off;
    } shapes[] = {
        {MARKER_SQUARE, MARKER_HOLLOW_SQUARE, {6, 6, 14, 14}, {6, 6}, {14, 14}},
        {MARKER_TRIANGLE, MARKER_HOLLOW_TRIANGLE, {6, 6, 15, 15}, {6, 14}, {6, 10}},
        {MARKER_DIAMOND, MARKER_HOLLOW_DIAMOND, {6, 6, 15, 15}, {6, 10}, {6, 14}},
        {MARKER_CIRCLE, MARKER_HOLLOW_CIRCLE, {6, 6, 14, 14}, {6, 10}, {6, 6}},
    };
    for (const auto& shape : shapes)
    {
        SCOPED_TRACE(shape.filled);
        const MarkerPicture filled(shape.filled);
        // Right and bottom are exclusive: bounds of 6 to 14 mean the pixels 6 to 13, which leaves
        // (14, 14) white.
        EXPECT_EQ(filled.BoundsOf(kOutline), shape.bounds);
        EXPECT_EQ(filled.Pixel(shape.on), kOutline);
        EXPECT_EQ(filled.Pixel(shape.off), Canvas::kWhite);
        EXPECT_EQ(filled.Pixel(10, 10), kFill);

        const MarkerPicture hollow(shape.hollow);
        EXPECT_EQ(hollow.Count(kOutline), filled.Count(kOutline));
        EXPECT_EQ(hollow.Count(kFill), 0);
    }
}

TEST(PointMarker, LinesStartAtThePointInTheFillColour)
{
    const std::pair<int, CPoint> ends[] = {{MARKER_SHORT_HLINE, {18, 10}},
                                           {MARKER_LONG_HLINE, {26, 10}},
                                           {MARKER_SHORT_VLINE, {10, 18}},
                                           {MARKER_LONG_VLINE, {10, 26}}};
    for (const auto& [type, end] : ends)
    {
        SCOPED_TRACE(type);
        const MarkerPicture picture(type);
        const CRect line = picture.BoundsOf(kFill);
        EXPECT_EQ(line.TopLeft(), CPoint(9, 9));
        EXPECT_NEAR(line.right, end.x, 1);
        EXPECT_NEAR(line.bottom, end.y, 1);
        EXPECT_EQ(picture.Count(kOutline), 0);
    }
}

TEST(PointMarker, UnknownTypesDrawAFilledSquare)
{
    for (const int type : {-1, 12})
        EXPECT_EQ(MarkerPicture(type).Pixels(), MarkerPicture(MARKER_SQUARE).Pixels());
}
} // namespace
