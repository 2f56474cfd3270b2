#include "elements/legend/LegendLayout.h"

#include <gmock/gmock.h>

namespace
{

using testing::ElementsAre;

LegendSizes SizesOf(std::initializer_list<CSize> entries)
{
    LegendSizes sizes;
    for (const CSize entry : entries)
        sizes.Add(entry);
    return sizes;
}

const LegendSizes kThreeEntries = SizesOf({{40, 15}, {60, 15}, {50, 12}});

TEST(LegendLayout, EntriesThatFitLieInOneRowWithEqualGaps)
{
    // 190 - 150 leaves four gaps of 10; an odd height loses a pixel about the middle.
    EXPECT_THAT(LayOutEntries(kThreeEntries, CRect(100, 0, 290, 40)),
                ElementsAre(CRect(110, 13, 150, 27), CRect(160, 13, 220, 27), CRect(230, 14, 280, 26)));
}

TEST(LegendLayout, AnEntryWithoutSizeStillTakesAGap)
{
    EXPECT_THAT(LayOutEntries(SizesOf({{40, 10}, {0, 0}, {40, 10}}), CRect(0, 0, 120, 20)),
                ElementsAre(CRect(10, 5, 50, 15), CRect(60, 10, 60, 10), CRect(70, 5, 110, 15)));
}

TEST(LegendLayout, OtherEntriesFormAGrid)
{
    // Two columns of 60 leave 20 for three gaps; two rows of 15 leave 10 for three.
    EXPECT_THAT(LayOutEntries(kThreeEntries, CRect(0, 0, 140, 40)),
                ElementsAre(CRect(6, 3, 46, 18), CRect(53, 3, 113, 18), CRect(6, 21, 56, 33)));
}

TEST(LegendLayout, ABoxThatIsTooSmallHasOneColumnWithoutGaps)
{
    EXPECT_THAT(LayOutEntries(kThreeEntries, CRect(5, 5, 55, 25)),
                ElementsAre(CRect(5, 5, 45, 20), CRect(5, 20, 65, 35), CRect(5, 35, 55, 47)));
}

TEST(LegendLayout, ANewBoxEndsUpAgainstTheRightEdge)
{
    const CRect box = DefaultLegendBox(kThreeEntries, CRect(0, 0, 450, 300), 9);
    EXPECT_EQ(box, CRect(572, 111, 641, 189));
    EXPECT_EQ(ClampRectInto(box, CRect(1, 1, 449, 299)), CRect(380, 111, 449, 189));
    EXPECT_EQ(ClampRectInto(box, CRect(1, 1, 50, 50)), CRect(1, 1, 70, 79));
}

TEST(LegendLayout, TheAutomaticBoxKeepsItsRightEdgeAndMiddle)
{
    EXPECT_EQ(SingleColumnBox(CRect(0, 100, 400, 120), kThreeEntries, CSize(450, 300)), CRect(327, 80, 400, 140));
}

TEST(LegendLayout, TheSymbolIsALineSampleOrASquare)
{
    const CRect entry(10, 20, 100, 35);
    EXPECT_EQ(SymbolRect(entry, 15, true), CRect(10, 20, 47, 35));
    EXPECT_EQ(SymbolRect(entry, 15, false), CRect(13, 23, 22, 32));
}

} // namespace
