// Adding and removing series, so that value arrays, records, range texts and name references stay in step.
#include "core/model/CChartData.h"

#include "core/model/Palette.h"
#include "resources/ResourceIds.h"

#include <algorithm>
#include <bit>
#include <bitset>

namespace
{
/// Marks the palette entries that the fill and the line of the series at `index` show.
void MarkShownColors(const tagSERIESPROPERTY& series, int index, std::bitset<kPaletteSize>& shown)
{
    const auto mark = [&](int mode, COLORREF custom) {
        const std::optional<COLORREF> color = ModeColor(mode, custom, AutomaticColor(index));
        const auto entry = color ? std::ranges::find(DefaultPalette, *color) : DefaultPalette.end();
        if (entry != DefaultPalette.end())
            shown.set(static_cast<size_t>(entry - DefaultPalette.begin()));
    };
    mark(series.pattern.nFillMode, series.pattern.crFill);
    mark(series.pattern.nLineMode, series.pattern.crLine);
}

/// The colour of a new series: the first automatic colour that none of the others shows, so that it is told apart from
/// them after some were removed. When they show every one, that of its place.
COLORREF FreeAutomaticColor(const CArray<tagSERIESPROPERTY, tagSERIESPROPERTY>& others, int number)
{
    std::bitset<kPaletteSize> shown;
    for (int series = 0; series < others.GetSize() && !shown.all(); ++series)
        MarkShownColors(others[series], series, shown);
    for (int index = 0; index < kPaletteSize; ++index)
    {
        if (!shown[AutomaticEntry(index)])
            return AutomaticColor(index);
    }
    return AutomaticColor(number);
}

/// The record, without points, of the series that a chart gets as its `number`-th, from 0.
tagSERIESPROPERTY NewSeriesRecord(const CChartData& data, int number)
{
    const COLORREF color = FreeAutomaticColor(data.m_arrSeries, number);
    tagSERIESPROPERTY record;
    record.nId = NewSeriesId();
    record.font.lf = data.m_lfLegend;
    record.font.strText = NewSeriesName(number);
    record.pattern.nFillMode = MODE_CUSTOM;
    record.pattern.nLineMode = MODE_CUSTOM;
    record.pattern.nMarkerMode = MODE_CUSTOM;
    record.pattern.nMarkerType = number;
    record.pattern.crFill = color;
    record.pattern.crLine = color;
    return record;
}

/// Gives `count` new point records to a series that has none.
void AddNewPoints(tagSERIESPROPERTY& series, int count, const CChartData& data)
{
    tagPOINTPROPERTY point;
    point.font.lf = data.m_lfLegend;
    point.pattern = series.pattern;
    point.pattern.nFillMode = MODE_AUTOMATIC;
    point.label = data.m_axisX.title;
    point.label.lf.lfEscapement = 0; // A bar chart has turned that title.
    point.label.pattern.nFillMode = MODE_NONE;
    point.label.pattern.nLineMode = MODE_NONE;
    point.label.SetText(nullptr);
    point.nLabelRefHeight = point.nLabelBaseHeight = point.nBaseHeight = point.label.lf.lfHeight;

    for (point.nIndex = 0; point.nIndex < count; ++point.nIndex)
    {
        point.font.strText.Format(L"%d", point.nIndex);
        series.points.Add(point);
    }
}

void FitPoints(tagSERIESPROPERTY& series, int count, const CChartData& data)
{
    // Point records are nearly all of a chart's memory, so their array gets no room to spare.
    series.points.Reserve(count);
    if (series.points.IsEmpty())
        AddNewPoints(series, count, data);
    while (series.points.GetSize() < count)
        series.points.Add(series.points[0]);
    series.nPointCount = count;
}

void RemoveIfPresent(CStringArray& texts, int index)
{
    if (texts.IsValidIndex(index))
        texts.RemoveAt(index);
}

/// Follows a series that moves from the end of the list to an earlier index.
void MoveText(CStringArray& texts, int last, int index, const CString& placeholder)
{
    if (!texts.IsValidIndex(index))
        return;
    const CString text = texts.IsValidIndex(last) ? texts[last] : placeholder;
    RemoveIfPresent(texts, last);
    texts.InsertAt(index, text);
}

template <class Array>
void MoveLastTo(Array& items, int index)
{
    std::rotate(items.begin() + index, items.end() - 1, items.end());
}

void StoreAt(CStringArray& texts, int index, const CString& text, const CString& placeholder)
{
    while (texts.GetSize() < index)
        texts.Add(placeholder);
    texts.SetAtGrow(index, text);
}
} // namespace

CString NewSeriesName(int number)
{
    return FormatText(L"%s%d", LoadText(IDS_SERIES), number + 1);
}

unsigned NewSeriesId()
{
    static unsigned last = 0; // the interface thread's alone
    return ++last;
}

int CChartData::SeriesCount() const
{
    return m_arrValues.GetSize();
}

int CChartData::GetValueCount(int series) const
{
    return Values(series).GetSize();
}

int CChartData::GetMaxValueCount() const
{
    int count = 0;
    for (const auto& values : m_arrValues)
        count = std::max(count, values->GetSize());
    return count;
}

int CChartData::FindSeries(unsigned id) const
{
    const auto found = std::ranges::find(m_arrSeries, id, &tagSERIESPROPERTY::nId);
    return found == m_arrSeries.end() ? -1 : static_cast<int>(found - m_arrSeries.begin());
}

CString CChartData::GetSeriesName(int series) const
{
    return m_arrSeries.IsValidIndex(series) ? m_arrSeries[series].font.strText : CString();
}

void CChartData::SetSeriesName(int series, const CString& name)
{
    if (m_arrSeries.IsValidIndex(series))
        m_arrSeries[series].font.strText = name;
}

void CChartData::SetSeriesRange(int series, const CString& reference)
{
    StoreAt(m_arrRanges, series, reference, kNoRangeText);
}

void CChartData::SetSeriesNameRef(int series, const CString& reference)
{
    StoreAt(m_arrNameRefs, series, reference, CString());
}

bool CChartData::AddSeriesValues(CValueArray* values, int series)
{
    if (!values || series < 0)
        AfxThrowInvalidArgException();

    const int last = SeriesCount();
    const auto owned = std::ranges::find(m_arrValues, values, &std::unique_ptr<CValueArray>::get);
    if (owned != m_arrValues.end())
    {
        SyncSeriesProperty(static_cast<int>(owned - m_arrValues.begin()));
    }
    else if (CountRangeCells(last) == 0)
    {
        m_arrRanges.RemoveAt(last);
        return false;
    }
    else
    {
        AppendSeries(std::unique_ptr<CValueArray>(values));
        if (series < last)
            MoveLastSeriesTo(series);
    }
    m_nSeriesCount = SeriesCount();
    UpdateBaseFontHeights();
    return true;
}

bool CChartData::AddSeriesValues(std::unique_ptr<CValueArray> values, int series)
{
    if (series < 0)
        AfxThrowInvalidArgException();
    CValueArray* const offered = values.release();
    const bool taken = AddSeriesValues(offered, series);
    if (!taken)
        values.reset(offered);
    return taken;
}

void CChartData::SyncSeriesProperty(int series)
{
    const int count = GetValueCount(series);
    while (m_arrSeries.GetSize() <= series)
        m_arrSeries.Add(NewSeriesRecord(*this, m_arrSeries.GetSize()));
    m_arrSeries[series].nIndex = series;
    FitPoints(m_arrSeries[series], count, *this);
}

void CChartData::RemoveSeries(int series)
{
    if (!m_arrValues.IsValidIndex(series))
        return;
    m_arrValues.RemoveAt(series);
    m_arrSeries.RemoveAt(series);
    RemoveIfPresent(m_arrRanges, series);
    RemoveIfPresent(m_arrNameRefs, series);
    if (series == 0)
        m_arrPieItems.RemoveAll();
    m_nSeriesCount = SeriesCount();
}

void CChartData::RemoveAllSeries()
{
    m_arrValues.RemoveAll();
    m_arrSeries.RemoveAll();
    m_arrRanges.RemoveAll();
    m_nSeriesCount = 0;
}

void CChartData::AppendSeries(std::unique_ptr<CValueArray> values)
{
    // Whatever can fail comes first, so that running out of memory cannot leave an array without its record.
    const int series = SeriesCount();
    tagSERIESPROPERTY record = NewSeriesRecord(*this, series);
    record.nIndex = series;
    FitPoints(record, values->GetSize(), *this);
    m_arrValues.Reserve(static_cast<int>(std::bit_ceil(series + 1u)));
    m_arrSeries.Add(std::move(record));
    m_arrValues.Add(std::move(values));
    m_nSeriesCount = SeriesCount();
}

void CChartData::MoveLastSeriesTo(int series)
{
    const int last = SeriesCount() - 1;
    MoveLastTo(m_arrValues, series);
    MoveLastTo(m_arrSeries, series);
    MoveText(m_arrRanges, last, series, kNoRangeText);
    MoveText(m_arrNameRefs, last, series, CString());
    for (int moved = series; moved <= last; ++moved)
        m_arrSeries[moved].nIndex = moved;
    if (series == 0)
        m_arrPieItems.RemoveAll();
}
