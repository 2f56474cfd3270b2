/*
 * Carries out one command-line job in a hidden host window and leaves its results in files.
 * RunBatch either draws the gallery and stops there, or fills a workbook, gets charts by making or
 * loading them, and then writes a picture, the saved charts, or both. The helpers share one host
 * and work on its first sheet. SetBook gives that host a new chart document, so it must come
 * before the charts.
 */
#include "host/Batch.h"

#include "host/CChartHost.h"
#include "host/Csv.h"
#include "host/Files.h"
#include "host/HostError.h"
#include "host/Picture.h"
#include "host/Samples.h"

namespace
{
constexpr int kSheet = 0;

void DrawSheet(const CChartHost& host, CSize size, const std::wstring& path)
{
    EraseTrackerHandle(kSheet, host.Doc());
    SavePicture(path, CRect(CPoint(), size), [&](CDC& dc) { DrawAllChart(&dc, kSheet, host.Doc()); });
}

/// A loaded chart goes to its saved place in its first draw, and can be moved only after that.
void SettleCharts(const CChartHost& host)
{
    // A fresh memory DC has a bitmap of one pixel, so this draw leaves no picture and serves only
    // its effect on the charts.
    CDC nowhere;
    nowhere.CreateCompatibleDC(nullptr);
    DrawAllChart(&nowhere, kSheet, host.Doc());
}

void PlaceChart(const CChartHost& host, int chart, const CRect& rect)
{
    SetChartRect(chart, &rect, kSheet, host.Doc(), FALSE);
}

void ChartAllCells(CChartHost& host, const ChartStyle& style)
{
    const int chart = host.AddChart(kSheet, host.Book().front().UsedRange(), style);
    // Cells that yield no series fail in the same way as an empty sheet.
    if (host.Book().front().Cells().empty() || GetSeriesCount(chart, kSheet, host.Doc()) == 0)
        throw HostError(L"the table has no numbers to chart");
}

void AddGalleryChart(CChartHost& host, const NamedType& type, const CRect& rect)
{
    const int chart = host.AddChart(kSheet, host.Book().front().UsedRange(), {.type = type.type});
    host.SetTitles(kSheet, chart, type.name, L"Quarter", L"Sales");
    PlaceChart(host, chart, rect);
}

/// One picture a type, and one of them all.
void DrawGallery(CChartHost& host, const std::wstring& folder)
{
    for (const NamedType& type : ChartTypes())
    {
        CString name = type.name;
        name.MakeLower().Replace(L" ", L"-");
        // A new book drops the chart of the type before, which would otherwise be in this picture
        // too.
        host.SetBook(SampleWorkbook());
        AddGalleryChart(host, type, CRect(CPoint(), kDefaultChartSize));
        DrawSheet(host, kDefaultChartSize, folder + L'/' + name.GetString() + L".png");
    }

    constexpr int kColumns = 3;
    constexpr int kGap = 10;
    const CSize step(kDefaultChartSize.cx + kGap, kDefaultChartSize.cy + kGap);
    host.SetBook(SampleWorkbook());
    CRect all;
    for (int i = 0; const NamedType& type : ChartTypes())
    {
        // With three columns, i = 4 falls in column 1 of row 1: one step right and one step down.
        const CRect rect(CPoint(i % kColumns * step.cx, i / kColumns * step.cy), kDefaultChartSize);
        AddGalleryChart(host, type, rect);
        all |= rect;
        ++i;
    }
    DrawSheet(host, all.Size(), folder + L"/overview.png");
}
} // namespace

void RunBatch(const Options& options)
{
    CChartHost host;
    host.CreateHidden();
    if (!options.gallery.empty())
        return DrawGallery(host, options.gallery);

    if (!options.csv.empty())
        host.SetBook(ReadCsvWorkbook(options.csv));
    else
        host.SetBook(options.load.empty() ? SampleWorkbook() : Workbook{Sheet(L"Sheet1")});

    if (options.load.empty())
        ChartAllCells(host, options.style);
    else if (!host.LoadCharts(kSheet, ReadWholeFile(options.load), options.format))
        throw HostError(options.load + L" is damaged, or holds no charts of that layout and version");

    if (!options.out.empty())
    {
        SettleCharts(host);
        for (int chart = 0; chart < GetCount(kSheet, host.Doc()); ++chart)
            PlaceChart(host, chart, CRect(CPoint(), options.size));
        DrawSheet(host, options.size, options.out);
    }
    // Saved last, so that charts resized for a picture are stored with the new size.
    if (!options.save.empty())
        WriteWholeFile(options.save, host.SaveCharts(kSheet));
}
