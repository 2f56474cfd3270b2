/*
 * Exercises a chart document through the exported calls: inserting, deleting and renaming sheets,
 * copying charts, and saving and loading them. Many tests follow one path: build a chart with the
 * host, take its saved bytes, destroy the chart, load the bytes back, and compare the new bytes or
 * pixels with the earlier ones. After a load, BindCharts has to come before the next paint. Where
 * two pictures are compared, the tracker handles are erased before each, so that the selection
 * cannot make them differ.
 */
#include "classlib/base/CMemFile.h"
#include "core/model/CChartData.h"
#include "tests/api/ApiFixture.h"
#include "tests/support/HeapBlocks.h"
#include "tests/support/InputDriver.h"
#include "tests/support/RecordBuilder.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <random>
#include <string>

namespace
{
class Document : public Api
{
protected:
    /// The number of charts on each sheet.
    std::vector<int> Counts() const
    {
        std::vector<int> counts;
        double limit = 0;
        // The number of sheets is found by probing: the call raises for a sheet that does not
        // exist, which ends the loop. No chart is meant, hence the index -1, and what lands in
        // limit is ignored.
        for (int sheet = 0; !Raises([&] { GetCustomYMinMax(&limit, &limit, sheet, -1, doc); }); ++sheet)
            counts.push_back(GetCount(sheet, doc));
        return counts;
    }

    // Returns what Load returns. A failed load can still leave charts on the sheet, namely those
    // read whole before the damage.
    BOOL LoadBytes(const std::vector<BYTE>& bytes, int sheet = 0, BOOL legacy = FALSE, int minorVersion = 4) const
    {
        CMemFile file(bytes);
        return Load(&file, sheet, doc, legacy, 7, minorVersion);
    }
};

TEST_F(Document, SheetsAreInsertedAndDeletedWithTheirCharts)
{
    // Creating a chart on sheet 2 of an empty document also creates the sheets 0 and 1 before it.
    CreateChart(nullptr, nullptr, 2, doc);
    EXPECT_EQ(Counts(), (std::vector{0, 0, 1}));
    // Two sheets go in before the chart, which moves from sheet 2 to sheet 4. The document ends
    // with one more empty sheet after it, so there are six.
    InsertChartDoc(1, 2, 4, doc);
    EXPECT_EQ(Counts(), (std::vector{0, 0, 0, 0, 1, 0}));
    DeleteChartDoc(0, 3, 0, doc);
    EXPECT_EQ(Counts(), (std::vector{0, 1, 0}));

    // Each of these reaches outside the three sheets: 1 + 3 is past the end, 4 is beyond the place
    // after the last sheet, and -1 is before the first. The counts afterwards show that a refused
    // call changes nothing, not even in part.
    EXPECT_TRUE(Raises([&] { DeleteChartDoc(1, 3, 0, doc); }));
    EXPECT_TRUE(Raises([&] { InsertChartDoc(4, 1, 0, doc); }));
    EXPECT_TRUE(Raises([&] { InsertChartDoc(-1, 1, 0, doc); }));
    EXPECT_EQ(Counts(), (std::vector{0, 1, 0}));

    // Deleting every sheet leaves one empty sheet, not none.
    DeleteChartDoc(0, 3, 0, doc);
    EXPECT_EQ(Counts(), std::vector{0});
}

TEST_F(Document, AChartReadsTheSheetThatItHasMovedTo)
{
    host.AddChart();
    host.book.AddSheet(L"Second");
    host.book.Set(L"Second!A2", L"East");
    InsertChartDoc(0, 1, 0, doc);
    // The inserted sheet pushed the chart from sheet 0 to sheet 1, so the host must show that
    // sheet before it paints. ReGetData then reads the cells anew, and the series name comes from
    // A2 of the second sheet.
    host.sheet = 1;
    ReGetData(0, 1, doc);
    host.Paint();

    wchar_t name[kBufferSize] = {};
    GetSeriesName(0, name, 0, 1, doc);
    EXPECT_STREQ(name, L"East");
}

TEST_F(Document, ARenamedSheetIsFollowedButNotSheetsThatEndAlike)
{
    // Only a whole, equally written sheet name may match. It counts at the start of a reference,
    // after a colon and after an equals sign; a letter of any script, a space, an underscore or a
    // digit before it makes it the end of another name, and "data" differs in case.
    CStringArray ranges{L"Data!A1:Data!B4", L"MyData!A1", L"My Data!A1", L"销Data!A1",
                        L"_Data!A1",        L"2Data!A1",  L"data!A1",    L"=Data!A1"};
    CString categories(L"Data!B1:E1");
    host.AddEmptyChart();
    SetChartDataArea(&ranges, 0, 0, doc);
    SetXSign(0, &ranges, &categories, 0, doc);

    // An empty old name must match nothing; otherwise "Other" would turn up in the ranges compared
    // below.
    AdjustDataPageLabel(L"", L"Other", doc);
    AdjustDataPageLabel(L"Data", L"Sales", doc);
    EXPECT_EQ(ListOf(GetChartDataArea),
              L"Sales!A1:Sales!B4|MyData!A1|My Data!A1|销Data!A1|_Data!A1|2Data!A1|data!A1|=Sales!A1");
    EXPECT_EQ(TextOf(GetXSign), L"Sales!B1:E1");
}

TEST_F(Document, CopiesLandOnTopAndAreIndependent)
{
    host.AddChart(CHART_TYPE_PIE);
    host.AddChartAt({10, 10, 310, 210});
    EraseTrackerHandle(0, doc);
    const std::vector<COLORREF> picture = host.Paint().Pixels();

    // A sheet cannot be copied onto itself. Copying to sheet 2 creates the sheets up to it, and
    // copying the empty sheet 1 reports FALSE because there is nothing to copy.
    EXPECT_FALSE(CopyChart(0, 0, doc));
    EXPECT_TRUE(CopyChart(0, 2, doc));
    EXPECT_EQ(Counts(), (std::vector{2, 0, 2}));
    EXPECT_FALSE(CopyChart(1, 2, doc));

    // Removing sheets 0 and 1 destroys the originals and makes the copy sheet 0. The same picture
    // afterwards shows that the copies share nothing with the charts they came from, and chart 1,
    // the upper one, is current.
    DeleteChartDoc(0, 2, 0, doc);
    EXPECT_EQ(GetCurChart(0, doc), 1);
    EXPECT_TRUE(host.Paint().Pixels() == picture);
}

TEST_F(Document, SavedChartsLoadInStackingOrderAndSaveAndLookTheSame)
{
    EXPECT_TRUE(host.SavedBytes().empty());
    host.AddChart(CHART_TYPE_PIE);
    host.AddChartAt({10, 10, 310, 210}, CHART_TYPE_AREA);
    // Raises the pie, added first as chart 0, above the area chart. Charts are stored from bottom
    // to top, so after loading the pie is chart 1.
    SetTopLevel(0, 0, doc);
    EraseTrackerHandle(0, doc);
    const std::vector<COLORREF> picture = host.Paint().Pixels();
    const std::vector<BYTE> bytes = host.SavedBytes();

    DeleteChartDoc(0, 1, 0, doc);
    ASSERT_TRUE(LoadBytes(bytes));
    // Compared before binding and drawing, so this checks loading and saving alone.
    EXPECT_EQ(host.SavedBytes(), bytes);
    EXPECT_EQ(GetChartType(1, 0, doc), CHART_TYPE_PIE);
    host.BindCharts();
    EXPECT_TRUE(IsActive(0, doc));
    EraseTrackerHandle(0, doc);
    EXPECT_TRUE(host.Paint().Pixels() == picture);
    EXPECT_FALSE(IsModified(0, doc));
}

// The layout that drawing computes must be stable: once a chart has been drawn and saved, opening,
// drawing and saving it again has to give the same bytes. The cases vary what moves the layout,
// such as labels, long names, a title and a new size.
TEST_F(Document, AChartDrawnOnceSavesTheSameAfterEveryOpenDrawAndSave)
{
    constexpr CRect kFirst = TestHost::kFirstChartRect;
    constexpr DWORD kBars = CHART_TYPE_COLUMN | CHART_TYPE_HORIZONTAL;
    constexpr int kValues = kLabelChoiceValue;
    // The cases keep only a pointer to this text, so it has to outlive them.
    const std::wstring longText(60, L'x');
    const struct
    {
        const char* name;
        DWORD type;
        CRect rect;
        LPCWSTR category;
        int labels;
        bool title;
        CRect resized; ///< Empty for none.
    } cases[] = {
        {"pie with labels", CHART_TYPE_PIE, kFirst, L"Q1", kValues, false, {}},
        {"pie with long categories", CHART_TYPE_PIE, {60, 60, 260, 210}, longText.c_str(), kValues, false, {}},
        {"resized pie", CHART_TYPE_PIE, kFirst, L"Q1", kLabelChoicePercent, false, {10, 10, 700, 200}},
        {"resized columns with a title", CHART_TYPE_COLUMN, kFirst, L"Q1", kLabelChoiceNone, true, {0, 0, 300, 500}},
        {"narrow bars with long names", kBars, {60, 60, 200, 160}, longText.c_str(), kLabelChoiceNone, true, {}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // B1 holds a category and A2 the name of a series, so a long text strains both the labels
        // and the legend.
        host.book.Set(L"B1", c.category);
        host.book.Set(L"A2", c.category);
        host.AddChartAt(c.rect, c.type);
        ShowDataSign(c.labels, 0, 0, doc);
        // Painting here lays out the title at the first size, so that a resize below has to adapt
        // a layout that already exists.
        if (c.title)
        {
            CString title = L"Sales";
            SetChartTitle(0, &title, 0, doc);
            host.Paint();
        }
        if (!c.resized.IsRectEmpty())
            SetChartRect(0, &c.resized, 0, doc, FALSE);
        host.Paint();
        const std::vector<BYTE> drawn = host.SavedBytes();

        // Both rounds load the first save, not the result of the round before, so a drift cannot
        // become the new reference.
        for (int round = 0; round < 2; ++round)
        {
            DestroyChart(0, 0, doc);
            ASSERT_TRUE(LoadBytes(drawn));
            host.BindCharts();
            host.Paint();
            EXPECT_TRUE(host.SavedBytes() == drawn) << round;
            // Equal bytes would not reveal an inverted rectangle, since it would be stored and
            // read back unchanged. Empty rectangles are allowed.
            const CChartData& data = *GetDataHandle(0, 0, doc);
            for (const CRect& rect : {data.m_rcLayout, data.m_rcPlot, data.m_rcPie})
                EXPECT_TRUE(rect.right >= rect.left && rect.bottom >= rect.top) << rect;
        }
        // The next case addresses its chart as index 0, so the sheet must be empty again.
        DestroyChart(0, 0, doc);
    }
}

TEST_F(Document, ChartsLoadedBesideBoundOnesGetTheWindowAndTheirPlace)
{
    host.AddChartAt({10, 10, 310, 210});
    const std::vector<BYTE> bytes = host.SavedBytes();
    DestroyChart(0, 0, doc);
    host.AddChartAt({400, 300, 700, 500});
    // Loading appends: the chart already on the sheet stays chart 0 and the loaded one becomes
    // chart 1.
    ASSERT_TRUE(LoadBytes(bytes));
    host.BindCharts();
    const CRect place(20, 30, 370, 280);
    SetChartRect(1, place, 0, doc, FALSE);
    ReGetData(1, 0, doc);
    host.Paint();

    EXPECT_EQ(host.book.lastHost, host.HostObject());
    EXPECT_EQ(host.ChartRect(1), place);
    // The stored chart is 300 by 200 and would end at (320, 230) from this origin. The point lies
    // inside only at the new size of 350 by 250, which ends at (370, 280).
    EXPECT_EQ(host.Paint().Pixel(360, 270), Canvas::kWhite) << "the chart area at its new size";
    InputDriver input(host.ChartWindow());
    EXPECT_FALSE(input.RightClick(place.TopLeft() + CSize(4, 4)).empty()) << "the chart area's menu";
}

TEST_F(Document, LoadFollowsTheLayoutAndVersionThatTheHostNames)
{
    RecordBuilder old;
    // Without the trailer the legacy record loads as minor version 3 but fails as version 4, which
    // expects it.
    old.trailer = false;
    const auto record = old.Build(RecordBuilder::Layout::Legacy);
    EXPECT_TRUE(LoadBytes(RecordBuilder::Sheet({record, record}), 0, TRUE, 3));
    EXPECT_EQ(SeriesName(1, 1), L"South");
    EXPECT_FALSE(LoadBytes(RecordBuilder::Sheet({record}), 1, TRUE, 4));
    // A sheet of no records is a valid stream, unlike one that is cut off. Both leave a sheet with
    // no charts, as the counts show.
    EXPECT_TRUE(LoadBytes(RecordBuilder::Sheet({}), 2));
    EXPECT_EQ(Counts(), (std::vector{2, 0, 0}));
}

TEST_F(Document, EveryCutOffStreamFailsAndLeavesAUsableSheet)
{
    RecordBuilder small;
    // One series with one value keeps the stream short, because the loop loads every prefix of it.
    small.series = {{L"North", {1}}};
    const std::vector<BYTE> whole = RecordBuilder::Sheet({small.Build()});
    Canvas canvas(10, 10);
    // Stops short of the last int, which a stream may lack: the load after the loop leaves it out
    // and still succeeds.
    for (std::size_t length = 0; length < whole.size() - sizeof(int); ++length)
    {
        ASSERT_FALSE(LoadBytes({whole.begin(), whole.begin() + length})) << length;
        ASSERT_EQ(host.ChartCount(), 0);
        // A failed load must leave a sheet that can still be bound, drawn and saved. Deleting it
        // then gives the next length a fresh one.
        host.BindCharts();
        DrawAllChart(&canvas.Dc(), 0, doc);
        CMemFile file;
        ASSERT_TRUE(Save(&file, 0, doc));
        DeleteChartDoc(0, 1, 0, doc);
    }
    EXPECT_TRUE(LoadBytes({whole.begin(), whole.end() - sizeof(int)}));
}

TEST_F(Document, EveryDamagedOrForeignStreamFailsAndKeepsOnlyTheChartsReadWhole)
{
    using Layout = RecordBuilder::Layout;
    const Bytes record = RecordBuilder().Build();
    Bytes damaged = record;
    RecordBuilder::Patch(damaged, RecordBuilder::HeadSize(Layout::Current), -1); // the count of category labels
    // The first int of a sheet is its number of charts; this replaces it and leaves the record as
    // it was.
    const auto counted = [&](int count) {
        Bytes bytes = RecordBuilder::Sheet({record});
        RecordBuilder::Patch(bytes, 0, count);
        return bytes;
    };
    struct Case
    {
        std::string name;
        Bytes bytes;
        BOOL legacy;
        int whole; ///< The records before the damage.
    };
    std::vector<Case> cases = {
        {"a negative count", counted(-1), FALSE, 0},
        {"the least count", counted(INT_MIN), FALSE, 0},
        {"more charts than records", counted(2), FALSE, 1},
        {"a damaged second record", RecordBuilder::Sheet({record, damaged}), FALSE, 1},
        {"a legacy record as a current one", RecordBuilder::Sheet({RecordBuilder().Build(Layout::Legacy)}), FALSE, 0},
        {"a current record as a legacy one", RecordBuilder::Sheet({record}), TRUE, 0},
    };
    for (const std::size_t size : {5000, 40000})
    {
        for (unsigned seed = 1; seed <= 8; ++seed)
        {
            // Fixed seeds make the noise the same on every run, so a failure can be repeated from
            // the name of its case.
            std::mt19937 random(seed);
            Bytes noise(size);
            std::ranges::generate(noise, [&] { return static_cast<BYTE>(random()); });
            cases.push_back({std::to_string(size) + " random bytes, seed " + std::to_string(seed), noise, FALSE, 0});
        }
    }

    // This chart stays at index 0 throughout and must survive each failed load. With a count of 2
    // but one record, for example, the load fails and the sheet holds 1 + 1 charts.
    host.AddChart();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(LoadBytes(c.bytes, 0, c.legacy));
        ASSERT_EQ(host.ChartCount(), 1 + c.whole);
        for (int chart = 1; chart <= c.whole; ++chart)
            EXPECT_EQ(SeriesName(1, chart), L"South");
        while (host.ChartCount() > 1)
            DestroyChart(1, 0, doc);
    }
}

TEST_F(Document, APlaceSetBeforeTheFirstDrawIsSavedAndComesBackWithTheChart)
{
    const CRect place(40, 60, 340, 260);
    const int chart = host.AddEmptyChart();
    host.SetCells(chart, TestHost::kSampleRange);
    EXPECT_FALSE(host.SavedBytes().empty()); // where CreateChartData put it
    SetChartRect(chart, &place, 0, doc, FALSE);
    EraseTrackerHandle(0, doc);
    EXPECT_TRUE(IsModified(0, doc));
    const std::vector<BYTE> bytes = host.SavedBytes();
    EXPECT_FALSE(IsModified(0, doc));
    // Reads an int from the first record, whose offsets begin after the count of charts. The copy
    // avoids relying on the alignment of the bytes.
    const auto word = [&](std::size_t offset) {
        int value = 0;
        std::memcpy(&value, &bytes.at(sizeof(int) + offset), sizeof value);
        return value;
    };
    EXPECT_EQ(CPoint(word(0), word(4)), place.TopLeft()) << "the origin";
    const std::size_t rect = RecordBuilder::kChartRectOffset;
    // The chart's rectangle is stored relative to its origin, so (40, 60, 340, 260) becomes (0, 0,
    // 300, 200).
    EXPECT_EQ(CRect(word(rect), word(rect + 4), word(rect + 8), word(rect + 12)), CRect(CPoint(), place.Size()));
    const std::vector<COLORREF> picture = host.Paint().Pixels();
    EXPECT_FALSE(IsModified(0, doc)) << "drawing it where it was saved changes nothing";

    DestroyChart(chart, 0, doc);
    ASSERT_TRUE(LoadBytes(bytes));
    host.BindCharts();
    EraseTrackerHandle(0, doc);
    EXPECT_EQ(host.ChartRect(0), place);
    EXPECT_TRUE(host.Paint().Pixels() == picture);
}

// A host may place a chart before it has cells to give it, save the sheet, and fill the chart after loading.
TEST_F(Document, AChartPlacedBeforeItHasSeriesIsSavedWhereTheHostPutIt)
{
    const CRect place(40, 60, 340, 260);
    for (const bool drawnEmpty : {false, true})
    {
        const int placed = host.AddEmptyChart();
        SetChartRect(placed, &place, 0, doc, FALSE);
        // An empty chart may or may not be drawn before it is saved; neither may change the place
        // or the later picture.
        if (drawnEmpty)
            host.Paint();
        const std::vector<BYTE> bytes = host.SavedBytes();
        DestroyChart(placed, 0, doc);
        ASSERT_TRUE(LoadBytes(bytes));
        host.BindCharts();
        EXPECT_EQ(host.ChartRect(0), place) << "drawn empty: " << drawnEmpty;

        // Its fonts and boxes are those of its size, as if it had had its series before it was saved.
        host.SetCells(0, TestHost::kSampleRange);
        EraseTrackerHandle(0, doc);
        const std::vector<COLORREF> loaded = host.Paint().Pixels();
        DestroyChart(0, 0, doc);
        const int filled = host.AddEmptyChart();
        host.SetCells(filled, TestHost::kSampleRange);
        SetChartRect(filled, &place, 0, doc, FALSE);
        // Called for what saving does to the chart; the bytes are not used. The chart compared
        // with must also have been saved before its first draw, but with its series already in it.
        host.SavedBytes();
        EraseTrackerHandle(0, doc);
        EXPECT_TRUE(host.Paint().Pixels() == loaded) << "drawn empty: " << drawnEmpty;
        DestroyChart(filled, 0, doc);
    }
}

// Nothing is painted here, so the copy has to take over a place that no draw has applied yet.
TEST_F(Document, ACopyOfAChartPlacedBeforeItsFirstDrawStandsWhereTheHostPutIt)
{
    const CRect place(40, 60, 340, 260);
    const int chart = host.AddEmptyChart();
    host.SetCells(chart, TestHost::kSampleRange);
    SetChartRect(chart, &place, 0, doc, FALSE);
    ASSERT_TRUE(CopyChart(0, 1, doc)); // a sheet that the user has not opened yet
    for (const int sheet : {0, 1})
    {
        RECT rect{};
        GetChartRect(0, &rect, sheet, doc);
        EXPECT_EQ(CRect(rect), place) << "sheet " << sheet;
    }
}

TEST_F(Document, NewDataForAChartFreesTheDataThatItHad)
{
    const int chart = host.AddEmptyChart();
    CreateChartData(chart, 0, 0, 0, 0, 0, doc);
    // Measured once the chart has data, so each later call replaces like with like and the count
    // must stay level.
    const int level = CountHeapBlocks();
    for (int round = 0; round < 3; ++round)
        CreateChartData(chart, 0, 0, 0, 0, 0, doc);
    // Freeing the old data before storing the new would destroy the very data handed in; the count
    // would drop below the level.
    SetDataHandle(chart, GetDataHandle(chart, 0, doc), 0, doc); // its own data, which it keeps
    EXPECT_EQ(CountHeapBlocks(), level);
    EXPECT_EQ(GetSeriesCount(chart, 0, doc), 0);
}

TEST_F(Document, AChartStoredWithAWordThatIsNoChartTypeIsDrawnAsTheNearestType)
{
    constexpr DWORD kLines = CHART_TYPE_LINE | CHART_TYPE_NOMARKER;
    host.AddChart(kLines);
    EraseTrackerHandle(0, doc);
    const std::vector<COLORREF> lines = host.Paint().Pixels();
    // Only the type word is changed in these bytes, so the loaded chart can match the picture only
    // if the type is mapped to kLines.
    std::vector<BYTE> bytes = host.SavedBytes();
    // Lines of markers only and without markers, as an older file may hold, which drew nothing at all.
    RecordBuilder::Patch(bytes, sizeof(int) + RecordBuilder::kTypeOffset, static_cast<int>(0xDEADBEEF));
    DestroyChart(0, 0, doc);

    ASSERT_TRUE(LoadBytes(bytes));
    host.BindCharts();
    EraseTrackerHandle(0, doc);
    EXPECT_EQ(GetChartType(0, 0, doc), kLines);
    EXPECT_TRUE(host.Paint().Pixels() == lines);
}

TEST_F(Document, NothingStaysBehindForTheWindowsThatShowedItsCharts)
{
    const auto useNewWindow = [] {
        const HWND window = CreateWindowW(L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
        CSheetChartArray* other = CreateChartDoc();
        CreateChart(window, nullptr, 0, other);
        DestroyChartDoc(other);
        DestroyWindow(window);
        return CountHeapBlocks();
    };
    // The first run absorbs whatever is allocated once and kept. The second uses another window,
    // so anything remembered for each window would raise the count.
    const int level = useNewWindow();
    EXPECT_EQ(useNewWindow(), level);
}

TEST_F(Document, AFileErrorFailsTheSaveAndKeepsTheModifiedFlag)
{
    // Every write throws, so Save has to catch the exception and return FALSE. The flag must stay
    // set until a later save succeeds.
    struct FullDisk : CFile
    {
        void Write(const void*, UINT) override { AfxThrowFileException(CFileException::diskFull); }
    } disk;
    host.AddChartAt({10, 10, 310, 210});
    EXPECT_FALSE(Save(&disk, 0, doc));
    EXPECT_TRUE(IsModified(0, doc));
    host.SavedBytes();
    EXPECT_FALSE(IsModified(0, doc));
}
} // namespace
