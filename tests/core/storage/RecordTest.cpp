/*
 * Checks how CChartData is read from its binary record and written back. RecordBuilder composes a
 * record in the current or the legacy layout, Load reads it through a CMemFile, and Saved writes
 * the data in the current layout, whichever way it came in. The tests shorten, damage or overfill
 * records and then compare fields or saved bytes; a load that is refused must leave the data as a
 * new chart. The file version and the layout flag are globals, so the fixture sets them before
 * each test.
 */
#include "classlib/base/CMemFile.h"
#include "core/model/CChartData.h"
#include "core/model/Numeric.h"
#include "core/storage/FileVersion.h"
#include "tests/support/RecordBuilder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <optional>

namespace
{
using Layout = RecordBuilder::Layout;

constexpr Layout kLayouts[] = {Layout::Current, Layout::Legacy};

class ChartRecord : public testing::Test
{
protected:
    ChartRecord()
    {
        // Version 7.4 is the first whose trailer is read; an earlier test may have left another
        // version behind.
        SetVersion(7, 4);
        g_nFileLayoutFlag = 1;
    }

    static void SetVersion(int major, int minor)
    {
        g_nFileVerMajor = major;
        g_nFileVerMinor = minor;
    }

    bool Load(const Bytes& bytes, Layout layout = Layout::Current)
    {
        CMemFile file(bytes);
        const bool loaded = layout == Layout::Legacy ? data.LoadLegacy(file) : data.Load(file);
        // Zero when the loader read to the end of the record, otherwise the number of bytes it
        // left.
        unread = bytes.size() - file.GetPosition();
        return loaded;
    }

    Bytes Saved() const
    {
        CMemFile file;
        EXPECT_TRUE(data.Save(file));
        return file.GetBytes();
    }

    RecordBuilder chart;
    CChartData data;
    ULONGLONG unread = 0;
};

/// A file on a medium that has failed.
class BrokenFile : public CFile
{
public:
    UINT Read(void*, UINT) override { AfxThrowFileException(CFileException::accessDenied); }
    void Write(const void*, UINT) override { AfxThrowFileException(CFileException::diskFull); }
};
} // namespace

TEST_F(ChartRecord, FieldsOfBothLayoutsArriveInTheirPlaces)
{
    chart.fixedMax = 12.5;
    for (const Layout layout : kLayouts)
    {
        ASSERT_TRUE(Load(chart.Build(layout), layout));
        EXPECT_TRUE(data.m_bLoaded);
        EXPECT_EQ(data.m_ptOrg, CPoint(30, 40));
        EXPECT_EQ(data.m_sizeRef, CSize(440, 290));
        EXPECT_EQ(data.m_nSeriesCount, 2);
        EXPECT_EQ(data.m_rcPlot, CRect(50, 45, 340, 250));
        EXPECT_EQ(data.m_rcLayout, CRect(20, 35, 350, 280));
        EXPECT_EQ(data.m_rcPie, CRect(21, 36, 351, 281));
        // The legend flag keeps its stored 2 instead of becoming 1, or the saved bytes below would
        // differ.
        EXPECT_EQ(std::tuple(data.m_bValueAxis, data.m_bShowLegend), std::tuple(1, 2));
        EXPECT_EQ(std::tuple(data.m_crChart, data.m_crLegend), std::tuple(0x010203u, 0x040506u));
        EXPECT_EQ(data.m_patChartArea, (tagPATTERNPROPERTY{1, 0, -1, -2, -3, 2, 2, 1, 0xF0F001, 0x101001, 0x202001}));
        EXPECT_EQ(std::tuple(data.m_patPlot.crFill, data.m_patLegend.crFill), std::tuple(0xF0F002u, 0xF0F004u));
        EXPECT_EQ(std::tuple(data.m_lfChart.lfHeight, data.m_nChartBaseHeight), std::tuple(18, 19));
        EXPECT_EQ(std::tuple(data.m_lfLegend.lfHeight, data.m_nLegendBaseHeight), std::tuple(13, 14));
        EXPECT_STREQ(data.m_title.szText, L"Sales");
        EXPECT_EQ(std::tuple(data.m_title.nBaseHeight, data.m_title.crColor), std::tuple(21, 0x404014u));

        const tagAXISPROPERTY& axis = data.m_axisY;
        EXPECT_EQ(std::tuple(axis.dMin, axis.dMax, axis.dStep, axis.dPixelsPerUnit), std::tuple(-2, 6, 0.5, 25));
        EXPECT_EQ(std::tuple(axis.nDivisions, axis.nBaseHeight, axis.bShowGrid), std::tuple(4, 15, 0));
        EXPECT_EQ(axis.ptUnitOffset, CPoint(5, 6));
        EXPECT_EQ(axis.patGrid.crBorder, 0x101011u);
        EXPECT_STREQ(axis.title.szText, L"Units");

        const tagPOINTPROPERTY& point = data.m_arrSeries[1].points[1];
        EXPECT_EQ(std::tuple(point.nLabelRefHeight, point.nLabelBaseHeight, point.nBaseHeight), std::tuple(21, 22, 23));
        EXPECT_EQ(std::tuple(point.nIndex, point.nLabelKind, point.bLabelMoved), std::tuple(1, LABEL_CUSTOM, TRUE));
        EXPECT_EQ(data.GetSeriesName(1), L"South");
        EXPECT_EQ(data.Values(0), (CValueArray{1.5, -2}));
        EXPECT_EQ(data.m_arrRanges, (CStringArray{L"B2:C2", L"B3:C3"}));
        EXPECT_EQ(data.m_arrPieItems[1].ptStart, CPoint(201, 50));
        EXPECT_EQ(std::tuple(data.m_bFixedMin, data.m_bFixedMax, data.m_dFixedMax), std::tuple(0, 1, 12.5));

        EXPECT_TRUE(Saved() == chart.Build(Layout::Current));
    }
}

TEST_F(ChartRecord, NewChartHasTheDocumentedSizeAndDefaults)
{
    const Bytes bytes = Saved();
    EXPECT_EQ(bytes.size(), 4472u);
    // One byte is compared at each offset. The axis records begin at 210 and 1842; within each,
    // 912 leads to the gridline flag, and 24 to the number of divisions.
    const std::pair<size_t, BYTE> expected[] = {
        {40, 1},           // a line chart
        {97, 1},           // with a legend,
        {210 + 912, 0},    // no category gridlines,
        {1842 + 912, 1},   // but value gridlines,
        {1842 + 24, 5},    // five steps,
        {3522, 1},         // a shown title
        {4326, 15},        // and the default font height;
        {4430 + 3 * 4, 2}, // an empty text counts its two terminators
    };
    for (const auto& [offset, value] : expected)
        EXPECT_EQ(bytes.at(offset), value) << offset;
}

TEST_F(ChartRecord, TrailerIsReadFromVersion74On)
{
    chart.fixedMin = -1;
    chart.fixedMax = 9;
    // 6.9 has a higher minor number than 7.4 but is still the older version, so the major number
    // decides first.
    for (const auto& [major, minor, read] : {std::tuple{7, 4, true}, {8, 0, true}, {7, 3, false}, {6, 9, false}})
    {
        SetVersion(major, minor);
        ASSERT_TRUE(Load(chart.Build()));
        // An older version loads all the same. It leaves the 30 bytes of the trailer unread, and
        // the limits from the loads before go back to 0.
        EXPECT_EQ(unread, read ? 0u : 30u);
        EXPECT_EQ(data.m_dFixedMin, read ? -1 : 0);
        EXPECT_EQ(data.m_dFixedMax, read ? 9 : 0);
    }
}

TEST_F(ChartRecord, EveryPrefixThatLacksMoreThanTheLastWordIsRefusedAndLeavesANewChart)
{
    // One short series keeps the record small, since the loop below loads it once for each
    // possible length.
    chart.series = {{L"North", {1}}};
    chart.fixedMin = chart.fixedMax = 1;
    const Bytes newChart = Saved();
    for (const Layout layout : kLayouts)
    {
        const Bytes whole = chart.Build(layout);
        for (size_t missing = 0; missing <= whole.size(); ++missing)
        {
            const bool loaded = Load(Bytes(whole.begin(), whole.end() - missing), layout);
            // Up to 4 missing bytes are tolerated, the size of the last word; a fifth would belong
            // to the field before it.
            ASSERT_EQ(loaded, missing <= 4) << missing;
            ASSERT_TRUE(loaded || (!data.m_bLoaded && Saved() == newChart)) << missing;
        }
    }
}

TEST_F(ChartRecord, DamagedCountsAreRefusedWithoutAllocatingForThem)
{
    chart.categories = {L""};
    for (const Layout layout : kLayouts)
    {
        const size_t labelCount = RecordBuilder::HeadSize(layout);
        const size_t textLength = labelCount + 4;
        // The empty category takes a length of 4 bytes and, in the current layout, two terminators
        // of 2 bytes each, so 4 + 4 = 8. In the legacy layout it is the length alone.
        const size_t pointCount = textLength + (layout == Layout::Current ? 8 : 4);
        for (const size_t offset : {RecordBuilder::kSeriesCountOffset, labelCount, textLength, pointCount})
        {
            // A count of -1 becomes huge once it is taken as unsigned, and INT_MAX would ask for
            // gigabytes.
            for (const int count : {-1, INT_MAX})
            {
                Bytes bytes = chart.Build(layout);
                RecordBuilder::Patch(bytes, offset, count);
                EXPECT_FALSE(Load(bytes, layout)) << count << " at " << offset;
            }
        }
    }
}

TEST_F(ChartRecord, LoadedFieldsAreMadeSafe)
{
    chart.title = std::wstring(250, L't');
    chart.faceName = std::wstring(32, L'f');
    // The explicit length 3 keeps the null character in the string. The loader ends that text
    // there, at "a", but leaves the 5000 letters whole.
    chart.categories = {std::wstring(L"a\0b", 3), std::wstring(5000, L'c')};
    // The 0 and the 1 disagree with the three values of each series, yet both series must end up
    // with three points.
    chart.series = {{L"North", {1, 2, 3}, 0}, {L"South", {1, 2, 3}, 1}};
    for (const Layout layout : kLayouts)
    {
        Bytes bytes = chart.Build(layout);
        RecordBuilder::Patch(bytes, RecordBuilder::kChartRectOffset, INT_MIN);
        RecordBuilder::Patch(bytes, RecordBuilder::kAxisXOffset + 24, -5);
        RecordBuilder::Patch(bytes, RecordBuilder::kAxisXOffset + 76, INT_MAX);
        ASSERT_TRUE(Load(bytes, layout));

        EXPECT_EQ(data.m_rcChart.left, -kCoordinateLimit);
        EXPECT_EQ(data.m_axisX.nDivisions, 0);
        EXPECT_EQ(data.m_axisX.lf.lfHeight, kFontHeightLimit);
        EXPECT_EQ(data.m_title.szText, std::wstring(249, L't'));
        EXPECT_EQ(data.m_title.lf.lfFaceName, std::wstring(31, L'f'));
        EXPECT_EQ(data.m_arrCategories, (CStringArray{L"a", chart.categories[1]}));
        for (const tagSERIESPROPERTY& series : data.m_arrSeries)
            EXPECT_EQ(std::tuple(series.nPointCount, series.points.GetSize()), std::tuple(3, 3));
    }
}

TEST_F(ChartRecord, WhateverIsSavedLoadsAndSavesToTheSameBytes)
{
    data.AddSeriesValues(std::make_unique<CValueArray>(CValueArray{1, NAN, 3}), 0);
    data.Values(0).SetSize(2);
    data.SyncSeriesProperty(0);
    CValueArray many;
    many.SetSize(200);
    data.AddSeriesValues(std::make_unique<CValueArray>(many), 1);
    // The count now claims seven series where two exist; after saving and loading it must be 2
    // again.
    data.SetSeriesCount(7);
    data.m_ptOrg.x = INT_MAX;
    data.m_patPlot.nLineWidth = -3;
    data.m_lfChart.lfFaceName[30] = L'x';
    data.m_title.szText[100] = L'x';

    const Bytes first = Saved();
    ASSERT_TRUE(Load(first));
    EXPECT_EQ(data.m_nSeriesCount, 2);
    // Bytes are compared because the values contain a NaN, which is unequal even to itself.
    EXPECT_TRUE(Saved() == first);
}

TEST_F(ChartRecord, AWordThatIsNoChartTypeLoadsAndSavesAsTheNearestType)
{
    // With all bits set, 0xFFFFFFFF becomes 0x83000001. The lowest family bit, 1, makes it lines,
    // so the bit 0x10000000 for lying on the side goes. Of the two marker bits 0x80000000 stays.
    // The share 0x02000000 also stays, because the stack 0x01000000 is set with it.
    const std::pair<DWORD, DWORD> cases[] = {
        {0x11000002, 0x11000002}, // a chart type stays
        {0xDEADBEEF, 0x80000001}, // both kinds of markers, and no stack: lines without markers, the first such type
        {0xFFFFFFFF, 0x83000001}, {0, 0x1},
        {0x02000000, 0x1},        {0x10, 0x1},
        {0x10000001, 0x1},        // lines on their side
        {0x01000003, 0x01000001}, // lines and columns: the lowest family bit decides
        {0x13000006, 0x13000002}, {0x0100000C, 0x01000004},
        {0x01000008, 0x8},        {0x02000002, 0x2}, // a share without a stack
    };
    for (const Layout layout : kLayouts)
    {
        for (const auto& [stored, type] : cases)
        {
            chart.type = stored;
            ASSERT_TRUE(Load(chart.Build(layout), layout));
            EXPECT_EQ(data.m_dwType, type) << std::hex << stored;
            DWORD saved = 0;
            // The temporary that Saved() returns lives until the end of the statement, so its
            // bytes can still be copied here. The copy also works where the offset is not aligned
            // for a DWORD.
            std::memcpy(&saved, &Saved().at(RecordBuilder::kTypeOffset), sizeof saved);
            EXPECT_EQ(saved, type);
        }
    }
}

TEST_F(ChartRecord, LimitsThatNoAxisCanShowAreLetGoAsTheAxisLetsThemGo)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    // A maximum counts only above the minimum, so 1 to 1 and 5 to 1 keep the minimum alone. NaN or
    // infinity drops just its own limit: NaN to 9 keeps the maximum.
    const struct
    {
        std::optional<double> min, max;
        int inForce;
    } cases[] = {
        {-1, 9, kFixedBoth},          {1, 1, kFixedMinimum}, {5, 1, kFixedMinimum}, {nan, 9, kFixedMaximum},
        {2, infinity, kFixedMinimum}, {-infinity, {}, 0},    {{}, nan, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.min.value_or(0) << " to " << c.max.value_or(0));
        chart.fixedMin = c.min;
        chart.fixedMax = c.max;
        ASSERT_TRUE(Load(chart.Build()));
        EXPECT_EQ(data.GetCustomYMinMax(nullptr, nullptr), c.inForce);
    }
}

TEST_F(ChartRecord, LegacyTextsAreReadInTheThreadsCodePage)
{
    // Each wide character stands for one byte of the legacy text. The bytes A4 A4 are 中 in the
    // code page of 1028, い in that of 2052 and two currency signs in that of 1033.
    chart.title = chart.faceName = chart.categories[0] = chart.series[0].name = L"\xA4\xA4-\xA4\xE5";
    const LCID before = GetThreadLocale();
    for (const auto& [language, text] : {std::pair{1028, L"中-文"}, {2052, L"い-ゅ"}, {1033, L"¤¤-¤å"}})
    {
        SetThreadLocale(language);
        // An ASSERT here would return before the locale is restored and so reach into later tests
        // on this thread.
        EXPECT_TRUE(Load(chart.Build(Layout::Legacy), Layout::Legacy));
        EXPECT_STREQ(data.m_title.szText, text);
        EXPECT_STREQ(data.m_lfLegend.lfFaceName, text);
        EXPECT_STREQ(data.m_arrCategories[0], text);
        EXPECT_STREQ(data.GetSeriesName(0), text);
    }
    SetThreadLocale(before);
}

TEST_F(ChartRecord, FileErrorsAreReportedAsFailure)
{
    BrokenFile file;
    // The exceptions of Read and Write must be caught inside Load and Save, which return false
    // instead.
    EXPECT_FALSE(data.Save(file));
    EXPECT_FALSE(data.Load(file));
}
