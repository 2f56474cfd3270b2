/*
 * Checks hit testing, drawing and dragging of a rectangle tracker without a real mouse. Mouse
 * messages are posted to the frame first, and Track then takes them from the queue in its own loop
 * until the drag ends. The watched tracker notes outlines instead of drawing them and runs a
 * callback at each change, through which a test interrupts a drag.
 */
#include "classlib/gdi/CClientDC.h"
#include "classlib/gdi/CMemoryDC.h"
#include "classlib/window/CRectTracker.h"
#include "tests/classlib/WindowFixture.h"

#include <vector>

namespace
{
constexpr CRect kStart(100, 100, 200, 160);
constexpr CPoint kMiddle(150, 130);

/// Keeps the outlines that are on the screen.
class CWatchedTracker : public CRectTracker
{
public:
    CWatchedTracker() : CRectTracker(kStart, resizeInside)
    {
        m_nHandleSize = 6;
        m_sizeMin = CSize(40, 26);
    }

    std::vector<CRect> m_outlines;
    std::function<void()> m_onChanged = [] {};

protected:
    void DrawTrackerRect(const RECT* rect, CWnd*, CDC*, CWnd*) override
    {
        // Drawing the same outline twice wipes it from the screen, so a second call removes the
        // entry. An empty list after Track means that no outline was left behind.
        if (std::erase(m_outlines, CRect(*rect)) == 0)
            m_outlines.emplace_back(*rect);
    }
    void OnChangedRect(const CRect&) override { m_onChanged(); }
};

class Tracker : public WindowFixture
{
protected:
    void Post(UINT message, CPoint at) { m_frame.PostMessage(message, 0, MAKELPARAM(at.x, at.y)); }

    bool Track(CPoint press)
    {
        const bool changed = m_tracker.Track(&m_frame, press);
        EXPECT_TRUE(m_tracker.m_outlines.empty());
        EXPECT_EQ(GetCapture(), nullptr);
        return changed;
    }

    CWatchedTracker m_tracker;
};
} // namespace

TEST_F(Tracker, HandlesLieInsideAndNeedRoom)
{
    // Handles are 6 pixels wide, so the first covers 100 to 105 and 106 is already the middle. The
    // right edge, 200, is outside.
    EXPECT_EQ(m_tracker.HitTest({105, 105}), CRectTracker::hitTopLeft);
    EXPECT_EQ(m_tracker.HitTest({106, 105}), CRectTracker::hitMiddle);
    EXPECT_EQ(m_tracker.HitTest({199, 130}), CRectTracker::hitRight);
    EXPECT_EQ(m_tracker.HitTest({200, 130}), CRectTracker::hitNothing);

    m_tracker.m_rect.bottom = 120;
    EXPECT_EQ(m_tracker.HitTest({199, 110}), CRectTracker::hitMiddle);

    m_tracker.m_nStyle = 0;
    EXPECT_EQ(m_tracker.HitTest({100, 119}), CRectTracker::hitMiddle);
    EXPECT_EQ(m_tracker.HitTestHandles({100, 119}), CRectTracker::hitBottomLeft);
}

TEST_F(Tracker, DrawsItsHandlesOnlyWhenItsStyleAsks)
{
    CMemoryDC dc(CClientDC(nullptr), CSize(210, 170));
    for (const UINT style : {0U, UINT{CRectTracker::resizeInside}})
    {
        dc.PatBlt(kStart, WHITENESS);
        m_tracker.m_nStyle = style;
        m_tracker.Draw(&dc);
        // The bottom handle is centred on x = 150 and ends at y = 160, so it covers 147 to 152 and
        // 154 to 159. The pixel at 146 is just beside it.
        EXPECT_EQ(dc.GetPixel(147, 154) == RGB(0, 0, 0), style != 0);
        EXPECT_NE(dc.GetPixel(146, 154), RGB(0, 0, 0));
    }
}

TEST_F(Tracker, FollowsTheMouseDownToItsMinimumSize)
{
    // A press in the middle moves the rectangle: 150 to 10 is -140, so left goes from 100 to -40.
    // A corner moves two sides and the right handle one. The fourth case is held at the least
    // size, 40 by 26. The last returns to its start and counts as no change.
    const struct
    {
        CPoint press;
        CPoint release;
        CRect expected;
    } cases[] = {
        {kMiddle, {10, 140}, {-40, 110, 60, 170}},
        {{102, 103}, {92, 83}, {90, 80, 200, 160}},
        {{197, 130}, {217, 10}, {100, 100, 220, 160}},
        {{197, 157}, {-50, -50}, {100, 100, 140, 126}},
        {kMiddle, kMiddle, kStart},
    };
    for (const auto& [press, release, expected] : cases)
    {
        m_tracker.m_rect = kStart;
        Post(WM_MOUSEMOVE, press + CSize(3, 3));
        Post(WM_MOUSEMOVE, release);
        Post(WM_LBUTTONUP, release);
        EXPECT_EQ(Track(press), expected != kStart);
        EXPECT_EQ(m_tracker.m_rect, expected) << press.x << ", " << press.y;
    }
}

TEST_F(Tracker, AReleaseWithoutAMoveChangesNothing)
{
    Post(WM_LBUTTONUP, kMiddle + CSize(2, 2));
    EXPECT_FALSE(Track(kMiddle));
    EXPECT_EQ(m_tracker.m_rect, kStart);
}

TEST_F(Tracker, EscapeTheRightButtonAndQuitUndoTheDrag)
{
    // These run when the rectangle has already changed, so the old place has to be put back.
    const std::function<void()> interruptions[] = {
        [&] { m_frame.PostMessage(WM_KEYDOWN, VK_ESCAPE); },
        [&] { Post(WM_RBUTTONDOWN, kMiddle); },
        [] { PostQuitMessage(9); },
    };
    for (const auto& interrupt : interruptions)
    {
        m_tracker.m_onChanged = interrupt;
        Post(WM_MOUSEMOVE, kMiddle + CSize(20, 20));
        EXPECT_FALSE(Track(kMiddle));
        EXPECT_EQ(m_tracker.m_rect, kStart);
    }
    // Track must pass the quit message on. It comes last in the list, and this pump clears it away
    // before TearDown looks for one.
    EXPECT_EQ(Pump(), 9);
}

TEST_F(Tracker, KeepsTheLastPlaceWhenTheCaptureIsLostAndTakesNobodysCapture)
{
    m_tracker.m_onChanged = ReleaseCapture;
    Post(WM_MOUSEMOVE, kMiddle + CSize(20, 0));
    // Unlike Escape, a lost capture ends the drag but keeps the move already made.
    EXPECT_TRUE(Track(kMiddle));
    EXPECT_EQ(m_tracker.m_rect, kStart + CPoint(20, 0));

    m_frame.SetCapture();
    EXPECT_FALSE(m_tracker.Track(&m_frame, kMiddle));
    EXPECT_TRUE(m_frame.HasCapture());
}
