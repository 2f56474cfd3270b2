/*
 * Holds the table of chart types and the built-in sample data, and builds the sample workbook and
 * its charts. The sheet numbers in kSampleCharts are positions in the workbook that SampleWorkbook
 * returns, so the host must hold that workbook before AddSampleCharts runs. ParseType accepts
 * exactly the words in kChartTypes.
 */
#include "host/Samples.h"

#include "host/CChartHost.h"
#include "host/Csv.h"

namespace
{
constexpr DWORD kStacked = CHART_TYPE_STACKED;
// Includes the stacked bit, because the percent bit is valid only together with it. A percent bar
// thus becomes 0x13000002.
constexpr DWORD kPercent = CHART_TYPE_STACKED | CHART_TYPE_PERCENT;
constexpr DWORD kBar = CHART_TYPE_COLUMN | CHART_TYPE_HORIZONTAL;
constexpr DWORD kPlainLine = CHART_TYPE_LINE | CHART_TYPE_NOMARKER;

constexpr NamedType kChartTypes[] = {
    {CHART_TYPE_COLUMN, L"Column"},
    {CHART_TYPE_COLUMN | kStacked, L"Stacked column"},
    {CHART_TYPE_COLUMN | kPercent, L"Percent column"},
    {kBar, L"Bar"},
    {kBar | kStacked, L"Stacked bar"},
    {kBar | kPercent, L"Percent bar"},
    {kPlainLine, L"Line"},
    {kPlainLine | kStacked, L"Stacked line"},
    {kPlainLine | kPercent, L"Percent line"},
    {CHART_TYPE_LINE, L"Line with markers"},
    {CHART_TYPE_LINE | kStacked, L"Stacked line with markers"},
    {CHART_TYPE_LINE | kPercent, L"Percent line with markers"},
    {CHART_TYPE_AREA, L"Area"},
    {CHART_TYPE_AREA | kStacked, L"Stacked area"},
    {CHART_TYPE_AREA | kPercent, L"Percent area"},
    {CHART_TYPE_LINE | CHART_TYPE_MARKERONLY, L"Markers"},
    {CHART_TYPE_PIE, L"Pie"},
};

// An empty corner cell tells a chart that the first row and column hold names.
constexpr std::wstring_view kSales = L",Q1,Q2,Q3,Q4\n"
                                     "North,42,55,61,74\n"
                                     "South,30,38,33,47\n"
                                     "West,12,19,27,24\n";

constexpr std::wstring_view kWeather = L",High,Low\n"
                                       "Jan,-2,-11\nFeb,1,-9\nMar,7,-3\nApr,14,3\nMay,21,9\nJun,26,14\n"
                                       "Jul,29,17\nAug,27,16\nSep,22,10\nOct,14,4\nNov,6,-2\nDec,0,-8\n";

struct SampleChart
{
    int sheet;
    const wchar_t* title;
    const wchar_t* categories;
    const wchar_t* values;
    ChartStyle style;
    RECT rect;
};

// Sales has a region in each row, so its series lie in rows, and the pie, which shows only the
// first series, shows North. Weather has its series, High and Low, in columns. The rectangles are
// client coordinates: the first is 450 by 300, and the second starts 20 pixels to its right.
constexpr SampleChart kSampleCharts[] = {
    {0, L"Sales by region", L"Quarter", L"Sales", {}, {60, 130, 510, 430}},
    {0, L"North", L"Quarter", L"Sales", {.type = CHART_TYPE_PIE, .labels = Labels::Percent}, {530, 130, 980, 430}},
    {1, L"Temperature", L"Month", L"°C", {.type = CHART_TYPE_LINE, .seriesInColumns = true}, {310, 50, 910, 430}},
};
} // namespace

std::span<const NamedType> ChartTypes()
{
    return kChartTypes;
}

Workbook SampleWorkbook()
{
    return {ParseCsv(L"Sales", kSales), ParseCsv(L"Weather", kWeather)};
}

void AddSampleCharts(CChartHost& host)
{
    for (const auto& [sheet, title, categories, values, style, rect] : kSampleCharts)
    {
        // The used range starts at A1 and so includes the empty corner cell and the names. at()
        // throws if the sheet does not exist.
        const int chart = host.AddChart(sheet, host.Book().at(sheet).UsedRange(), style);
        host.SetTitles(sheet, chart, title, categories, values);
        SetChartRect(chart, &rect, sheet, host.Doc(), FALSE);
        // A new chart comes selected; this lets the samples appear without selection marks.
        EraseTrackerHandle(sheet, host.Doc());
    }
}
