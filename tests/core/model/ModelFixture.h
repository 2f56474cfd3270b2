/*
 * Gives tests a chart whose cells are answered by a fake workbook. The constructor installs the
 * workbook's functions as callbacks of CHostCells and enters the fixture itself as the chart of
 * the data, which can then ask for cells through Cells(). The callbacks are set through a static
 * call and outlive the object, so the destructor clears them for the next test.
 */
#pragma once

#include "core/model/CChartData.h"
#include "resources/ResourceIds.h"
#include "tests/support/FakeWorkbook.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Texts = std::vector<std::wstring>;
using Table = std::vector<std::vector<double>>;

/// Chart data whose chart lies on the first sheet of a fake workbook.
class ModelFixture : public testing::Test, public CChartDataOwner
{
protected:
    ModelFixture()
    {
        using Book = FakeWorkbook;
        CHostCells::SetCallbacks({Book::ParseCellRef, Book::GetCellRefText, Book::ParseRangeRef, Book::GetRangeRefText,
                                  Book::GetCellValue, Book::SetCellValue, Book::SaveChartPicture});
        data.m_pChart = this;
    }

    ~ModelFixture() override { CHostCells::SetCallbacks({}); }

    CHostCells Cells() const override { return CHostCells(host, ownSheet, FakeWorkbook::GetCellKind); }

    // Appends by inserting at the present series count, so the first Add goes to index 0.
    bool Add(CValueArray values) { return Insert(std::move(values), data.SeriesCount()); }

    bool Insert(CValueArray values, int series)
    {
        return data.AddSeriesValues(std::make_unique<CValueArray>(std::move(values)), series);
    }

    static Texts List(const CStringArray& texts) { return Texts(texts.begin(), texts.end()); }

    /// The name that a series gets when nothing names it.
    static std::wstring SeriesName(int number) { return LoadText(IDS_SERIES).GetString() + std::to_wstring(number); }

    Texts Names() const
    {
        Texts names;
        for (const tagSERIESPROPERTY& series : data.m_arrSeries)
            names.emplace_back(series.font.strText.View());
        return names;
    }

    Table Values() const
    {
        Table table;
        for (const auto& values : data.m_arrValues)
            table.emplace_back(values->begin(), values->end());
        return table;
    }

    FakeWorkbook book;
    // The address of the book in the guise of a window; nothing may use it as a CWnd.
    CWnd* const host = reinterpret_cast<CWnd*>(&book); ///< Only passed through.
    int ownSheet = 0;
    CChartData data;
};
