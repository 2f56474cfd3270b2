/*
 * Plays mouse input on a chart window and checks what it does to the chart title, the axis and
 * unit titles and the data labels. The tests take a rectangle from the chart data, aim at it
 * through On(), act through user and then read the same data again. Rectangles in the data are
 * relative to their chart, so Chart().m_ptOrigin is added where a test needs window coordinates.
 * Where a change moves things, Repaint() comes before the next look at a rectangle.
 */
#include "core/model/Language.h"
#include "elements/titles/CChartTitle.h"
#include "tests/interaction/TextsOnScreen.h"

namespace
{

using testing::ElementsAre;
using TitleInteraction = TextsOnScreen;

TEST_F(TitleInteraction, TitlesStayWhereTheyAreDropped)
{
    // The unit title is one of the three that are dragged, so it has to be showing before the loop
    // reads its rectangle.
    ShowUnitTitle();
    const CPoint shift(30, 40);
    for (const tagTITLEPROPERTY* title : {&Data().m_title, &Data().m_axisY.title, &Data().m_axisY.unitTitle})
    {
        const CRect before = title->rect;
        // Cleared on each pass, so that every drag must set the modified state itself and cannot
        // borrow it from the one before.
        Data().m_bModified = false;
        user.Drag(On(before), On(before) + shift);
        Repaint();
        EXPECT_EQ(title->rect, before + shift);
        EXPECT_TRUE(IsModified(host.sheet, host.doc)) << "a place that is saved";
    }
    // The two axis offsets hold the whole way of the drag, (30, 40), beside the moved rectangle.
    EXPECT_EQ(Data().m_axisY.ptTitleOffset, shift);
    EXPECT_EQ(Data().m_axisY.ptUnitOffset, shift);
}

TEST_F(TitleInteraction, ATitleWiderThanItsChartReachesNoOtherChartAndStartsNoDragThere)
{
    const CRect other(500, 20, 790, 220);
    host.AddChartAt(other);
    SetBottomLevel(1, host.sheet, host.doc);
    Data().m_title.SetText(std::wstring(100, L'W').c_str());
    Repaint();
    // A place in the second chart, 50 pixels from its right edge (790 - 50 = 740), at the height
    // of the long title. If the title ran on to the right without a limit, it would lie under this
    // point.
    const CPoint onBoth(other.right - 50, On(Data().m_title.rect).y);
    const CRect title = Data().m_title.rect + Chart().m_ptOrigin;
    ASSERT_TRUE(other.PtInRect(onBoth));
    EXPECT_FALSE(title.PtInRect(onBoth));
    // The intersection equals the title only if the title lies wholly inside its own chart's
    // window rectangle.
    EXPECT_EQ(title & Chart().WindowRect(), title);

    user.MoveTo(onBoth);
    // Press and release go out in one step and the capture is looked at in the next. Releasing it
    // there keeps a failed expectation from leaving the mouse captured for later tests.
    InputDriver::Run({[] { InputDriver::SendButtons(MOUSEEVENTF_LEFTDOWN | MOUSEEVENTF_LEFTUP); },
                      [] {
                          EXPECT_EQ(GetCapture(), nullptr);
                          ReleaseCapture();
                      }});
}

TEST_F(TitleInteraction, ALabelCountsAsMovedOnlyAfterADrag)
{
    const CRect before = LabelledPoint().label.rect;
    // A press and release without any movement must leave the flag alone; only the drag below may
    // set it.
    user.Click(On(before));
    EXPECT_FALSE(LabelledPoint().bLabelMoved);

    user.Drag(On(before), On(before) + CSize(10, -40));
    EXPECT_TRUE(LabelledPoint().bLabelMoved);
    EXPECT_EQ(LabelledPoint().label.rect, before + CPoint(10, -40));
    // Moving a label changes the chart's layout only, so no cell of the workbook may be written.
    EXPECT_TRUE(host.book.writes.empty());
}

TEST_F(TitleInteraction, AHandleSelectsButDoesNotResize)
{
    const CRect before = Data().m_title.rect;
    // One pixel inside the title's top left corner, in window coordinates. A drag from there by 30
    // pixels to the left would widen or move the title if the handle did more than select.
    const CPoint corner = before.TopLeft() + Chart().m_ptOrigin + CSize(1, 1);
    user.Drag(corner, corner + CSize(-30, 0));
    EXPECT_EQ(Data().m_title.rect, before);
    EXPECT_EQ(Chart().m_pTitle->GetState(), TITLE_STATE_SELECTED);

    user.Click(On(Data().m_rcLegend));
    EXPECT_EQ(Chart().m_pTitle->GetState(), TITLE_STATE_NONE);
}

TEST_F(TitleInteraction, EachTitleNamesItselfInItsMenu)
{
    const MenuLine separator;
    const MenuLine clear{L"Clear(&A)", ID_CHART_CLEAR};
    const auto menuOf = [this](const tagTITLEPROPERTY& title) { return user.RightClick(On(title.rect)); };
    const auto format = [](const std::wstring& name) { return MenuLine{name + L"(&O)...", ID_FORMAT_TITLE}; };

    EXPECT_THAT(menuOf(Data().m_title), ElementsAre(format(L"Format Chart Title"), separator, clear));
    EXPECT_THAT(menuOf(Data().m_axisX.title), ElementsAre(format(L"Format Axis Title"), separator, clear));
    EXPECT_THAT(menuOf(LabelledPoint().label), ElementsAre(format(L"Format Data Label"), separator, clear));
    ShowUnitTitle();
    // A reference into the chart data, so the last lookup below sees the unit title's present
    // rectangle after the language has changed.
    const tagTITLEPROPERTY& unit = Data().m_axisY.unitTitle;
    EXPECT_THAT(menuOf(unit), ElementsAre(format(L"Format Unit Title"),
                                          MenuLine{L"Display Unit(&S)...", ID_FORMAT_UNIT}, separator, clear));

    Localize(kSimplifiedChinese);
    EXPECT_EQ(menuOf(Data().m_title).at(0), format(L"图表标题格式"));
    Localize(kTraditionalChinese);
    EXPECT_EQ(menuOf(unit).at(1).text, L"顯示單位(&S)...");
}

TEST_F(TitleInteraction, ClearHidesOnlyTheTitleUnderTheMenu)
{
    user.RightClick(On(LabelledPoint().label.rect), ID_CHART_CLEAR);
    EXPECT_EQ(LabelledPoint().nLabelKind, LABEL_NONE);
    EXPECT_FALSE(LabelledPoint().label.bShow);
    // The label of another point must survive, which shows that clearing acts on one point and not
    // on all labels.
    EXPECT_TRUE(Data().m_arrSeries[1].points[2].label.bShow);
    EXPECT_TRUE(Data().m_bModified);

    user.RightClick(On(Data().m_axisY.title.rect), ID_CHART_CLEAR);
    EXPECT_FALSE(Data().m_axisY.title.bShow);
    EXPECT_TRUE(Data().m_axisY.bVisible && Data().m_axisX.title.bShow && Data().m_title.bShow);

    user.RightClick(On(Data().m_title.rect), ID_CHART_CLEAR);
    EXPECT_FALSE(Data().m_title.bShow);
}

TEST_F(TitleInteraction, AClearedUnitStaysClearedUntilTheValuesNeedAUnitAnew)
{
    ShowUnitTitle();
    const tagTITLEPROPERTY& unit = Data().m_axisY.unitTitle;
    user.RightClick(On(unit.rect), ID_CHART_CLEAR);
    Repaint();
    EXPECT_FALSE(unit.bShow);
    // Changing the type makes the axis anew, and the cleared state has to be carried over to it.
    SetChartType(CHART_TYPE_LINE, 0, host.sheet, host.doc);
    Repaint();
    EXPECT_FALSE(unit.bShow) << "in an axis made anew";

    // A new value in the sample range, handed to the chart again, is what lets the unit title come
    // back.
    host.book.Set(L"E4", 20);
    host.SetCells(0, TestHost::kSampleRange);
    Repaint();
    ShowUnitTitle();
    EXPECT_TRUE(unit.bShow);
}

} // namespace
