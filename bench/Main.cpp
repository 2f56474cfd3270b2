// Prints one `name figure` line a measurement. Times are given only as ratios of medians from this run, so the figures
// say something about the code rather than about the machine.
#include "bench/BarePainter.h"
#include "bench/BenchChart.h"
#include "classlib/base/CMemFile.h"
#include "classlib/gdi/CClientDC.h"
#include "classlib/gdi/CMemoryDC.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>

namespace
{

constexpr LANGID kEnglish = 1033;
constexpr int kFewPoints = 1'000;
constexpr int kManyPoints = 10'000;
constexpr int kSeriesCount = 4;
constexpr int kValueLabels = 1;
constexpr int kPercentLabels = 2;
constexpr int kNoLabels = 0;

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

bool ReportRepaint(CDC& dc)
{
    constexpr int kSettlingDraws = 5;
    constexpr int kRounds = 5001;

    const BenchChart chart(CHART_TYPE_COLUMN, 3, 12);
    for (int draw = 0; draw < kSettlingDraws; ++draw)
        chart.Draw(dc);

    const BarePainter bare(*GetDataHandle(0, 0, chart.Doc()), dc);
    CMemoryDC bareDc(dc, BenchChart::kSize);
    bare.Paint(bareDc);
    if (const int different = CountDifferentPixels(dc, bareDc))
    {
        std::fprintf(stderr, "The bare routine paints another picture: %d pixels differ.\n", different);
        return false;
    }
    Report("repaint_vs_gdi", RatioOfMedians([&] { chart.Draw(dc); }, [&] { bare.Paint(dc); }, kRounds));
    return true;
}

double Growth(CDC& dc, DWORD type, int labels, const std::function<void(const BenchChart&)>& work)
{
    constexpr int kRounds = 9;

    const int seriesCount = type == CHART_TYPE_PIE ? 1 : kSeriesCount;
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
    Report("growth_line", Growth(dc, CHART_TYPE_LINE, kNoLabels, draw));
    Report("growth_stacked_labels", Growth(dc, stacked, kValueLabels, draw));
    Report("growth_percent_labels", Growth(dc, stacked | CHART_TYPE_PERCENT, kPercentLabels, draw));
    Report("growth_pie_labels", Growth(dc, CHART_TYPE_PIE, kPercentLabels, draw));
    Report("growth_percent_series", SeriesGrowth(dc, CHART_TYPE_AREA | CHART_TYPE_STACKED | CHART_TYPE_PERCENT));
    Report("growth_reload", Growth(dc, CHART_TYPE_LINE, kNoLabels, reload));
    Report("growth_save_load", Growth(dc, CHART_TYPE_LINE, kNoLabels, saveAndLoad));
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

} // namespace

int main()
{
    Localize(kEnglish);
    CMemoryDC dc(CClientDC(nullptr), BenchChart::kSize);
    const bool samePicture = ReportRepaint(dc);
    ReportGrowth(dc);
    Report("bytes_per_point", BytesPerPoint(dc));
    return samePicture ? 0 : 1;
}
