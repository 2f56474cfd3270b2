#include "core/model/Language.h"
#include "elements/legend/CChartLegend.h"
#include "resources/ResourceIds.h"
#include "tests/interaction/TextsOnScreen.h"
#include "tests/support/DialogDriver.h"

namespace
{

using testing::ElementsAre;

class LegendInteraction : public TextsOnScreen
{
protected:
    CRect Entry(int index) const { return Chart().m_pLegend->EntryRects().at(index) + Chart().m_ptOrigin; }
    CPoint OnSymbol(int index) const { return Entry(index).TopLeft() + CSize(6, 6); }

    void SelectEntryAt(CPoint point)
    {
        user.Click(point);
        user.Click(point);
    }

    void DeleteEntry(int index)
    {
        SelectEntryAt(OnSymbol(index));
        user.RightClick(OnSymbol(index), ID_LEGENDENTRY_DELETE);
    }

    /// Opens a command's dialog, clicks one control on its last page and confirms.
    void Format(CPoint point, UINT command, int control)
    {
        DialogDriver::Run([&] { user.RightClick(point, command); },
                          [&](DialogDriver& dialog) {
                              dialog.SelectTab(static_cast<int>(dialog.TabCaptions().size()) - 1);
                              dialog.Click(control);
                              dialog.Click(IDOK);
                          });
    }

    void MakePie()
    {
        SetChartType(CHART_TYPE_PIE, 0, host.sheet, host.doc);
        Repaint();
    }
};

TEST_F(LegendInteraction, OnePressSelectsAndMovesTheBox)
{
    const CRect before = Data().m_rcLegend;
    user.Drag(On(before), On(before) + CSize(-200, -60));

    EXPECT_EQ(Data().m_rcLegend, before + CPoint(-200, -60));
    EXPECT_EQ(Chart().m_pLegend->GetSelection(), LEGEND_SEL_BOX);
    EXPECT_FALSE(Data().m_bAutoLegend);
    EXPECT_TRUE(IsModified(host.sheet, host.doc));
}

TEST_F(LegendInteraction, AMovedBoxPlacesItselfAgainOnceTheSeriesAreReadAnew)
{
    const CRect before = Data().m_rcLegend;
    user.Drag(On(before), On(before) + CSize(-200, -60));
    ASSERT_FALSE(Data().m_bAutoLegend);

    ASSERT_TRUE(host.SetCells(0, TestHost::kSampleRange, true));
    EXPECT_TRUE(Data().m_bAutoLegend);
}

TEST_F(LegendInteraction, TheBoxCanBeResizedDownToItsLargestEntry)
{
    const CRect before = Data().m_rcLegend;
    const CPoint corner = before.TopLeft() + Chart().m_ptOrigin + CSize(1, 1);
    user.Drag(corner, corner + CSize(-200, 100));

    const int smallestHeight = Chart().MeasureText(Data().m_lfLegend, L"North").cy + 4;
    EXPECT_EQ(Data().m_rcLegend, CRect(before.left - 200, before.bottom - smallestHeight, before.right, before.bottom));
    EXPECT_EQ(Entry(0).top, Entry(2).top);
    EXPECT_TRUE(IsModified(host.sheet, host.doc));
}

TEST_F(LegendInteraction, TheMenuFollowsTheSelection)
{
    const MenuLine separator;
    const CPoint text = Entry(1).CenterPoint();
    EXPECT_THAT(user.RightClick(text), ElementsAre(MenuLine{L"Format Legend(&O)...", ID_FORMAT_LEGEND}, separator,
                                                   MenuLine{L"Clear(&A)", ID_LEGEND_CLEAR}));
    user.Click(text);
    EXPECT_THAT(user.RightClick(text), ElementsAre(MenuLine{L"Format Legend Entry(&O)...", ID_FORMAT_LEGENDENTRY},
                                                   separator, MenuLine{L"Clear(&A)", ID_LEGEND_CLEAR}));
    user.Click(OnSymbol(1));
    EXPECT_THAT(user.RightClick(text), ElementsAre(MenuLine{L"Format Legend Symbol(&O)...", ID_FORMAT_LEGENDSYMBOL},
                                                   separator, MenuLine{L"Clear(&A)", ID_LEGENDENTRY_DELETE}));
}

TEST_F(LegendInteraction, TheMenuFollowsTheLanguage)
{
    Localize(kSimplifiedChinese);
    EXPECT_EQ(user.RightClick(On(Data().m_rcLegend)).at(0).text, L"图例格式(&O)...");
    Localize(kTraditionalChinese);
    EXPECT_EQ(user.RightClick(On(Data().m_rcLegend)).at(0).text, L"圖例格式(&O)...");
}

TEST_F(LegendInteraction, ClearingHidesItAndGivesItsRoomToThePlot)
{
    user.RightClick(On(Data().m_rcLegend), ID_LEGEND_CLEAR);

    EXPECT_FALSE(Data().m_bShowLegend);
    EXPECT_EQ(Data().m_rcLayout.right, 450 - 2 * 9);
    EXPECT_TRUE(IsModified(host.sheet, host.doc));
}

TEST_F(LegendInteraction, DeletingEntriesDeletesTheirSeriesAndAtLastTheChart)
{
    DeleteEntry(1);
    EXPECT_EQ(Data().SeriesCount(), 2);
    EXPECT_STREQ(Data().GetSeriesName(1), L"West");
    EXPECT_EQ(Chart().m_pLegend->GetSelection(), LEGEND_SEL_NONE);
    EXPECT_TRUE(Data().m_bModified);

    DeleteEntry(0);
    DeleteEntry(0);
    EXPECT_EQ(host.ChartCount(), 0);
}

TEST_F(LegendInteraction, ASliceCannotBeDeleted)
{
    MakePie();
    DeleteEntry(1);

    EXPECT_EQ(Data().SeriesCount(), 3);
    EXPECT_EQ(Data().GetValueCount(0), 4);
}

TEST_F(LegendInteraction, FormatsSpreadToTheSeriesAndTheirPoints)
{
    const tagSERIESPROPERTY& series = Data().m_arrSeries[1];
    Data().m_crLegend = RGB(0, 110, 110);
    Format(On(Data().m_rcLegend), ID_FORMAT_LEGEND, IDC_FONT_UNDERLINE);
    for (const tagFONTPROPERTY* text : {&series.font, &series.points[3].font})
    {
        EXPECT_TRUE(text->lf.lfUnderline);
        EXPECT_EQ(text->crColor, Data().m_crLegend);
    }

    SelectEntryAt(OnSymbol(1));
    Format(OnSymbol(1), ID_FORMAT_LEGENDSYMBOL, IDC_FILL_NONE);
    EXPECT_EQ(series.pattern.nFillMode, MODE_NONE);
    EXPECT_EQ(series.points[3].pattern.nFillMode, MODE_AUTOMATIC);
}

TEST_F(LegendInteraction, APieEntryFormatsItsSliceAlone)
{
    MakePie();
    const tagSERIESPROPERTY& series = Data().m_arrSeries[0];
    SelectEntryAt(Entry(1).CenterPoint());
    Format(Entry(1).CenterPoint(), ID_FORMAT_LEGENDENTRY, IDC_FONT_UNDERLINE);
    EXPECT_TRUE(series.points[1].font.lf.lfUnderline);
    EXPECT_FALSE(series.points[0].font.lf.lfUnderline || series.font.lf.lfUnderline);

    SelectEntryAt(OnSymbol(1));
    Format(OnSymbol(1), ID_FORMAT_LEGENDSYMBOL, IDC_FILL_NONE);
    EXPECT_EQ(series.points[1].pattern.nMarkerMode, MODE_NONE);
    EXPECT_NE(series.points[0].pattern.nFillMode, MODE_NONE);
}

} // namespace
