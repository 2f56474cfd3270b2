// Values, names, cell references and the limits of the value axis.

#include "core/api/Entry.h"

#include <cwchar>

namespace
{
/// Appends the texts, separated by bars, to what the host's buffer holds.
void AppendJoined(LPWSTR buffer, const CStringArray& texts)
{
    // The bar goes in front of each text but the first, so B1 and C1 become B1|C1. No bar is put
    // between the joined texts and what the buffer already held.
    CString joined;
    for (int i = 0; i < texts.GetSize(); ++i)
        joined += i == 0 ? texts[i] : L'|' + texts[i];
    // Writing starts at the terminating null, so the host must pass a terminated string, an empty
    // one at least, with room behind it for the joined texts. No size is passed in.
    CopyOut(buffer + std::wcslen(buffer), joined);
}

/// Changes the data of a chart, if that exists, and tells whether its sheet does.
template <class Action>
BOOL ChangeData(CSheetChartArray* doc, int sheet, int chart, Action action)
{
    // The action and the result are independent: a sheet that exists without this chart gives TRUE
    // although nothing was changed. The document is tested again because it may be null here.
    IfData(doc, sheet, chart, action);
    return doc && doc->FindSheet(sheet);
}

/// The exports for the limits raise for a sheet that does not exist, and ignore a chart without data.
template <class Action>
auto WithLimits(CSheetChartArray* doc, int sheet, int chart, Action action)
{
    return With(doc, [&](CSheetChartArray& d) {
        // A missing chart and a chart without data both end up as a null data pointer, so the call
        // below treats them alike.
        const CChart* found = d.SheetAt(sheet).FindChart(chart);
        return With(found ? found->m_pData : nullptr, action);
    });
}
} // namespace

void SetSeriesUnit(int chart, int unit, int sheet, CSheetChartArray* doc)
{
    IfData(doc, sheet, chart, [&](CChartData& data) { data.m_nSeriesUnit = unit; });
}

void SetSeriesNum(int chart, int count, int sheet, CSheetChartArray* doc)
{
    IfData(doc, sheet, chart, [&](CChartData& data) { data.SetSeriesCount(count); });
}

void SetChartData(int chart, CArray<double, double>* values, int series, int, int sheet, CSheetChartArray* doc)
{
    // The fourth argument has no name and is not read; whatever the host passes there has no
    // effect.
    IfChart(doc, sheet, chart, [&](CChart& c) { c.AddSeriesValues(values, series); });
}

BOOL SetSeriesName(int chart, CString* name, int series, int sheet, CSheetChartArray* doc)
{
    return ChangeData(doc, sheet, chart, [&](CChartData& data) {
        // Checked inside the action, just before the pointer is followed, so a null name matters
        // only when there is data to change.
        Require(name);
        data.SetSeriesName(series, *name);
    });
}

void GetSeriesName(int chart, LPWSTR name, int series, int sheet, CSheetChartArray* doc)
{
    WithData(doc, sheet, chart, [&](CChartData& data) {
        Require(name);
        CopyOut(name, data.GetSeriesName(series));
    });
}

int GetSeriesCount(int chart, int sheet, CSheetChartArray* doc)
{
    return WithData(doc, sheet, chart, &CChartData::m_nSeriesCount);
}

BOOL SetXSign(int chart, CStringArray* labels, CString* range, int sheet, CSheetChartArray* doc)
{
    return ChangeData(doc, sheet, chart, [&](CChartData& data) {
        // Both pointers are checked before the first assignment, so the labels are never replaced
        // without the range text that belongs to them.
        Require(labels, range);
        data.m_arrCategories = *labels;
        data.m_strCategoryRange = *range;
    });
}

void GetXSign(int chart, LPWSTR range, int sheet, CSheetChartArray* doc)
{
    WithData(doc, sheet, chart, [&](CChartData& data) {
        Require(range);
        CopyOut(range, data.m_strCategoryRange);
    });
}

int SetChartDataArea(CStringArray* ranges, int chart, int sheet, CSheetChartArray* doc)
{
    return WithSheet<-1>(doc, sheet, [&](CSheetChart& s) {
        Require(ranges);
        // The ranges are added to those the chart already has; a second call extends the list and
        // does not replace it. The chart is looked up inside the loop, so an empty list touches no
        // chart and still gives 1.
        for (const CString& range : *ranges)
            s.ChartAt(chart).Data().m_arrRanges.Add(range);
        return 1;
    });
}

BOOL GetChartDataArea(LPWSTR ranges, int chart, int sheet, CSheetChartArray* doc)
{
    return WithData(doc, sheet, chart, [&](CChartData& data) {
        Require(ranges);
        AppendJoined(ranges, data.m_arrRanges);
        return TRUE;
    });
}

BOOL GetChartSeriesNameArea(LPWSTR cells, int chart, int sheet, CSheetChartArray* doc)
{
    return WithData(doc, sheet, chart, [&](CChartData& data) {
        Require(cells);
        // For a pie chart the category range is reported in place of the cells that name the
        // series.
        AppendJoined(cells, IsPieChart(&data) ? CStringArray{data.m_strCategoryRange} : data.m_arrNameRefs);
        return TRUE;
    });
}

BOOL SetSeriesOri(BOOL seriesInColumns, int chart, int sheet, CSheetChartArray* doc)
{
    return WithChart(doc, sheet, chart, [&](CChart& c) {
        // The title edit and the legend are let go first, while the data is still the old one;
        // only then is it rebuilt from the cells. The refresh follows whether or not the rebuild
        // worked, and the host gets the outcome of the rebuild alone.
        c.EndTitleEdit();
        c.FreeLegendOf(c.Data());
        // The flag is inverted on the way: the host says whether the series are in columns, so its
        // TRUE is passed on as false.
        const bool rebuilt = c.Data().GetDataFromCells(c.Cells(), !seriesInColumns);
        c.RefreshChart();
        return rebuilt;
    });
}

int GetSeriesOri(int chart, int sheet, CSheetChartArray* doc)
{
    // Gives 0 for series in rows and -1 for series in columns. Read as a BOOL this matches the
    // argument of SetSeriesOri, where nonzero means columns. As -1 is also the template argument,
    // it is no proof that the chart has data.
    return WithData<-1>(doc, sheet, chart, [](CChartData& data) { return data.m_bSeriesInRows ? 0 : -1; });
}

void ReGetData(int chart, int sheet, CSheetChartArray* doc)
{
    // Only leaves a request behind. The cells are not read here but at a later draw with a real
    // device context.
    WithChart(doc, sheet, chart, [](CChart& c) { c.m_requests.reload = true; });
}

void DeleteAllSeries(int chart, int sheet, CSheetChartArray* doc)
{
    WithChart(doc, sheet, chart, [](CChart& c) {
        // An open title edit is ended before the series go, as in SetSeriesOri, so that it does
        // not outlast the change of the data.
        c.EndTitleEdit();
        c.Data().RemoveAllSeries();
    });
}

BYTE SetCustomYMinMax(double min, double max, int kind, int sheet, int chart, CSheetChartArray* doc)
{
    // In this export and the next the sheet comes before the chart, the reverse of the others
    // here. Both are plain integers, so a swap goes unnoticed by the compiler.
    return WithLimits(doc, sheet, chart, [&](CChartData& data) { return data.SetCustomYMinMax(min, max, kind); });
}

int GetCustomYMinMax(double* min, double* max, int sheet, int chart, CSheetChartArray* doc)
{
    return WithLimits(doc, sheet, chart, [&](CChartData& data) { return data.GetCustomYMinMax(min, max); });
}

void SetYAixsMinMax(double, double, int, CSheetChartArray*) {}
