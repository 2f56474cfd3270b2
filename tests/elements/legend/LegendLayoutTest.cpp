/*
 * Checks how a legend is laid out, with entry sizes given as plain numbers instead of measured
 * text. The entries' sizes lead to a box, the box to a rectangle for each entry, and an entry to
 * its symbol. Where the box is too small, the fit lowers the text height, cuts long names and
 * finally shows fewer entries, asking a measuring function for the sizes at each height it tries.
 */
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

// Together 150 wide and at most 60 each: the first number decides whether one row is enough, the
// second sets the width of a column.
const LegendSizes kThreeEntries = SizesOf({{40, 15}, {60, 15}, {50, 12}});

TEST(LegendLayout, EntriesThatFitLieInOneRowWithEqualGaps)
{
    // 190 - 150 leaves four gaps of 10; an odd height loses a pixel about the middle.
    EXPECT_THAT(LayOutEntries(kThreeEntries, CRect(100, 0, 290, 40)),
                ElementsAre(CRect(110, 13, 150, 27), CRect(160, 13, 220, 27), CRect(230, 14, 280, 26)));
}

// The empty entry sits at 60 with no width, and the next one starts a gap of 10 later. Leaving it
// out would make three wider gaps and move its neighbours.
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

// The entries keep their sizes and simply follow each other downwards, 15 pixels apart, even past
// the right and lower edges of the box.
TEST(LegendLayout, ABoxThatIsTooSmallHasOneColumnWithoutGaps)
{
    EXPECT_THAT(LayOutEntries(kThreeEntries, CRect(5, 5, 55, 25)),
                ElementsAre(CRect(5, 5, 45, 20), CRect(5, 20, 65, 35), CRect(5, 35, 55, 47)));
}

TEST(LegendLayout, ANewBoxEndsUpAgainstTheRightEdge)
{
    const CRect box = DefaultLegendBox(kThreeEntries, CRect(0, 0, 450, 300), 9);
    EXPECT_EQ(box, CRect(572, 111, 641, 189));
    // The new box lies outside the chart on the right; clamping moves it back without changing its
    // size of 69 by 78.
    EXPECT_EQ(ClampRectInto(box, CRect(1, 1, 449, 299)), CRect(380, 111, 449, 189));
    // Where the bounds are smaller than the box, its top left corner wins and the rest sticks out.
    EXPECT_EQ(ClampRectInto(box, CRect(1, 1, 50, 50)), CRect(1, 1, 70, 79));
}

TEST(LegendLayout, TheAutomaticBoxKeepsItsRightEdgeAndMiddle)
{
    // The right edge stays at 400 and the middle at 110. The size comes from the entries: 60 + 13
    // wide and three rows of 15 + 15 high.
    EXPECT_EQ(FittedBox(CRect(0, 100, 400, 120), kThreeEntries, CSize(450, 300), 292), CRect(327, 80, 400, 140));
}

TEST(LegendLayout, EntriesShrinkToFitThenCutTheirNamesThenGiveWayToOneThatSaysThereAreMore)
{
    // Entries as wide as `widths` heights of their text, the first one's given.
    const auto entries = [](int count, int widths, int first = 0) {
        // Captures by value, because the returned function is called after the parameters are
        // gone.
        return [=](int height, int measured) {
            LegendSizes sizes;
            for (int entry = 0; entry < std::min(count, measured); ++entry)
                sizes.Add(CSize((entry == 0 && first ? first : widths) * height, height));
            return sizes;
        };
    };
    const struct
    {
        const char* what;
        CSize box;
        LegendMeasure measure;
        int natural;
        // Text height, entries shown, and the width that names are cut to, or 0 when none is cut.
        // Twenty rows of 15 just fill 300; in 292 they need a height of 14. A cut leaves the box
        // less the padding, 120 - 13 = 107. When not all fit, 100 pixels hold eight rows of 12,
        // and the last is kept for the entry that says there are more.
        LegendFit fit;
    } cases[] = {
        {"all fit", {100, 300}, entries(20, 6), 15, {15, 20, 0}},
        {"smaller text", {100, 292}, entries(20, 6), 15, {14, 20, 0}},
        {"two columns", {200, 150}, entries(20, 6), 15, {15, 20, 0}},
        {"two columns of smaller text", {200, 130}, entries(20, 6), 15, {13, 20, 0}},
        {"a long name is cut", {120, 100}, entries(3, 6, 30), 15, {15, 3, 107}},
        {"a cut leaves a few characters", {80, 100}, entries(3, 6, 30), 15, {13, 3, 67}},
        {"more entries than room", {100, 100}, entries(100, 6), 15, {12, 7, 0}},
        {"cut and more", {50, 100}, entries(100, 6), 15, {12, 7, 37}},
        {"no text grows", {100, 100}, entries(50, 6), 10, {10, 9, 0}},
    };
    for (const auto& c : cases)
    {
        // 12 is the smallest height the text is shrunk to, though text that starts at 10 stays at
        // 10. The 1000 exceeds each count in the table, so the natural sizes cover all entries.
        const LegendFit fit = FitEntries(c.box, 13, c.measure(c.natural, 1000), 12, c.measure);
        EXPECT_EQ(std::tuple(fit.textHeight, fit.shown, fit.widest),
                  std::tuple(c.fit.textHeight, c.fit.shown, c.fit.widest))
            << c.what;
    }
}

TEST(LegendLayout, OnlyTheEntriesThatCanBeShownAreMeasuredAtAnotherHeight)
{
    constexpr int kEntries = 10'000;
    int largest = 0;
    // Captures by reference, to note the largest number of entries asked for.
    const LegendMeasure measure = [&](int height, int count) {
        largest = std::max(largest, count);
        LegendSizes sizes;
        for (int entry = 0; entry < std::min(count, kEntries); ++entry)
            sizes.Add(CSize(6 * height, height));
        return sizes;
    };
    const LegendSizes natural = measure(15, kEntries);
    // Measuring the natural sizes has just asked for all 10,000, so the note starts afresh for the
    // fit alone.
    largest = 0;
    EXPECT_EQ(FitEntries({100, 100}, 13, natural, 12, measure).shown, 7);
    EXPECT_LE(largest, 9) << "eight rows fit, and one more tells that the others do not";
}

TEST(LegendLayout, TheAutomaticBoxTakesMoreColumnsWhereOneIsTooHigh)
{
    // One column would be 20 * 15 + 15 = 315 high, over the limit of 292.
    LegendSizes twenty;
    for (int entry = 0; entry < 20; ++entry)
        twenty.Add(CSize(60, 15));
    // Two columns of ten rows, with a padding of 13 and 15 beside and below them.
    EXPECT_EQ(FittedBox(CRect(0, 100, 400, 200), twenty, CSize(450, 300), 292), CRect(267, 68, 400, 232));
}

TEST(LegendLayout, TheSymbolIsALineSampleOrASquare)
{
    const CRect entry(10, 20, 100, 35);
    // A line sample takes the full height and 37 pixels of width; the square has sides of 9 and
    // stands 3 pixels in from the left and the top, which centres it in the height of 15.
    EXPECT_EQ(SymbolRect(entry, 15, true), CRect(10, 20, 47, 35));
    EXPECT_EQ(SymbolRect(entry, 15, false), CRect(13, 23, 22, 32));
}

} // namespace
