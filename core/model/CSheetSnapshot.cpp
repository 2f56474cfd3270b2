/*
 * Merges the edits made in a working copy into a chart that may itself have changed since the copy
 * was taken. The constructor records the opened state, and ApplyChanges compares the edited data
 * with that record, never with the chart, to find what to write. Series are rebuilt as a list of
 * entries matched by id and then replace the chart's arrays in one go; the other settings are
 * compared field by field.
 */
#include "core/model/CSheetSnapshot.h"

#include <algorithm>
#include <ranges>

namespace
{
// The chart's present value plays no part in the test. If a setting was 1 on opening and the chart
// now has 2, an edited 1 leaves the 2 alone, while an edited 3 overwrites it.
template <class T, class U>
void TakeChanged(T& chart, const U& edited, const U& opened)
{
    if (!(edited == opened))
        chart = edited;
}

// The order fixes which slot of Settings::titles belongs to which box, for reading and for writing
// back alike.
template <class Data>
auto TitleBoxes(Data& data)
{
    return std::array{&data.m_title, &data.m_axisX.title, &data.m_axisY.title};
}

template <class Data>
auto Axes(Data& data)
{
    return std::array{&data.m_axisX, &data.m_axisY};
}

// The text lists may be shorter than the series list, so nullopt means no entry at all, as
// distinct from an empty text.
std::optional<CString> TextAt(const CStringArray& texts, int index)
{
    return texts.IsValidIndex(index) ? std::optional(texts[index]) : std::nullopt;
}

/// One series of the result, with the texts that say where its values and its name lie.
struct Entry
{
    std::unique_ptr<CValueArray> values;
    tagSERIESPROPERTY record;
    std::optional<CString> range;
    std::optional<CString> nameRef;
};

Entry EntryOf(const CChartData& data, int series)
{
    return {std::make_unique<CValueArray>(data.Values(series)), data.m_arrSeries[series],
            TextAt(data.m_arrRanges, series), TextAt(data.m_arrNameRefs, series)};
}
} // namespace

CSheetSnapshot::Settings::Settings(const CChartData& data)
    : type(data.m_dwType), plotFill(data.m_patPlot.nFillMode), plotLine(data.m_patPlot.nLineMode),
      legendShown(data.m_bShowLegend), autoLegend(data.m_bAutoLegend), seriesInRows(data.m_bSeriesInRows),
      categories(data.m_arrCategories), categoryRange(data.m_strCategoryRange),
      categoryDivisions(data.m_axisX.nDivisions)
{
    const auto boxes = TitleBoxes(data);
    for (size_t n = 0; n < boxes.size(); ++n)
        titles[n] = {boxes[n]->bShow, boxes[n]->szText};
    const auto axes = Axes(data);
    for (size_t n = 0; n < axes.size(); ++n)
    {
        axesShown[n] = axes[n]->bVisible;
        gridsShown[n] = axes[n]->bShowGrid;
    }
}

CSheetSnapshot::CSheetSnapshot(const CChartData& opened) : m_settings(opened)
{
    for (int series = 0; series < opened.SeriesCount(); ++series)
        m_series.push_back(SeriesOf(opened, series));
}

CSheetSnapshot::Series CSheetSnapshot::SeriesOf(const CChartData& data, int series)
{
    const tagSERIESPROPERTY& record = data.m_arrSeries[series];
    Series seen{record.nId,
                data.Values(series),
                record.font.strText,
                TextAt(data.m_arrRanges, series),
                TextAt(data.m_arrNameRefs, series),
                {record.nLabelKind}};
    for (const tagPOINTPROPERTY& point : record.points)
        seen.labelKinds.push_back(point.nLabelKind);
    return seen;
}

const CSheetSnapshot::Series* CSheetSnapshot::Opened(unsigned id) const
{
    const auto found = std::ranges::find(m_series, id, &Series::id);
    return found == m_series.end() ? nullptr : &*found;
}

void CSheetSnapshot::ApplyChanges(const CChartData& edited, CChartData& chart) const
{
    TakeSeries(edited, chart);
    TakeSettings(Settings(edited), m_settings, chart);
}

void CSheetSnapshot::TakeSettings(const Settings& edited, const Settings& opened, CChartData& chart)
{
    TakeChanged(chart.m_dwType, edited.type, opened.type);
    TakeChanged(chart.m_patPlot.nFillMode, edited.plotFill, opened.plotFill);
    TakeChanged(chart.m_patPlot.nLineMode, edited.plotLine, opened.plotLine);
    const auto boxes = TitleBoxes(chart);
    for (size_t n = 0; n < boxes.size(); ++n)
    {
        // Visibility and text count as one value: a change of either writes both to the chart.
        if (const Wording& wording = edited.titles[n]; !(wording == opened.titles[n]))
        {
            boxes[n]->bShow = wording.shown;
            boxes[n]->SetText(wording.text);
        }
    }
    const auto axes = Axes(chart);
    for (size_t n = 0; n < axes.size(); ++n)
    {
        TakeChanged(axes[n]->bVisible, edited.axesShown[n], opened.axesShown[n]);
        TakeChanged(axes[n]->bShowGrid, edited.gridsShown[n], opened.gridsShown[n]);
    }
    TakeChanged(chart.m_bShowLegend, edited.legendShown, opened.legendShown);
    TakeChanged(chart.m_bAutoLegend, edited.autoLegend, opened.autoLegend);
    TakeChanged(chart.m_bSeriesInRows, edited.seriesInRows, opened.seriesInRows);
    if (edited.categories != opened.categories || edited.categoryRange != opened.categoryRange)
    {
        chart.m_arrCategories = edited.categories;
        chart.m_strCategoryRange = edited.categoryRange;
    }
    TakeChanged(chart.m_axisX.nDivisions, edited.categoryDivisions, opened.categoryDivisions);
}

// The result follows the edited order, then takes in what the chart gained. With ids 1, 2, 3 on
// opening, 1, 3, 7 edited and 2, 3, 9 now in the chart, 1 stays lost, 2 stays removed, 3 is
// merged, 7 is added and 9 is put back at its index 2, giving 3, 7, 9.
void CSheetSnapshot::TakeSeries(const CChartData& edited, CChartData& chart) const
{
    std::vector<Entry> result;
    for (int series = 0; series < edited.SeriesCount(); ++series)
    {
        const Series now = SeriesOf(edited, series);
        const Series* opened = Opened(now.id);
        const int own = chart.FindSeries(now.id);
        if (!opened || own < 0)
        {
            if (!opened) // added by the pages; else deleted from the chart meanwhile
                result.push_back(EntryOf(edited, series));
            continue;
        }

        // The chart's own series, with its own look, and what the pages changed of it.
        Entry& entry = result.emplace_back(EntryOf(chart, own));
        TakeChanged(*entry.values, now.values, opened->values);
        TakeChanged(entry.record.font.strText, now.name, opened->name);
        TakeChanged(entry.range, now.range, opened->range);
        TakeChanged(entry.nameRef, now.nameRef, opened->nameRef);
        if (now.labelKinds != opened->labelKinds)
        {
            const tagSERIESPROPERTY& labelled = edited.m_arrSeries[series];
            entry.record.nLabelKind = labelled.nLabelKind;
            // The chart's series may have gained or lost points meanwhile, so only those that both
            // records have are labelled. SyncSeriesProperty later extends the list if the values
            // need more.
            for (int point = 0; point < std::min(entry.record.points.GetSize(), labelled.points.GetSize()); ++point)
            {
                entry.record.points[point].nLabelKind = labelled.points[point].nLabelKind;
                entry.record.points[point].label.SetText(labelled.points[point].label.szText);
            }
        }
    }
    // Series that the chart gained meanwhile stay, about where they were; unless the pages have replaced all series,
    // as a new block of cells does, whose series are then the chart's.
    const bool replaced = !edited.IsEmpty() && std::ranges::none_of(edited.m_arrSeries, [this](const auto& record) {
        // An empty working copy would pass this test too, hence the IsEmpty check: deleting all
        // series does not drop those that the chart gained.
        return Opened(record.nId) != nullptr;
    });
    for (int series = 0; !replaced && series < chart.SeriesCount(); ++series)
    {
        const unsigned id = chart.m_arrSeries[series].nId;
        // A gained id that the working copy also holds is in the result already and would
        // otherwise appear twice.
        if (!Opened(id) && edited.FindSeries(id) < 0)
            result.insert(result.begin() + std::min<size_t>(series, result.size()), EntryOf(chart, series));
    }

    // Noted before the arrays are replaced, for the comparison at the end. NewSeriesId counts from
    // 1, so 0 matches none of its ids.
    const unsigned firstSeries = chart.IsEmpty() ? 0 : chart.m_arrSeries[0].nId;
    // Range texts beyond the series wait for series that the host has yet to hand over.
    CStringArray pending;
    for (int text = chart.SeriesCount(); text < chart.m_arrRanges.GetSize(); ++text)
        pending.Add(chart.m_arrRanges[text]);

    CValueArrays values;
    CArray<tagSERIESPROPERTY, tagSERIESPROPERTY> records;
    for (Entry& entry : result)
    {
        values.Add(std::move(entry.values));
        records.Add(std::move(entry.record));
    }
    // SeriesCount() reads m_arrValues, so the new values must be in place before the count and the
    // loops below use it.
    chart.m_arrValues = std::move(values);
    chart.m_arrSeries = std::move(records);
    chart.m_nSeriesCount = chart.SeriesCount();

    // The old texts are indexed by the old order, so both lists are rebuilt. Going upwards, a
    // series without a text gets a placeholder as soon as a later one has a text.
    chart.m_arrRanges.RemoveAll();
    chart.m_arrNameRefs.RemoveAll();
    for (int series = 0; series < chart.SeriesCount(); ++series)
    {
        chart.SyncSeriesProperty(series);
        if (const auto& range = result[series].range)
            chart.SetSeriesRange(series, *range);
        if (const auto& nameRef = result[series].nameRef)
            chart.SetSeriesNameRef(series, *nameRef);
    }
    // Starting no lower than the series count keeps a waiting text from landing on an existing
    // series. With 3 series and 1 range text, the first goes to index 3, slots 1 and 2 are padded,
    // and the next goes to 4.
    for (const CString& text : pending)
        chart.SetSeriesRange(std::max(chart.m_arrRanges.GetSize(), chart.SeriesCount()), text);
    // The slices belong to the first series.
    if (chart.IsEmpty() || chart.m_arrSeries[0].nId != firstSeries)
        chart.m_arrPieItems.RemoveAll();
}
