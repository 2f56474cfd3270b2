// Saving and loading a chart's data as one record of the host's document file.
#include "core/model/CChartData.h"

#include "core/storage/CRecordReader.h"
#include "core/storage/CRecordWriter.h"
#include "core/storage/RecordFields.h"
#include "core/storage/Transfer.h"

namespace
{
CChartData NewDataLinkedLike(const CChartData& data)
{
    CChartData fresh(data.m_hWndOwner);
    fresh.m_pChart = data.m_pChart;
    return fresh;
}

/// Sets the counts from what was read, tells the series apart, gives every value a point record, and keeps only limits
/// that the axis shows.
void CompleteRecord(CChartData& data)
{
    data.ReleaseUnshownLimits();
    data.m_nSeriesCount = data.SeriesCount();
    for (int series = 0; series < data.SeriesCount(); ++series)
    {
        tagSERIESPROPERTY& record = data.m_arrSeries[series];
        record.nId = NewSeriesId();
        record.nPointCount = record.points.GetSize();
        if (record.nPointCount < data.GetValueCount(series))
            data.SyncSeriesProperty(series);
    }
}

bool LoadRecord(CChartData& data, CRecordReader reader)
{
    data = NewDataLinkedLike(data);
    return Succeeds([&] {
        CChartData loaded = data;
        record::ChartFields(reader, loaded);
        CompleteRecord(loaded);
        loaded.m_bLoaded = true;
        data = std::move(loaded);
    });
}
} // namespace

bool CChartData::Save(CFile& file) const
{
    return Succeeds([&] {
        CRecordWriter writer(file);
        record::ChartFields(writer, *this);
        writer.Flush();
    });
}

bool CChartData::Load(CFile& file)
{
    return LoadRecord(*this, {file, CRecordReader::Layout::Current});
}

bool CChartData::LoadLegacy(CFile& file)
{
    return LoadRecord(*this, {file, CRecordReader::Layout::Legacy});
}
