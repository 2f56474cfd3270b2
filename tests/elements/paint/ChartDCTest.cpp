#include "classlib/gdi/CSelectGuard.h"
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
        const CChartDC::Attachment attachment(dc, canvas.Dc(), canvas.Bounds());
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
    const CChartDC::Attachment attachment(dc, canvas.Dc(), canvas.Bounds());

    dc.Outline({-kFar, 90, kFar, kFar}, dashed);
    EXPECT_NEAR(canvas.BoundsOf(kInk).top, 90, 1);

    canvas.Clear();
    dc.Line({-kFar, -kFar}, {kFar, -kFar});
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

    template <class Cut, class Plain>
    void Draw(Cut cut, Plain plain)
    {
        for (Canvas* canvas : {&m_cut, &m_plain})
            canvas->Clear();
        {
            CChartDC dc;
            const CChartDC::Attachment attachment(dc, m_cut.Dc(), m_cut.Bounds());
            cut(dc);
        }
        plain(m_plain.Dc());
    }

    bool Same() const { return m_cut.Pixels() == m_plain.Pixels(); }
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
    for (const int fillMode : {ALTERNATE, WINDING})
    {
        for (const std::vector<CPoint>& shape : shapes)
        {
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

TEST(ChartDC, TextsThatRunOutOfSightShowTheSameOnceCut)
{
    struct Case
    {
        CPoint origin;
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
    const std::wstring text = L"Quarterly sales 销售额 North and South, 图表";
    SideBySide pictures;
    for (const Case& c : cases)
    {
        LOGFONTW look{};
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
        EXPECT_EQ(pictures.Inked() > 0, c.origin.y < 1000) << c.escapement;
    }
}

TEST(ChartDC, TextsInCellsThatRunOutOfSightShowTheSameOnceCut)
{
    const std::wstring text = L"Quarterly sales 销售额 North and South, 图表 and more";
    SideBySide pictures;
    for (const int height : {-90, -25})
    {
        LOGFONTW look{};
        look.lfHeight = height;
        wcscpy(look.lfFaceName, L"Arial");
        CFont font;
        font.CreateFontIndirect(&look);
        for (const CRect cell : {CRect(20, 40, 121, 71), CRect(-300, 10, 180, 140), CRect(30, 60, 130, 90),
                                 CRect(20, 40, 4000, 71), CRect(20, 200, 4000, 300)})
        {
            for (const bool centred : {false, true})
            {
                pictures.Draw(
                    [&](CChartDC& dc) {
                        dc.UseFont(look, RGB(0, 0, 0));
                        dc.TextInCell(text, cell, centred);
                    },
                    [&](CDC& dc) {
                        const CSelectGuard selected(dc, font);
                        dc.SetBkMode(TRANSPARENT);
                        dc.DrawText(text, cell,
                                    (centred ? DT_CENTER : DT_LEFT) | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
                    });
                EXPECT_TRUE(pictures.Same()) << height << (centred ? " centred in " : " in ") << cell.left << ", "
                                             << cell.top << ", " << cell.right << ", " << cell.bottom;
                EXPECT_TRUE(centred || (pictures.Inked() > 0) == (cell.top < SideBySide::kSize.cy));
            }
        }
    }
}
