/*
 * Checks TurnBlock, which takes the cells of series that run along the rows or columns of one
 * block and says how to read that block the other way round. Category labels and series names
 * trade places: headers that touch the block widen its range, while headers further off on the
 * same sheet are given as a range apart. Headers that do not fit are dropped, but series that are
 * not the lines of the block in order give no result at all.
 */
#include "core/model/SeriesBlock.h"

#include <gtest/gtest.h>

#include <string_view>

namespace
{
using Labels = BlockHeaders::Labels;
using Names = BlockHeaders::Names;

/// "B2" or "B2:D4" on the first sheet, or on `sheet`.
CellRange At(std::string_view reference, int sheet = 0)
{
    const auto cell = [](std::string_view text, int& col, int& row) {
        // One capital letter is the whole column, counted from 1, so "D4" gives column 4 and row
        // 4.
        col = text[0] - 'A' + 1;
        row = std::stoi(std::string(text.substr(1)));
    };
    CellRange range{.sheet = sheet};
    const size_t colon = reference.find(':');
    cell(reference.substr(0, colon), range.col1, range.row1);
    // A single cell is a range whose two corners coincide.
    if (colon == std::string_view::npos)
        cell(reference, range.col2, range.row2);
    else
        cell(reference.substr(colon + 1), range.col2, range.row2);
    return range;
}

std::vector<std::optional<CellRange>> All(std::initializer_list<std::string_view> references)
{
    std::vector<std::optional<CellRange>> ranges;
    for (const std::string_view reference : references)
        ranges.emplace_back(At(reference));
    return ranges;
}

// Three series in rows 2 to 4 of columns B to D.
SeriesCells Rows(std::vector<std::optional<CellRange>> names = {}, std::optional<CellRange> labels = {})
{
    // The flag says that the series run along rows.
    return {At("B2:D4"), true, All({"B2:D2", "B3:D3", "B4:D4"}), std::move(names), labels};
}
} // namespace

TEST(SeriesBlock, TurnedSeriesTradeTheirLabelsAndNames)
{
    // For example, take series in C2:C4 and D2:D4 with their names in C1 and D1 and the labels in
    // A2:A4. C1:D1 touches the block, so it becomes the first line of C1:D4 and holds the labels.
    // Column B lies between A and C, so A2:A4 becomes names apart.
    const struct
    {
        const char* what;
        SeriesCells cells;
        TurnedBlock turned;
    } cases[] = {
        {"nothing labels the block", Rows(), {At("B2:D4"), {}}},
        {"labels above become the names of the columns",
         Rows({}, At("B1:D1")),
         {At("B1:D4"), {.names = Names::FirstCells}}},
        {"names beside become the labels", Rows(All({"A2", "A3", "A4"})), {At("A2:D4"), {.labels = Labels::FirstLine}}},
        {"both, with the corner",
         Rows(All({"A2", "A3", "A4"}), At("B1:D1")),
         {At("A1:D4"), {.labels = Labels::FirstLine, .names = Names::FirstCells}}},
        {"series in columns mirror those in rows",
         {At("B2:D4"), false, All({"B2:B4", "C2:C4", "D2:D4"}), All({"B1", "C1", "D1"}), At("A2:A4")},
         {At("A1:D4"), {.labels = Labels::FirstLine, .names = Names::FirstCells}}},
        // What is left of a block whose first series was removed: the cells that labelled it lie apart.
        {"labels apart become names apart",
         {At("C2:D4"), false, All({"C2:C4", "D2:D4"}), All({"C1", "D1"}), At("A2:A4")},
         {At("C1:D4"), {.labels = Labels::FirstLine, .names = Names::Apart, .namesApart = At("A2:A4")}}},
        {"names apart become labels apart",
         {At("C2:D4"), true, All({"C2:D2", "C3:D3", "C4:D4"}), All({"A2", "A3", "A4"}), At("C1:D1")},
         {At("C1:D4"), {.labels = Labels::Apart, .names = Names::FirstCells, .labelsApart = At("A2:A4")}}},
        {"labels on another sheet do not name the series",
         {At("C2:D4"), false, All({"C2:C4", "D2:D4"}), {}, At("A2:A4", 1)},
         {At("C2:D4"), {}}},
        {"names of only some series name none", Rows(All({"A2", "A3"})), {At("B2:D4"), {}}},
        {"names that do not share a column name none", Rows(All({"A2", "A3", "B1"})), {At("B2:D4"), {}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TurnBlock(c.cells), c.turned) << c.what;
}

TEST(SeriesBlock, OnlyTheLinesOfOneBlockInOrderTurn)
{
    const struct
    {
        const char* what;
        std::vector<std::optional<CellRange>> series;
    } cases[] = {
        {"no series", {}},
        {"out of order", All({"B3:D3", "B2:D2", "B4:D4"})},
        {"twice the same line", All({"B2:D2", "B2:D2", "B4:D4"})},
        {"shorter than the block", All({"B2:D2", "B3:D3", "B4:C4"})},
        {"beyond the block", All({"B2:D2", "B3:D3", "B5:D5"})},
        {"across it", All({"B2:B4", "C2:C4", "D2:D4"})},
        {"without cells", {At("B2:D2"), std::nullopt, At("B4:D4")}},
    };
    for (const auto& c : cases)
    {
        // Only the series are replaced. The block stays B2:D4 with its series in rows, so the list
        // alone decides the result.
        SeriesCells cells = Rows();
        cells.series = c.series;
        EXPECT_EQ(TurnBlock(cells), std::nullopt) << c.what;
    }
}
