/*
 * Checks that the chart's drawing context paints the same pixels as plain GDI while it leaves out
 * what cannot be seen, and that it holds few GDI objects. Most tests hand two functions to
 * SideBySide, one for the chart's context and one for a bare device context, and compare the two
 * canvases pixel by pixel. The shapes reach far out of the canvas, cross themselves or repeat
 * points, because cutting is most likely to change the picture there. The plain side selects its
 * own pens, brushes and fonts, so it does not depend on the context under test.
 */
#include "classlib/gdi/CSelectGuard.h"
#include "elements/paint/CChartDC.h"
#include "tests/support/Canvas.h"

#include <gtest/gtest.h>

TEST(ChartDC, HoldsFewObjectsHoweverManyLooksADrawHas)
{
    // A look is a pen colour here: 200 different reds, one for each column of the canvas.
    constexpr int kLooks = 200;
    Canvas canvas(kLooks, 2);
    const int before = CountGdiObjects();
    {
        CChartDC dc;
        // Declared after the context, so it goes first at the end of the block; the count taken
        // behind the block then covers both.
        const CChartDC::Attachment attachment(dc, canvas.Dc(), canvas.Bounds());
        for (int x = 0; x < kLooks; ++x)
        {
            dc.UsePen(Stroke{RGB(x, 0, 0)});
            dc.Line({x, 0}, {x, 2});
        }
        // Keeping a pen for each look would add about 200 objects; fewer than 100 may be alive
        // even after the last line.
        EXPECT_LT(CountGdiObjects() - before, kLooks / 2);
    }
    EXPECT_EQ(CountGdiObjects(), before);
    // A pen reused for the wrong look would show here, since no two columns have the same red.
    for (int x = 0; x < kLooks; ++x)
        ASSERT_EQ(canvas.Pixel(x, 0), RGB(x, 0, 0));
}

TEST(ChartDC, DashedLinesOfMillionsOfPixelsAreCutToWhatShows)
{
    // About 8.4 million pixels, so a dashed line between two such points would have over a million
    // dashes if it were not cut.
    constexpr int kFar = 1 << 23;
    constexpr COLORREF kInk = RGB(0, 0, 200);
    const Stroke dashed{kInk, 2, PS_DASH, true};
    Canvas canvas(100, 100);
    CChartDC dc;
    const CChartDC::Attachment attachment(dc, canvas.Dc(), canvas.Bounds());

    // The left, right and bottom sides are far outside, which leaves the top side at 90. The pen
    // is two pixels wide, hence the tolerance of one.
    dc.Outline({-kFar, 90, kFar, kFar}, dashed);
    EXPECT_NEAR(canvas.BoundsOf(kInk).top, 90, 1);

    canvas.Clear();
    // Lies far above the canvas and must leave no ink. No pen is chosen after Outline, so both
    // lines rely on the dashed one that it left in use.
    dc.Line({-kFar, -kFar}, {kFar, -kFar});
    // Rises by one for every two pixels across and passes through (0, 20), so it leaves the canvas
    // at (100, 70). A gap between dashes may fall on either border, hence the tolerance of five.
    dc.Line({-kFar, 20 - kFar / 2}, {kFar, 20 + kFar / 2});
    EXPECT_NEAR(canvas.BoundsOf(kInk).top, 20, 5);
    EXPECT_NEAR(canvas.BoundsOf(kInk).bottom, 70, 5);
}

namespace
{
/// Draws the same on two canvases, once through a chart's context and once straight through GDI.
class SideBySide
{
public:
    static constexpr CSize kSize{200, 150};

    // Both canvases are cleared first, so one object can serve many comparisons without ink left
    // over from the last.
    template <class Cut, class Plain>
    void Draw(Cut cut, Plain plain)
    {
        for (Canvas* canvas : {&m_cut, &m_plain})
            canvas->Clear();
        {
            // The inner block ends the attachment and the context before the plain side starts, so
            // that anything painted late is on the canvas by the time of a comparison.
            CChartDC dc;
            const CChartDC::Attachment attachment(dc, m_cut.Dc(), m_cut.Bounds());
            cut(dc);
        }
        plain(m_plain.Dc());
    }

    bool Same() const { return m_cut.Pixels() == m_plain.Pixels(); }
    // Counts the pixels that are not white on the canvas of the chart's context. Two blank
    // pictures are the same too, so a test that expects ink has to ask for this as well.
    int Inked() const { return m_cut.Bounds().Width() * m_cut.Bounds().Height() - m_cut.Count(Canvas::kWhite); }

private:
    Canvas m_cut{kSize.cx, kSize.cy};
    Canvas m_plain{kSize.cx, kSize.cy};
};
} // namespace

TEST(ChartDC, PolygonsThatReachFarShowTheSameOnceCut)
{
    constexpr int kFar = 1 << 20;
    const std::vector<std::vector<CPoint>> shapes = {
        {{20, 140}, {60, -kFar}, {100, -kFar}, {140, 130}},              // an area beyond its scale
        {{10, 10}, {190, 20}, {kFar, kFar / 3}},                         // a slant out of sight
        {{-kFar, 50}, {kFar, 120}, {kFar, 50}, {-kFar, 120}},            // crossing itself
        {{30, 100}, {kFar, 100}, {kFar, kFar}, {30, kFar}},              // a corner in sight
        {{-kFar, -kFar}, {-kFar + 10, -kFar}, {-kFar + 10, -kFar + 10}}, // wholly out of sight
    };
    SideBySide pictures;
    // The two modes decide differently which parts are inside when an outline winds round them
    // more than once, and corners added by cutting must not disturb either.
    for (const int fillMode : {ALTERNATE, WINDING})
    {
        for (const std::vector<CPoint>& shape : shapes)
        {
            // Serves both sides, so brush, pen and fill mode cannot differ. The black pen matters:
            // an edge that cutting lays along the canvas' border would show up as a line.
            const auto setUp = [&](CDC& dc) {
                ::SetPolyFillMode(dc.GetSafeHdc(), fillMode);
                dc.SelectStockObject(GRAY_BRUSH);
                dc.SelectStockObject(BLACK_PEN);
            };
            pictures.Draw(
                [&](CChartDC& dc) {
                    setUp(dc);
                    dc.Polygon(shape);
                },
                [&](CDC& dc) {
                    setUp(dc);
                    dc.Polygon(shape.data(), static_cast<int>(shape.size()));
                });
            EXPECT_TRUE(pictures.Same()) << fillMode << ", corner " << shape[1].x << ", " << shape[1].y;
        }
    }
}

TEST(ChartDC, LinesOfOnePixelPaintWhatAGeometricPenPaintsLineByLine)
{
    // Slanted, level and upright lines, and points repeated, as a series makes them.
    const std::vector<CPoint> paths[] = {{{10, 10}, {60, 40}, {90, 40}, {90, 90}, {150, 20}},
                                         {{20, 100}, {40, 30}, {40, 30}, {70, 70}},
                                         {{30, 30}, {120, 130}, {120, 130}},
                                         {{5, 140}, {195, 140}},
                                         {{50, 5}, {50, 145}, {51, 145}},
                                         {{100, 75}, {100, 75}}};
    const Stroke pen{RGB(0, 0, 200), 1, PS_SOLID, true};
    SideBySide pictures;
    for (const std::vector<CPoint>& path : paths)
    {
        // The path is drawn in one call and then line by line. Both must match the plain side,
        // which always goes line by line, so joints and repeated points may not look different in
        // one go.
        for (const bool together : {true, false})
        {
            pictures.Draw(
                [&](CChartDC& dc) {
                    dc.UsePen(pen);
                    if (together)
                        dc.Lines(path);
                    // Starts at 1 because a line needs the point before it; the loop does not run
                    // when the path was drawn together.
                    for (std::size_t end = 1; !together && end < path.size(); ++end)
                        dc.Line(path[end - 1], path[end]);
                },
                [&](CDC& dc) {
                    // A geometric pen takes its colour from a brush description, not from a plain
                    // colour.
                    const LOGBRUSH ink{BS_SOLID, pen.color, 0};
                    CPen geometric;
                    geometric.CreatePen(PS_GEOMETRIC | PS_SOLID, 1, &ink);
                    // Declared after the pen, so it deselects the pen before the pen is deleted;
                    // GDI does not delete a pen that is still selected.
                    const CSelectGuard selected(dc, geometric);
                    for (std::size_t end = 1; end < path.size(); ++end)
                    {
                        dc.MoveTo(path[end - 1]);
                        dc.LineTo(path[end]);
                    }
                });
            EXPECT_TRUE(pictures.Same()) << path[1].x << ", " << path[1].y << (together ? " together" : "");
        }
    }
}

TEST(ChartDC, APenThatCoversAllThatShowsPaintsWhatItWouldStroke)
{
    // Wider than the canvas, over the canvas or beside it, and narrower than its diagonal.
    const Stroke pens[] = {{RGB(0, 120, 0), 600, PS_SOLID, true},
                           {RGB(0, 120, 0), 260, PS_SOLID, true},
                           {RGB(0, 120, 0), 600, PS_DASH, true}};
    // A pen reaches half its width to either side. The canvas' diagonal is 250 pixels, so 300
    // covers it from any point inside, but 130 does not: from (100, 40) the corner (0, 150) is
    // about 149 away. From (-150, 75) a reach of 300 ends at x = 150 and leaves the right part
    // free, and a reach of 130 does not get to the canvas at all.
    const std::vector<CPoint> shapes[] = {{{20, 20}, {180, 130}},
                                          {{100, 40}, {100, 40}},
                                          {{-200, 75}, {-150, 75}},
                                          {{30, 30}, {170, 30}, {170, 120}, {30, 120}}};
    SideBySide pictures;
    for (const Stroke& pen : pens)
    {
        for (const std::vector<CPoint>& shape : shapes)
        {
            const bool closed = shape.size() > 2;
            // The third corner lies opposite the first. With two points the remainder turns the
            // index into 0, which keeps it valid for a box that is then not used.
            const CRect box(shape[0], shape[2 % shape.size()]);
            // Kind 0 is a line or a filled polygon, kind 1 the outline of a box, which needs a
            // closed shape.
            for (const int kind : {0, 1})
            {
                if (kind == 1 && !closed)
                    continue;
                pictures.Draw(
                    [&](CChartDC& dc) {
                        dc.UsePen(pen);
                        // Also set for an outline, which must ignore it: the plain side draws its
                        // rectangle with an empty brush.
                        dc.UseBrush(RGB(200, 0, 0));
                        if (!closed)
                            dc.Line(shape[0], shape[1]);
                        else if (kind == 0)
                            dc.Polygon(shape);
                        else
                            dc.Outline(box, pen);
                    },
                    [&](CDC& dc) {
                        const LOGBRUSH ink{BS_SOLID, pen.color, 0};
                        CPen geometric;
                        geometric.CreatePen(PS_GEOMETRIC | pen.style, pen.width, &ink);
                        CBrush brush;
                        if (kind == 1)
                            brush.CreateStockObject(NULL_BRUSH);
                        else
                            brush.CreateSolidBrush(RGB(200, 0, 0));
                        const CSelectGuard selectedPen(dc, geometric);
                        const CSelectGuard selectedBrush(dc, brush);
                        if (!closed)
                        {
                            dc.MoveTo(shape[0]);
                            dc.LineTo(shape[1]);
                        }
                        else if (kind == 0)
                            dc.Polygon(shape.data(), static_cast<int>(shape.size()));
                        else
                            dc.Rectangle(box);
                    });
                EXPECT_TRUE(pictures.Same())
                    << pen.width << " round " << shape[0].x << ", " << shape[0].y << " kind " << kind;
            }
        }
    }
}

TEST(ChartDC, BandsFilledInPiecesShowWhatTheyShowWhole)
{
    // Bands of 300 corners along each line: over a level line, dipping under it, lying on their side, and with runs
    // of corners on one column, as categories narrower than a pixel have.
    const auto band = [](auto lower, auto upper) {
        // Enough corners for a band to be worth filling in pieces; the two lines together make
        // 600.
        constexpr int kAlong = 300;
        std::vector<CPoint> corners;
        for (int index = 0; index < kAlong; ++index)
            corners.push_back(lower(index));
        // The upper line runs backwards so that the corners go once round the band. Corner k and
        // corner 599 - k thus belong to the same index.
        for (int index = kAlong - 1; index >= 0; --index)
            corners.push_back(upper(index));
        return corners;
    };
    // The remainders make the upper lines jump: i * 37 % 90 keeps the first between 20 and 109,
    // above its level line at 120, while the second reaches 139 and dips under 80. In the last
    // band i / 7 * 4 puts seven corners on one column: 0 to 6 at x = 0, 7 to 13 at x = 4.
    const std::vector<CPoint> bands[] = {
        band([](int i) { return CPoint(i / 2, 120); }, [](int i) { return CPoint(i / 2, 20 + i * 37 % 90); }),
        band([](int i) { return CPoint(i / 2, 80); }, [](int i) { return CPoint(i / 2, 20 + i * 53 % 120); }),
        band([](int i) { return CPoint(10, 145 - i / 2); },
             [](int i) { return CPoint(10 + i * 31 % 180, 145 - i / 2); }),
        band([](int i) { return CPoint(i / 7 * 4, 100 + i % 3); },
             [](int i) { return CPoint(i / 7 * 4, 30 + i % 11); }),
    };
    // A dashed pen shows whether the outline is still drawn as one run, as dashes would start anew
    // at each piece. Without a pen, seams between the pieces have nothing to hide them.
    const std::optional<Stroke> pens[] = {Stroke{RGB(0, 0, 0), 1, PS_SOLID, true},
                                          Stroke{RGB(0, 0, 160), 3, PS_DASH, true}, std::nullopt};
    constexpr COLORREF kFill = RGB(200, 60, 60);
    SideBySide pictures;
    for (const std::vector<CPoint>& corners : bands)
    {
        for (const std::optional<Stroke>& pen : pens)
        {
            for (const int fillMode : {ALTERNATE, WINDING})
            {
                pictures.Draw(
                    [&](CChartDC& dc) {
                        ::SetPolyFillMode(dc, fillMode);
                        dc.UsePen(pen);
                        dc.UseBrush(kFill);
                        dc.Band(corners);
                    },
                    [&](CDC& dc) {
                        // The colour does not matter without a pen, since the null pen is used
                        // then.
                        const LOGBRUSH ink{BS_SOLID, pen ? pen->color : 0, 0};
                        CPen plainPen;
                        if (pen)
                            plainPen.CreatePen(PS_GEOMETRIC | pen->style, pen->width, &ink);
                        else
                            plainPen.CreateStockObject(NULL_PEN);
                        CBrush brush;
                        brush.CreateSolidBrush(kFill);
                        const CSelectGuard selectedPen(dc, plainPen);
                        const CSelectGuard selectedBrush(dc, brush);
                        ::SetPolyFillMode(dc, fillMode);
                        dc.Polygon(corners.data(), static_cast<int>(corners.size()));
                    });
                ASSERT_TRUE(pictures.Same()) << corners[1].x << ", " << corners[1].y << " with "
                                             << (pen ? pen->width : 0) << " in mode " << fillMode;
            }
        }
    }
}

TEST(ChartDC, TextsThatRunOutOfSightShowTheSameOnceCut)
{
    struct Case
    {
        CPoint origin;
        // In tenths of a degree, anticlockwise: 900 runs upwards, 1800 to the left and upside
        // down, 2700 downwards.
        int escapement;
        BYTE italic;
    };
    const Case cases[] = {
        {{20, 10}, 0, FALSE},    // running out to the right
        {{-900, 30}, 0, TRUE},   // coming in from the left, slanted
        {{30, 140}, 900, FALSE}, // turned, running out at the top
        {{60, -700}, 2700, FALSE}, {{180, 100}, 1800, TRUE},
        {{10, 140}, 450, FALSE}, // at a slant, only the end is left out
        {{20, 1000}, 0, FALSE},  // wholly out of sight
    };
    // Latin and Chinese characters have different widths, and Arial lacks the Chinese ones, so a
    // cut must also hold where the system puts in another font.
    const std::wstring text = L"Quarterly sales 销售额 North and South, 图表";
    SideBySide pictures;
    for (const Case& c : cases)
    {
        LOGFONTW look{};
        // Negative for the height of the characters themselves, without the leading above them. At
        // 90 pixels the text is far longer than the canvas is wide.
        look.lfHeight = -90;
        look.lfEscapement = look.lfOrientation = c.escapement;
        look.lfItalic = c.italic;
        wcscpy(look.lfFaceName, L"Arial");
        CFont font;
        font.CreateFontIndirect(&look);
        pictures.Draw(
            [&](CChartDC& dc) {
                dc.UseFont(look, RGB(0, 0, 0));
                dc.Text(c.origin, text);
            },
            [&](CDC& dc) {
                const CSelectGuard selected(dc, font);
                dc.SetBkMode(TRANSPARENT);
                dc.TextOut(c.origin.x, c.origin.y, text);
            });
        EXPECT_TRUE(pictures.Same()) << c.escapement << " from " << c.origin.x << ", " << c.origin.y;
        // Rules out that both sides agree because both are blank. The one text that begins at
        // 1000, far below the canvas, must leave no ink.
        EXPECT_EQ(pictures.Inked() > 0, c.origin.y < 1000) << c.escapement;
    }
}

TEST(ChartDC, TextsInCellsShowAsDrawTextPutsThemAndTheSameOnceCut)
{
    // Short texts that fit, and a long one that runs out of its cell and out of sight.
    const std::wstring texts[] = {L"Quarterly sales 销售额 North and South, 图表 and more", L"12.5", L"-0.75%"};
    constexpr UINT kLine = DT_VCENTER | DT_SINGLELINE;
    // The third and fourth formats have no DT_SINGLELINE, and DrawText centres upright on single
    // lines alone, so those texts stay at the top. The last one lets the text run out of its cell,
    // so the cell may not be used as the limit.
    const UINT formats[] = {DT_LEFT | kLine | DT_NOPREFIX, DT_CENTER | kLine | DT_NOPREFIX, DT_RIGHT | DT_VCENTER,
                            DT_CENTER | DT_VCENTER, DT_CENTER | kLine | DT_NOCLIP};
    SideBySide pictures;
    for (const int height : {-90, -25, -13})
    {
        LOGFONTW look{};
        look.lfHeight = height;
        wcscpy(look.lfFaceName, L"Arial");
        CFont font;
        font.CreateFontIndirect(&look);
        // Sizes of 101 by 31 and 100 by 30 make centring round differently. The others begin left
        // of the canvas, run out to the right, lie wholly below it, or are smaller than the text.
        for (const CRect cell : {CRect(20, 40, 121, 71), CRect(-300, 10, 180, 140), CRect(30, 60, 130, 90),
                                 CRect(20, 40, 4000, 71), CRect(20, 200, 4000, 300), CRect(60, 50, 75, 61)})
        {
            for (const std::wstring& text : texts)
            {
                for (const UINT format : formats)
                {
                    pictures.Draw(
                        [&](CChartDC& dc) {
                            dc.UseFont(look, RGB(0, 0, 0));
                            dc.TextInCell(text, cell, format);
                        },
                        [&](CDC& dc) {
                            const CSelectGuard selected(dc, font);
                            dc.SetBkMode(TRANSPARENT);
                            dc.DrawText(text, cell, format);
                        });
                    EXPECT_TRUE(pictures.Same())
                        << height << " in " << cell.left << ", " << cell.top << ", " << cell.right << ", "
                        << cell.bottom << " as " << format << ": " << text.size();
                }
            }
        }
    }
}
