/*
 * Checks the chart's data model apart from cutting up cell blocks: adding and removing series,
 * default looks and colours, copying and comparing, axis limits, decimals and fonts. Values,
 * series records, cell ranges and name references are separate lists matched by index, so many
 * tests change one series and then look at all the lists. The series count can also be set from
 * outside, and must not be taken for the number of series really held.
 */
#include "core/model/Language.h"
#include "core/model/Palette.h"
#include "tests/core/model/ModelFixture.h"

#include <functional>
#include <limits>

using ChartData = ModelFixture;

TEST_F(ChartData, NewChartTakesItsCharacterSetFromTheLanguage)
{
    // The language outlives this test, so it is put back at the end. The loop must not use ASSERT,
    // which would return before that on a failure.
    const LANGID before = CurrentLanguage();
    for (const auto& [language, charSet] : {std::pair<LANGID, int>{1028, 136}, {1033, 1}, {2052, 134}, {1031, 1}})
    {
        SetCurrentLanguage(language);
        const CChartData fresh;
        EXPECT_EQ(fresh.m_lfLegend.lfCharSet, charSet);
        EXPECT_TRUE(SameFont(fresh.m_axisY.unitTitle.lf, fresh.m_lfLegend));
    }
    SetCurrentLanguage(before);
}

TEST_F(ChartData, NewSeriesGetsItsNameColourAndOneRecordForEachPoint)
{
    // Two different heights show where a new record takes its own from: base heights follow the
    // legend font, nLabelRefHeight the X axis title. Both are set before the series are added, as
    // Add reads them.
    data.m_axisX.title.lf.lfHeight = 17;
    data.m_lfLegend.lfHeight = 12;
    for (int series = 0; series < 10; ++series)
        Add({1, 2, 3});

    const tagSERIESPROPERTY& tenth = data.m_arrSeries[9];
    EXPECT_EQ(tenth.font.strText, SeriesName(10).c_str());
    EXPECT_EQ(tenth.nBaseHeight, 12);
    EXPECT_EQ(tenth.pattern, (tagPATTERNPROPERTY{1, 1, 1, -1, -1, 1, 0, 9, 0x00FFFF, 0, 0x00FFFF}));
    ASSERT_EQ(tenth.points.GetSize(), 3);

    const tagPOINTPROPERTY& point = tenth.points[2];
    // Point texts count from 0, series names from 1. The point's pattern differs from that of its
    // series only in the first field, 0 instead of 1.
    EXPECT_EQ(point.font.strText, L"2");
    EXPECT_EQ(point.pattern, (tagPATTERNPROPERTY{0, 1, 1, -1, -1, 1, 0, 9, 0x00FFFF, 0, 0x00FFFF}));
    EXPECT_EQ(point.label.pattern, (tagPATTERNPROPERTY{.nFillMode = -1, .nLineMode = -1, .nMarkerMode = -1}));
    EXPECT_FALSE(point.label.HasText());
    EXPECT_EQ(point.nLabelRefHeight, 17);
    EXPECT_EQ(point.nBaseHeight, 12);
}

TEST_F(ChartData, ANewSeriesTakesTheFirstAutomaticColourThatNoSeriesShows)
{
    // COLORREF keeps red in the low byte, so 0x8080FF is a light red. Red and yellow are the
    // automatic colours of the first and second series.
    constexpr COLORREF kRed = 0x8080FF, kYellow = 0x80FFFF, kCyan = 0xFFFF80;
    const auto paint = [](tagSERIESPROPERTY& series, int fillMode, int lineMode, COLORREF color) {
        series.pattern.nFillMode = fillMode;
        series.pattern.nLineMode = lineMode;
        series.pattern.crFill = series.pattern.crLine = color;
    };
    // Removing the second of three series frees yellow, so the next one takes it rather than the
    // fourth colour. Painting the first series yellow frees red. Once every colour is shown, the
    // new series falls back on the automatic colour of its own index.
    const struct
    {
        const char* name;
        int series;
        std::function<void(CChartData&)> change;
        COLORREF expected;
    } cases[] = {
        {"the second of three removed", 3, [](CChartData& d) { d.RemoveSeries(1); }, kYellow},
        {"the first given the second's colour", 2,
         [&](CChartData& d) { paint(d.m_arrSeries[0], MODE_CUSTOM, MODE_CUSTOM, kYellow); }, kRed},
        {"automatic where it stands, or none", 2,
         [&](CChartData& d) {
             paint(d.m_arrSeries[0], MODE_CUSTOM, MODE_NONE, kCyan);
             paint(d.m_arrSeries[1], MODE_AUTOMATIC, MODE_AUTOMATIC, kCyan);
         },
         kRed},
        {"every colour shown", kPaletteSize, [](CChartData&) {}, AutomaticColor(kPaletteSize)},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        data.RemoveAllSeries();
        for (int series = 0; series < c.series; ++series)
            Add({1});
        c.change(data);
        // The patterns are copied before the last Add, because a new series must not recolour
        // those already there.
        std::vector<tagPATTERNPROPERTY> before;
        for (const tagSERIESPROPERTY& series : data.m_arrSeries)
            before.push_back(series.pattern);
        Add({1});

        const tagPATTERNPROPERTY& added = data.m_arrSeries[data.SeriesCount() - 1].pattern;
        EXPECT_EQ(added.crFill, c.expected);
        EXPECT_EQ(added.crLine, c.expected);
        for (int series = 0; series < std::ssize(before); ++series)
            EXPECT_EQ(data.m_arrSeries[series].pattern, before[series]) << "series " << series;
    }
}

TEST_F(ChartData, InsertingAndRemovingKeepEverythingWithItsSeries)
{
    data.m_arrRanges = {L"B1:C1", L"B2:C2"};
    data.m_arrNameRefs = {L"A1", L"A2"};
    Add({1});
    Add({2, 2});

    // A series without cells gets ={1} as its range and an empty name reference, which keeps the
    // later entries at the right index. Its default name takes the number 3 from the count of
    // series, not from its position.
    Insert({3, 3, 3}, 1);
    EXPECT_EQ(Values(), (Table{{1}, {3, 3, 3}, {2, 2}}));
    EXPECT_EQ(Names(), (Texts{SeriesName(1), SeriesName(3), SeriesName(2)}));
    EXPECT_EQ(data.m_arrSeries[1].points.GetSize(), 3);
    EXPECT_EQ(List(data.m_arrRanges), (Texts{L"B1:C1", L"={1}", L"B2:C2"}));
    EXPECT_EQ(List(data.m_arrNameRefs), (Texts{L"A1", L"", L"A2"}));

    // The pie list is shorter than the series list, so removing series 1 must not touch it. Two
    // series are then left, index 2 is out of range, and that call changes nothing.
    data.m_arrPieItems.SetSize(1);
    data.RemoveSeries(1);
    data.RemoveSeries(2);
    EXPECT_EQ(data.m_arrPieItems.GetSize(), 1);
    data.RemoveSeries(0);
    EXPECT_TRUE(data.m_arrPieItems.IsEmpty());
    EXPECT_EQ(Values(), (Table{{2, 2}}));
    EXPECT_EQ(Names(), Texts{SeriesName(2)});
    EXPECT_EQ(List(data.m_arrRanges), Texts{L"B2:C2"});
    EXPECT_EQ(List(data.m_arrNameRefs), Texts{L"A2"});
    EXPECT_EQ(data.m_nSeriesCount, 1);
}

TEST_F(ChartData, CountSetByTheHostLeavesNoHoles)
{
    // This raises the count to 5 with no series behind it. Inserting at 4 sets it back to the real
    // number, 1; after the second call, the loops over series and the copy must cope with the
    // excess.
    data.SetSeriesCount(5);
    Insert({1}, 4);
    EXPECT_EQ(data.m_nSeriesCount, 1);

    data.SetSeriesCount(5);
    data.UpdateBaseFontHeights();
    data.ReloadFromCells();
    EXPECT_EQ(CChartData(data).SeriesCount(), 1);
}

TEST_F(ChartData, RangeWithoutPlottedCellsIsDroppedAndTheArrayStaysTheCallers)
{
    book.Fill(L"A1", {{L"a", L"b"}, {1, L"c"}});
    data.m_arrRanges = {L"A1:B1", L"A2:B2"};
    // The array lives on the stack, so the chart must not delete it when it refuses the series.
    // A1:B1 holds only text and is dropped; in A2:B2 one number is enough to keep the range.
    CValueArray hosts{0, 0};
    EXPECT_FALSE(data.AddSeriesValues(&hosts, 0));
    EXPECT_TRUE(Insert({1, 0}, 1));
    EXPECT_EQ(Values(), (Table{{1, 0}}));
    EXPECT_EQ(List(data.m_arrRanges), Texts{L"A2:B2"});
}

TEST_F(ChartData, OwnArrayHandedOverAgainOnlyBringsThePointRecordsInLine)
{
    Add({1});
    data.m_arrSeries[0].points[0].pattern.crFill = 0x123456;
    // The values are changed in place and the chart's own array is passed back. That must not add
    // a second series, only fit the records: two new ones take the look of the first, and later
    // the surplus goes.
    data.Values(0) = {1, 2, 3};
    EXPECT_TRUE(data.AddSeriesValues(&data.Values(0), 0));
    EXPECT_EQ(data.SeriesCount(), 1);
    EXPECT_EQ(data.m_arrSeries[0].points[2].pattern.crFill, 0x123456u);

    data.Values(0) = {1};
    data.AddSeriesValues(&data.Values(0), 0);
    EXPECT_EQ(data.m_arrSeries[0].nPointCount, 1);
}

TEST_F(ChartData, ReferenceIsStoredAtItsSeriesIndex)
{
    // References may arrive before their series and in any order; the entries skipped are filled
    // with ={1} for ranges and with empty texts for names.
    data.SetSeriesRange(2, L"B3:C3");
    data.SetSeriesNameRef(1, L"A2");
    EXPECT_EQ(List(data.m_arrRanges), (Texts{L"={1}", L"={1}", L"B3:C3"}));
    EXPECT_EQ(List(data.m_arrNameRefs), (Texts{L"", L"A2"}));
}

TEST_F(ChartData, CopyIsIndependentOfItsSource)
{
    Add({1, 2});
    CChartData copy;
    copy.Copy(data);
    // Copying onto itself must not lose the values: the second one is still 2 below.
    copy.Copy(copy);
    copy.Values(0)[0] = 9;
    EXPECT_EQ(Values(), (Table{{1, 2}}));
    EXPECT_EQ(copy.Values(0)[1], 2);
    EXPECT_EQ(copy.m_pChart, this);
}

TEST_F(ChartData, DiffersSeesReferencesAndOptionsButNotLooksOrValues)
{
    Add({1});
    const std::pair<std::function<void(CChartData&)>, bool> changes[] = {
        {[](CChartData& d) { d.m_arrRanges.Add(L"A1"); }, true},
        {[](CChartData& d) { d.m_arrNameRefs.Add(L"A1"); }, true},
        {[](CChartData& d) { d.m_strCategoryRange = L"A1"; }, true},
        {[](CChartData& d) { d.m_bShowLegend = FALSE; }, true},
        {[](CChartData& d) { d.m_title.SetText(L"x"); }, true},
        {[](CChartData& d) { d.m_axisX.title.bShow = FALSE; }, true},
        {[](CChartData& d) { d.m_axisY.title.SetText(L"x"); }, true},
        {[](CChartData& d) { d.m_axisY.bVisible = FALSE; }, true},
        {[](CChartData& d) { d.SetDataSignKind(kLabelChoiceValue); }, true},
        {[](CChartData& d) { d.m_axisY.bShowGrid = FALSE; }, false},
        {[](CChartData& d) { d.SpreadTextColor(1); }, false},
        {[](CChartData& d) { d.Values(0)[0] = 2; }, false},
    };
    for (const auto& change : changes)
    {
        // Each change starts from a fresh copy, so an earlier difference cannot hide a later one
        // that goes unnoticed.
        CChartData changed(data);
        change.first(changed);
        EXPECT_EQ(data.Differs(changed), change.second) << "change " << &change - changes;
    }
}

TEST_F(ChartData, LabelChoiceReachesEveryPointAndDropsCustomTexts)
{
    Add({1, 2});
    EXPECT_EQ(data.GetPointProperty(0, 1), nullptr);
    // An unknown choice such as 9 is treated like 1. The custom text is set again in each round,
    // since each choice clears it.
    for (const auto& [choice, kind] : {std::pair{1, 2}, {2, 4}, {3, 1}, {9, 2}})
    {
        data.m_arrSeries[0].points[1].label.SetText(L"custom");
        data.SetDataSignKind(choice);
        EXPECT_EQ(data.GetPointProperty(0, 1)->nLabelKind, kind);
        EXPECT_FALSE(data.GetPointProperty(0, 1)->label.HasText());
    }
}

TEST_F(ChartData, FixedLimitsAreFixedOnlyWhenTheyMakeSenseAndThoseNoAxisCanShowChangeNothing)
{
    constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    const struct
    {
        double min, max;
        int kind;
        bool accepted;
        int inForce;
        std::pair<double, double> stored;
    } cases[] = {
        {6, 5, 3, false, 0, {6, 5}}, // reversed: stored, and neither fixed
        {6, 5, 1, true, 1, {6, 5}},
        {6, 5, 2, true, 2, {6, 5}},
        {1, 9, 7, true, 0, {1, 9}},
        // What no axis can show leaves the limits as they were, 1 to 2.
        {5, 5, 3, false, 3, {1, 2}},
        {kNan, 5, 1, false, 3, {1, 2}},
        {1, kNan, 3, false, 3, {1, 2}},
        {-kInfinity, 5, 3, false, 3, {1, 2}},
        {0, kInfinity, 2, false, 3, {1, 2}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.min << ", " << c.max << ", " << c.kind);
        // Starting from 1 and 2, both fixed, makes an ignored call visible as 3 and {1, 2}. A
        // false result has two forms: 6 and 5 are stored with neither limit in force, while 5 and
        // 5 are not stored at all.
        ASSERT_TRUE(data.SetCustomYMinMax(1, 2, kFixedBoth));
        EXPECT_EQ(data.SetCustomYMinMax(c.min, c.max, c.kind), c.accepted);
        double min = 0, max = 0;
        EXPECT_EQ(data.GetCustomYMinMax(&min, &max), c.inForce);
        EXPECT_EQ(std::pair(min, max), c.stored);
    }
}

TEST_F(ChartData, DecimalScaleKeepsOneDecimalMoreThanTheStepAtAnyMagnitude)
{
    // The scale is ten to the number of decimals plus one: 0.25 has two, which gives 1000. The sum
    // 0.1 + 0.2 is not exactly 0.3 in binary, yet must count as one decimal. Zero, NaN and whole
    // steps give 10.
    const std::pair<double, double> cases[] = {{2, 10},        {0.25, 1000}, {0.1 + 0.2, 100}, {1e-5, 1e6},
                                               {2.5e-9, 1e11}, {1.5e6, 10},  {0, 10},          {NAN, 10}};
    for (const auto& [step, scale] : cases)
    {
        data.m_axisY.dStep = step;
        EXPECT_EQ(data.GetDecimalScale(), scale) << step;
    }
}

TEST_F(ChartData, ChartFontAndColourSpreadToAllTextsButTheUnitTitles)
{
    Add({1});
    // Escapement is in tenths of a degree, so 900 is an upright title. Spreading a font must keep
    // that rotation and change only the rest, such as the height.
    data.m_axisY.title.lf.lfEscapement = 900;
    LOGFONTW font = DefaultFont();
    font.lfHeight = 22;
    data.SpreadFont(font);
    data.SpreadTextColor(0xFF);

    const tagTITLEPROPERTY& label = data.m_arrSeries[0].points[0].label;
    EXPECT_TRUE(SameFont(label.lf, font));
    EXPECT_EQ(label.nBaseHeight, 22);
    EXPECT_EQ(label.crColor, 0xFFu);
    EXPECT_EQ(data.m_axisY.title.lf.lfHeight, 22);
    EXPECT_EQ(data.m_axisY.title.lf.lfEscapement, 900);
    EXPECT_EQ(data.m_axisY.unitTitle.lf.lfHeight, 15);

    // With the value axis off, the new colour reaches the X axis while the Y axis keeps 0xFF from
    // the call before.
    data.m_bValueAxis = FALSE;
    data.SpreadTextColor(0xAA);
    EXPECT_EQ(data.m_axisX.crColor, 0xAAu);
    EXPECT_EQ(data.m_axisY.crColor, 0xFFu);
}
