// Prints one `name figure` line a measurement. Times are given only as ratios of medians from this run, so the figures
// say something about the code rather than about the machine.
//
//   bench                      the figures
//   bench draw CHART COUNT     draws one of the measured charts so many times after a first draw, and its floor with
//   bench floor CHART COUNT    `floor`: runs to count instructions with, since on a shared machine only they tell small
//                              costs apart. The charts are repaint, line, area and area-many.
//   bench records FOLDER       writes the records of charts at the bounds of drawing cost, and of plain ones beside
//                              them: an area of 10,000 points, a line of 5,000 with every pen as wide as a record
//                              allows, and lines of as many points.
#include "bench/BarePainter.h"
#include "bench/BenchChart.h"
#include "classlib/base/CFile.h"
#include "classlib/base/CMemFile.h"
#include "classlib/gdi/CClientDC.h"
#include "classlib/gdi/CMemoryDC.h"
#include "core/model/CChartData.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <shellapi.h>

namespace
{

constexpr LANGID kEnglish = 1033;
constexpr int kFewPoints = 1'000;
constexpr int kManyPoints = 10'000;
constexpr int kSeriesCount = 4;
constexpr int kValueLabels = 1;
constexpr int kPercentLabels = 2;
constexpr int kNoLabels = 0;

/// A chart whose draws are measured.
struct MeasuredChart
{
    std::string_view name;
    DWORD type;
    int seriesCount;
    int pointCount;
};

constexpr MeasuredChart kRepaint{"repaint", CHART_TYPE_COLUMN, 3, 12};
constexpr MeasuredChart kLine{"line", CHART_TYPE_LINE, kSeriesCount, kFewPoints};
constexpr MeasuredChart kMeasuredCharts[] = {
    kRepaint, kLine, {"area", CHART_TYPE_AREA, 1, kFewPoints}, {"area-many", CHART_TYPE_AREA, 1, kManyPoints}};

using Work = std::function<void()>;

double Seconds(const Work& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    GdiFlush();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> samples)
{
    std::ranges::sort(samples);
    return samples[samples.size() / 2];
}

/// The two take turns, so that whatever else the machine is doing slows both alike.
double RatioOfMedians(const Work& measured, const Work& reference, int rounds)
{
    std::vector<double> measuredTimes;
    std::vector<double> referenceTimes;
    for (int round = 0; round < rounds; ++round)
    {
        measuredTimes.push_back(Seconds(measured));
        referenceTimes.push_back(Seconds(reference));
    }
    return Median(measuredTimes) / Median(referenceTimes);
}

void Report(const char* name, double figure)
{
    std::printf("%s %.2f\n", name, figure);
    std::fflush(stdout);
}

int CountDifferentPixels(const CDC& a, const CDC& b)
{
    int count = 0;
    for (int y = 0; y < BenchChart::kSize.cy; ++y)
    {
        for (int x = 0; x < BenchChart::kSize.cx; ++x)
            count += a.GetPixel(x, y) != b.GetPixel(x, y) ? 1 : 0;
    }
    return count;
}

/// A warm draw of a chart against the bare GDI calls that paint the same pixels.
bool ReportAgainstFloor(CDC& dc, const char* name, const MeasuredChart& measured, int rounds)
{
    constexpr int kSettlingDraws = 5;

    const BenchChart chart(measured.type, measured.seriesCount, measured.pointCount);
    for (int draw = 0; draw < kSettlingDraws; ++draw)
        chart.Draw(dc);

    const BarePainter bare(*GetDataHandle(0, 0, chart.Doc()), dc);
    CMemoryDC bareDc(dc, BenchChart::kSize);
    bare.Paint(bareDc);
    if (const int different = CountDifferentPixels(dc, bareDc))
    {
        std::fprintf(stderr, "The bare routine of %s paints another picture: %d pixels differ.\n", name, different);
        return false;
    }
    Report(name, RatioOfMedians([&] { chart.Draw(dc); }, [&] { bare.Paint(dc); }, rounds));
    return true;
}

bool ReportFloors(CDC& dc)
{
    constexpr int kRepaintRounds = 5001;
    constexpr int kLineRounds = 201;
    const bool repaint = ReportAgainstFloor(dc, "repaint_vs_gdi", kRepaint, kRepaintRounds);
    const bool line = ReportAgainstFloor(dc, "line_vs_gdi", kLine, kLineRounds);
    return repaint && line;
}

double Growth(CDC& dc, DWORD type, int seriesCount, int labels, const std::function<void(const BenchChart&)>& work)
{
    constexpr int kRounds = 9;

    const BenchChart few(type, seriesCount, kFewPoints);
    const BenchChart many(type, seriesCount, kManyPoints);
    for (const BenchChart* chart : {&few, &many})
    {
        ShowDataSign(labels, 0, 0, chart->Doc());
        chart->Draw(dc);
    }
    return RatioOfMedians([&] { work(many); }, [&] { work(few); }, kRounds);
}

/// Ten times the series, of a few points each with its share as its label.
double SeriesGrowth(CDC& dc, DWORD type)
{
    constexpr int kRounds = 5;
    constexpr int kFewSeries = 100;
    constexpr int kManySeries = 1'000;
    constexpr int kPoints = 10;
    const BenchChart few(type, kFewSeries, kPoints);
    const BenchChart many(type, kManySeries, kPoints);
    for (const BenchChart* chart : {&few, &many})
    {
        ShowDataSign(kPercentLabels, 0, 0, chart->Doc());
        chart->Draw(dc);
    }
    return RatioOfMedians([&] { many.Draw(dc); }, [&] { few.Draw(dc); }, kRounds);
}

void SaveAndLoad(const BenchChart& chart, CFile& file)
{
    constexpr int kMajorVersion = 7;
    constexpr int kMinorVersion = 4;

    file.SeekToBegin();
    Save(&file, 0, chart.Doc());
    file.SeekToBegin();
    CSheetChartArray* copy = CreateChartDoc();
    Load(&file, 0, copy, FALSE, kMajorVersion, kMinorVersion);
    DestroyChartDoc(copy);
}

void ReportGrowth(CDC& dc)
{
    const auto draw = [&](const BenchChart& chart) { chart.Draw(dc); };
    const auto reload = [&](const BenchChart& chart) {
        ReGetData(0, 0, chart.Doc());
        chart.Draw(dc);
    };
    CMemFile file; // written over each time: growing a file is the host's work
    const auto saveAndLoad = [&](const BenchChart& chart) { SaveAndLoad(chart, file); };
    constexpr DWORD stacked = CHART_TYPE_COLUMN | CHART_TYPE_STACKED;
    Report("growth_line", Growth(dc, CHART_TYPE_LINE, kSeriesCount, kNoLabels, draw));
    Report("growth_area", Growth(dc, CHART_TYPE_AREA, 1, kNoLabels, draw));
    Report("growth_stacked_labels", Growth(dc, stacked, kSeriesCount, kValueLabels, draw));
    Report("growth_percent_labels", Growth(dc, stacked | CHART_TYPE_PERCENT, kSeriesCount, kPercentLabels, draw));
    Report("growth_pie_labels", Growth(dc, CHART_TYPE_PIE, 1, kPercentLabels, draw));
    Report("growth_percent_series", SeriesGrowth(dc, CHART_TYPE_AREA | CHART_TYPE_STACKED | CHART_TYPE_PERCENT));
    Report("growth_reload", Growth(dc, CHART_TYPE_LINE, kSeriesCount, kNoLabels, reload));
    Report("growth_save_load", Growth(dc, CHART_TYPE_LINE, kSeriesCount, kNoLabels, saveAndLoad));
}

double HeapInUse()
{
    std::vector<HANDLE> heaps(GetProcessHeaps(0, nullptr));
    GetProcessHeaps(heaps.size(), heaps.data());
    double bytes = 0;
    for (const HANDLE heap : heaps)
    {
        for (PROCESS_HEAP_ENTRY entry{}; HeapWalk(heap, &entry);)
            bytes += entry.wFlags & PROCESS_HEAP_ENTRY_BUSY ? entry.cbData + entry.cbOverhead : 0;
    }
    return bytes;
}

double BytesPerPoint(CDC& dc)
{
    const double before = HeapInUse();
    const BenchChart chart(CHART_TYPE_LINE, kSeriesCount, kManyPoints);
    chart.Draw(dc);
    return (HeapInUse() - before) / (kSeriesCount * kManyPoints);
}

/// Draws so many times after a first draw, and leaves the counting to callgrind.
int DrawRepeatedly(CDC& dc, std::string_view name, int count, bool floor)
{
    const auto measured = std::ranges::find(kMeasuredCharts, name, &MeasuredChart::name);
    if (measured == std::end(kMeasuredCharts) || (floor && measured->type == CHART_TYPE_AREA))
        return 2;
    const BenchChart chart(measured->type, measured->seriesCount, measured->pointCount);
    chart.Draw(dc);
    const BarePainter bare(*GetDataHandle(0, 0, chart.Doc()), dc);
    for (int draw = 0; draw < count; ++draw)
        floor ? bare.Paint(dc) : chart.Draw(dc);
    return 0;
}

/// Every pen as wide as a record keeps it.
void WidenEveryPen(CChartData& data)
{
    constexpr int kWidest = 1024;
    const auto widen = [](tagPATTERNPROPERTY& pattern) { pattern.nLineWidth = kWidest; };
    for (tagPATTERNPROPERTY* pattern :
         {&data.m_patChartArea, &data.m_patPlot, &data.m_patLegend, &data.m_patReserved, &data.m_title.pattern})
        widen(*pattern);
    for (tagAXISPROPERTY* axis : {&data.m_axisX, &data.m_axisY})
    {
        for (tagPATTERNPROPERTY* pattern :
             {&axis->patLine, &axis->patGrid, &axis->title.pattern, &axis->unitTitle.pattern})
            widen(*pattern);
    }
    for (tagSERIESPROPERTY& series : data.m_arrSeries)
    {
        widen(series.pattern);
        for (tagPOINTPROPERTY& point : series.points)
        {
            widen(point.pattern);
            widen(point.label.pattern);
        }
    }
}

/// Saves a chart as the host would, after its first draw has laid it out.
void WriteRecord(CDC& dc, const std::wstring& path, DWORD type, int pointCount, bool widePens)
{
    const BenchChart chart(type, 1, pointCount);
    chart.Draw(dc);
    if (widePens)
        WidenEveryPen(*GetDataHandle(0, 0, chart.Doc()));
    CFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite);
    Save(&file, 0, chart.Doc());
}

int WriteRecords(CDC& dc, std::wstring_view folder)
{
    constexpr int kWidePenPoints = 5'000;
    const std::wstring prefix = std::wstring(folder) + L'\\';
    WriteRecord(dc, prefix + L"area-10000.vch", CHART_TYPE_AREA, kManyPoints, false);
    WriteRecord(dc, prefix + L"line-10000.vch", CHART_TYPE_LINE, kManyPoints, false);
    WriteRecord(dc, prefix + L"line-5000-wide-pens.vch", CHART_TYPE_LINE, kWidePenPoints, true);
    WriteRecord(dc, prefix + L"line-5000.vch", CHART_TYPE_LINE, kWidePenPoints, false);
    return 0;
}

} // namespace

int main()
{
    Localize(kEnglish);
    CMemoryDC dc(CClientDC(nullptr), BenchChart::kSize);
    int argc = 0;
    const std::unique_ptr<LPWSTR, decltype(&LocalFree)> argv(CommandLineToArgvW(GetCommandLineW(), &argc), LocalFree);
    const std::vector<std::wstring_view> arguments(argv.get() + 1, argv.get() + argc);
    if (arguments.size() == 3 && (arguments[0] == L"draw" || arguments[0] == L"floor"))
    {
        const std::string name(arguments[1].begin(), arguments[1].end());
        return DrawRepeatedly(dc, name, std::wcstol(arguments[2].data(), nullptr, 10), arguments[0] == L"floor");
    }
    if (arguments.size() == 2 && arguments[0] == L"records")
        return WriteRecords(dc, arguments[1]);
    if (!arguments.empty())
    {
        std::fprintf(stderr, "usage: bench [draw|floor CHART COUNT | records FOLDER]\n");
        return 2;
    }

    const bool samePictures = ReportFloors(dc);
    ReportGrowth(dc);
    Report("bytes_per_point", BytesPerPoint(dc));
    return samePictures ? 0 : 1;
}
