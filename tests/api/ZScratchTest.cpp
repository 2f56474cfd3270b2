/*
 * Times loading, saving and twice drawing one generated chart and prints the seconds; the only
 * check is that it loads.
 */
#include "classlib/base/CMemFile.h"
#include "tests/support/RecordBuilder.h"
#include "tests/support/TestHost.h"
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
namespace
{
double Now()
{
    LARGE_INTEGER f, c;
    QueryPerformanceFrequency(&f);
    QueryPerformanceCounter(&c);
    return double(c.QuadPart) / f.QuadPart;
}
std::wstring Chinese(int n)
{
    std::wstring t;
    for (int i = 0; i < n; ++i)
        t += wchar_t(0x4E00 + i);
    return t;
}
} // namespace
TEST(Scratch, Series)
{
    // The environment sets the size: SN series of SV equal values each, with ST as the chart type,
    // in any base that strtoul recognises from its prefix. SF, a font height, and SL, a length of
    // label text, are optional.
    int ns = std::atoi(std::getenv("SN")), nv = std::atoi(std::getenv("SV"));
    RecordBuilder chart;
    chart.type = std::strtoul(std::getenv("ST"), nullptr, 0);
    chart.series.assign(ns, {L"S", std::vector<double>(nv, 3.0)});
    chart.categories.assign(nv, L"Q");
    chart.ranges.clear();
    chart.nameRefs.clear();
    if (std::getenv("SF"))
        chart.fontHeight = std::atoi(std::getenv("SF"));
    if (std::getenv("SL"))
        chart.labelText = Chinese(std::atoi(std::getenv("SL")));
    Bytes bytes = RecordBuilder::Sheet({chart.Build()});
    TestHost host;
    double t0 = Now();
    CMemFile file(bytes);
    ASSERT_TRUE(Load(&file, host.sheet, host.doc, FALSE, 7, 4));
    host.BindCharts();
    double t1 = Now();
    auto saved = host.SavedBytes();
    double t2 = Now();
    host.Paint();
    double t3 = Now();
    // Drawn again without a change, to tell the cost of the first draw from that of a repeat.
    host.Paint();
    double t4 = Now();
    std::printf("%zu bytes: load %.3f save %.3f draw %.3f again %.3f\n", bytes.size(), t1 - t0, t2 - t1, t3 - t2,
                t4 - t3);
}
