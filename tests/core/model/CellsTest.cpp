/*
 * Checks how chart data is read from worksheet cells, against a fake workbook. A test fills cells,
 * puts references into the chart or hands it a block, and compares the series, names, categories
 * and references that come out. GetDataFromCells and ApplyDataArea cut a block into series,
 * ReloadFromCells rereads stored references, and TurnSeries swaps rows and columns. CHostCells
 * reaches the workbook through callbacks set for the whole class, so replacing them also changes
 * what the chart can read.
 */
#include "tests/core/model/ModelFixture.h"

namespace
{
class CellAccess : public ModelFixture
{
protected:
    CellAccess()
    {
        // Row 1 and column A hold labels, B2:D4 the numbers 1 to 9. The tests below depend on the
        // blanks in A1, C1 and A4, the spaces around Q1 and North, and the numeric labels.
        book.Fill(L"A1", {{{}, L" Q1 ", {}, 2024}, //
                          {L" North ", 1, 2, 3},
                          {2.5, 4, 5, 6},
                          {{}, 7, 8, 9}});
    }

    bool Rebuild(CStringArray ranges, bool seriesInRows)
    {
        data.m_arrRanges = std::move(ranges);
        return data.GetDataFromCells(Cells(), seriesInRows);
    }
};
} // namespace

TEST_F(CellAccess, ReferencesComeOrderedOnTheRightSheetAndBounded)
{
    const int sales = book.AddSheet(L"Sales");
    // A reference without a sheet gets the host's own, here 7. Fields run column, row, column,
    // row, sheet, smaller corner first: E4:B2 becomes 2, 2, 5, 4.
    ownSheet = 7;
    EXPECT_EQ(Cells().Parse(L"B2"), (CellRange{2, 2, 2, 2, 7}));
    EXPECT_EQ(Cells().Parse(L"Sales!E4:B2"), (CellRange{2, 2, 5, 4, sales}));
    EXPECT_EQ(book.lastHost, host);
    for (const wchar_t* refused : {L"", L"={1}", L"A1:A9999999", L"A1:ZZZ9999999"})
        EXPECT_FALSE(Cells().Parse(refused)) << refused;
}

TEST_F(CellAccess, NoCellOutsideTheRangeIsWritten)
{
    // The index counts from 0 along a single row or column, so 1 is C2 in B2:C2 and B3 in B2:B3.
    // B2:C3 is no single line: nine calls leave two writes.
    for (const wchar_t* reference : {L"B2:C2", L"B2:B3", L"B2:C3"})
    {
        for (const int n : {-1, 1, 2})
            Cells().Write(*Cells().Parse(reference), n, 0.5);
    }
    EXPECT_EQ(book.writes, (std::vector<FakeWorkbook::Write>{{L"C2", 0.5}, {L"B3", 0.5}}));
}

TEST_F(CellAccess, MissingCallbacksMeanNoSuchCellAndPlotted)
{
    Rebuild({L"A1:D4"}, true);
    // This replaces the whole set of callbacks and leaves only parsing. Both cells then count as
    // plotted, although they read as empty.
    CHostCells::SetCallbacks({.ParseRangeRef = FakeWorkbook::ParseRangeRef});
    const CHostCells cells;
    const CellRange line = *cells.Parse(L"A2:B2");
    cells.Write(line, 0, 1.0);
    cells.SaveChartPicture(L"a.bmp", 0);
    EXPECT_EQ(cells.CountPlotted(line), 2);
    EXPECT_TRUE(cells.IsRangeEmpty(line));
    EXPECT_TRUE(cells.RangeText(line).IsEmpty());

    CHostCells::SetCallbacks({});
    data.ReloadFromCells();
    EXPECT_EQ(Values()[0], (std::vector<double>{1, 2, 3}));
}

TEST_F(CellAccess, GapsAreAskedOnTheSheetThatTheRangeNamesWithOneParse)
{
    book.AddSheet(L"Sales");
    book.Fill(L"Sales!A2", {{1, L"text", {}, 4}});
    book.SetKind(L"Sales!D2", 3);
    data.m_arrRanges = {L"Sales!A2:D2", L"A1:B2"};
    Add({1, 0, 0, 4});

    book.parseCalls = 0;
    // Text is not plotted, the empty C2 is, and D2 is not despite its number 4, because of its
    // kind. The own sheet's A2:D2 would give false, true, true, true, so a lost sheet name would
    // show.
    EXPECT_EQ(data.PlottedPoints(0), (std::vector{true, false, true, false}));
    EXPECT_EQ(book.parseCalls, 1);
    EXPECT_EQ(data.GetRangeCellKind(3, 0), 3);
    EXPECT_EQ(data.CountRangeCells(0), 2);
    // -1 means no count: A1:B2 is not a single row or column, and index 2 has no range.
    EXPECT_EQ(data.CountRangeCells(1), -1);
    EXPECT_EQ(data.CountRangeCells(2), -1);
}

TEST_F(CellAccess, EmptyCornerMakesTheFirstRowAndColumnHeaders)
{
    // The two ranges mark the ends of the block; rows 2 and 3 are read as well. Labels are
    // trimmed, blank C1 becomes category 2, and blank A4 gives the default name but keeps its
    // reference.
    ASSERT_TRUE(Rebuild({L"A1:D1", L"A4:D4"}, true));
    EXPECT_EQ(Values(), (Table{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}));
    EXPECT_EQ(Names(), (Texts{L"North", L"2.5", SeriesName(3)}));
    EXPECT_EQ(List(data.m_arrCategories), (Texts{L"Q1", L"2", L"2024"}));
    EXPECT_EQ(List(data.m_arrRanges), (Texts{L"B2:D2", L"B3:D3", L"B4:D4"}));
    EXPECT_EQ(List(data.m_arrNameRefs), (Texts{L"A2", L"A3", L"A4"}));
    EXPECT_EQ(data.m_strCategoryRange, L"B1:D1");
    EXPECT_EQ(data.m_axisX.nDivisions, 3);
}

TEST_F(CellAccess, SplitCornerDoesSoTooAndColumnsMirrorRows)
{
    book.Set(L"A1", L"Region|Quarter");
    ASSERT_TRUE(Rebuild({L"A1:C4"}, false));
    EXPECT_EQ(Values(), (Table{{1, 4, 7}, {2, 5, 8}}));
    EXPECT_EQ(Names(), (Texts{L"Q1", SeriesName(2)}));
    EXPECT_EQ(List(data.m_arrCategories), (Texts{L"North", L"2.5", L"3"}));
    EXPECT_EQ(List(data.m_arrRanges), (Texts{L"B2:B4", L"C2:C4"}));
    EXPECT_EQ(data.m_strCategoryRange, L"A2:A4");
    EXPECT_FALSE(data.m_bSeriesInRows);
}

TEST_F(CellAccess, BlockShapesGiveTheirSeries)
{
    book.AddSheet(L"Sales");
    book.Fill(L"Sales!B2", {{1}, {2}});
    // Without headers the old category stays and numbers fill the rest. An empty corner makes no
    // headers if the whole block is empty. In a single row or column the name cell also stays in
    // the series' range, as A4 does in A4:C4.
    const struct
    {
        const char* what;
        CStringArray given;
        Texts ranges, nameRefs, categories;
    } cases[] = {
        {"plain", {L"B2:D3"}, {L"B2:D2", L"B3:D3"}, {}, {L"old", L"2", L"3"}},
        {"empty is plain", {L"H1:I2"}, {L"H1:I1", L"H2:I2"}, {}, {L"old", L"2"}},
        {"one cell", {L"B2"}, {L"B2:B2"}, {}, {L"old"}},
        {"single cells", {L"Sales!B2", L"Sales!B3"}, {L"Sales!B2:B2", L"Sales!B3:B3"}, {}, {L"old"}},
        {"headers, one row", {L"A4:C4"}, {L"A4:C4"}, {L"A4"}, {L"old"}},
        {"headers, one column", {L"C1:C2"}, {L"C2:C2"}, {L"C2"}, {L"1"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        data.m_arrCategories = {L"old"};
        data.m_arrNameRefs = {};
        EXPECT_TRUE(Rebuild(c.given, true));
        EXPECT_EQ(List(data.m_arrRanges), c.ranges);
        EXPECT_EQ(List(data.m_arrNameRefs), c.nameRefs);
        EXPECT_EQ(List(data.m_arrCategories), c.categories);
    }
}

TEST_F(CellAccess, NamesFollowTheSeriesThatAreKept)
{
    // Text across B2:D2 leaves the first series nothing to plot, so it is dropped, and the name
    // and reference from A3 must move up with row 3.
    book.Fill(L"B2", {{L"a", L"b", L"c"}});
    Rebuild({L"A1:D3"}, true);
    EXPECT_EQ(Values(), (Table{{4, 5, 6}}));
    EXPECT_EQ(Names(), Texts{L"2.5"});
    EXPECT_EQ(List(data.m_arrNameRefs), Texts{L"A3"});
}

TEST_F(CellAccess, BadBlockEmptiesTheSeriesForAHostButChangesNothingForAUser)
{
    ASSERT_TRUE(data.ApplyDataArea(L"A1:D3", true));
    const CChartData before(data);
    // The first reference cannot be parsed, the second holds only text. ApplyDataArea must leave
    // the chart as it was in both cases, whereas GetDataFromCells empties it.
    for (const wchar_t* refused : {L"A1:", L"A2"})
    {
        EXPECT_FALSE(data.ApplyDataArea(refused, true));
        EXPECT_FALSE(data.Differs(before));
    }

    EXPECT_FALSE(Rebuild({L"A1:"}, true));
    EXPECT_TRUE(data.IsEmpty());
}

TEST_F(CellAccess, EmptyBlockEnteredByAUserHasHeaders)
{
    // GetDataFromCells takes an empty block as plain; here row 1 and column H become headers,
    // which leaves the one series I2:J2.
    ASSERT_TRUE(data.ApplyDataArea(L"H1:J2", true));
    EXPECT_EQ(List(data.m_arrRanges), Texts{L"I2:J2"});
    EXPECT_EQ(data.GetSeriesName(0), LoadText(IDS_SERIES_PAGE) + L"1");
}

TEST_F(CellAccess, RereadSkipsBadReferencesAndGrowsWithItsRanges)
{
    Add({-1});
    Add({-2});
    Add({-3, -3});
    // An unreadable reference keeps the old values or name. B2:D2 grows its series to three
    // points, while B3 replaces only the first of two. Category texts arrive untrimmed and blanks
    // stay blank, unlike when a block is cut up.
    data.m_arrRanges = {L"={1}", L"B2:D2", L"B3"};
    data.m_arrNameRefs = {L"?", L"A2:A4", L"H1:J1"};
    data.m_strCategoryRange = L"B1:D1";
    data.ReloadFromCells();

    EXPECT_EQ(Values(), (Table{{-1}, {1, 2, 3}, {4, -3}}));
    EXPECT_EQ(data.m_arrSeries[1].points.GetSize(), 3);
    EXPECT_EQ(Names(), (Texts{SeriesName(1), L"2.5", L""}));
    EXPECT_EQ(List(data.m_arrCategories), (Texts{L" Q1 ", L"", L"2024"}));
}

TEST_F(CellAccess, TurnedSeriesTakeTheLabelsOfTheCellsBesideThem)
{
    ASSERT_TRUE(data.ApplyDataArea(L"B2:D4", true));
    const Table rows = Values();
    ASSERT_TRUE(data.TurnSeries(false));
    EXPECT_EQ(List(data.m_arrRanges), (Texts{L"B2:B4", L"C2:C4", L"D2:D4"}));
    EXPECT_EQ(List(data.m_arrCategories), (Texts{L"1", L"2", L"3"}));
    EXPECT_EQ(Names(), (Texts{SeriesName(1), SeriesName(2), SeriesName(3)}));
    ASSERT_TRUE(data.TurnSeries(true));
    EXPECT_EQ(Values(), rows);

    // Labels that the row above gives, without names beside: they become the names of the columns.
    data.m_strCategoryRange = L"B1:D1";
    ASSERT_TRUE(data.TurnSeries(false));
    EXPECT_EQ(Names(), (Texts{L"Q1", (LoadText(IDS_SERIES_PAGE) + L"2").GetString(), L"2024"}));
    EXPECT_EQ(List(data.m_arrNameRefs), (Texts{L"B1", L"C1", L"D1"}));
    EXPECT_EQ(List(data.m_arrCategories), (Texts{L"1", L"2", L"3"}));
    ASSERT_TRUE(data.TurnSeries(true));
    EXPECT_EQ(data.m_strCategoryRange, L"B1:D1");
    EXPECT_EQ(List(data.m_arrCategories), (Texts{L"Q1", L"2", L"2024"}));
    EXPECT_EQ(Values(), rows);

    // Series that are no longer the rows of one block, one after the other, stay as they are.
    for (const wchar_t* last : {L"B3:D3", L"B4:C4", L"nonsense"})
    {
        // In turn, the last series repeats the second row, is narrower than the others, or cannot
        // be parsed.
        data.m_arrRanges[2] = last;
        EXPECT_FALSE(data.TurnSeries(false)) << last;
        EXPECT_EQ(Values(), rows) << last;
    }
}

// Removing the first series parts the block from the cells that label it; turning must still find them.
TEST_F(CellAccess, TurnedSeriesKeepTheLabelsOfABlockThatLostItsFirstSeries)
{
    book.Fill(L"A1", {{{}, L"Q1", L"Q2", L"Q3"}, {L"North", 1, 2, 3}, {L"South", 4, 5, 6}, {L"West", 7, 8, 9}});
    for (const bool inRows : {false, true})
    {
        ASSERT_TRUE(data.ApplyDataArea(L"A1:D4", inRows)) << inRows;
        // With rows, losing North leaves rows 3 and 4, which no longer touch the labels in row 1.
        // Turning must still name the columns Q1 to Q3, with South and West as categories.
        data.RemoveSeries(0);
        const Texts kept = Names();
        const Texts labels = List(data.m_arrCategories);
        const Table values = Values();

        ASSERT_TRUE(data.TurnSeries(!inRows)) << inRows;
        EXPECT_EQ(Names(), labels) << inRows;
        EXPECT_EQ(List(data.m_arrCategories), kept) << inRows;

        ASSERT_TRUE(data.TurnSeries(inRows)) << inRows;
        EXPECT_EQ(Names(), kept) << inRows;
        EXPECT_EQ(List(data.m_arrCategories), labels) << inRows;
        EXPECT_EQ(Values(), values) << inRows;
    }
}
