// The one list of the fields of a chart's record, in file order: little-endian, packed, without tags or checksum.
//
// `io` is a CRecordWriter, with constant records, or a CRecordReader, with new ones. The legacy layout has the same
// fields and differs only in how the reader takes Font, Text and BoxText.
#pragma once

#include "core/model/CChartData.h"
#include "core/model/ChartType.h"
#include "core/model/Numeric.h"
#include "core/model/Rectangles.h"
#include "core/storage/FileVersion.h"

#include <algorithm>

namespace record
{
// Upper bound for the line width in SafePattern.
inline constexpr int kPenWidthLimit = 1024;

// A file can hold anything. These bound it once, so that the chart's integer arithmetic need not.

inline CSize SafeSize(CSize size)
{
    return CSize(LimitCoordinate(size.cx), LimitCoordinate(size.cy));
}

inline tagPATTERNPROPERTY SafePattern(tagPATTERNPROPERTY pattern)
{
    // A pattern of another size would shift every field that follows it in the file.
    static_assert(sizeof pattern == 44, "a pattern is stored as it lies in memory");
    // A width of -5 becomes 0 and one of 5000 becomes 1024.
    pattern.nLineWidth = std::clamp(pattern.nLineWidth, 0, kPenWidthLimit);
    return pattern;
}

inline int SafeDivisions(int divisions)
{
    return std::clamp(divisions, 0, CHostCells::kMaxCells);
}

/// A count, then that many entries.
void List(auto& io, auto& list, auto entryFields)
{
    // The writer stores the list's size and hands it back; the reader ignores that size and gives
    // the stored count. Either way Entries gets the number of entries that the file holds.
    io.Entries(list, io.EntryCount(list.GetSize()), entryFields);
}

void TextList(auto& io, auto& texts)
{
    List(io, texts, [&](auto& text) { io.Text(text); });
}

void FontFields(auto& io, auto& font)
{
    io.Font(font.lf);
    io.Value(font.crColor);
    io.Text(font.strText);
}

// The order and the padding are the file format itself, shared by reading and writing. Moving or
// dropping a line here shifts the rest of the record, in both axis titles, the point labels and
// the chart title alike.
void TitleFields(auto& io, auto& box)
{
    io.Value(box.bShow);
    io.Padding(3);
    io.Value(box.nReserved);
    io.Value(box.nBaseHeight, LimitFontHeight);
    io.Value(box.pattern, SafePattern);
    io.Value(box.rect, LimitRect);
    io.Font(box.lf);
    io.Value(box.crColor);
    io.BoxText(box);
}

void AxisFields(auto& io, auto& axis)
{
    io.Value(axis.dMin, FiniteOrZero);
    io.Value(axis.dMax, FiniteOrZero);
    io.Value(axis.dStep, FiniteOrZero);
    io.Value(axis.nDivisions, SafeDivisions);
    io.Value(axis.bVisible);
    io.Value(axis.bReserved);
    io.Padding(7);
    io.Value(axis.dPixelsPerUnit, FiniteOrZero);
    io.Value(axis.ptTitleOffset, LimitPoint);
    io.Value(axis.ptUnitOffset, LimitPoint);
    io.Value(axis.nReserved);
    io.Value(axis.nBaseHeight, LimitFontHeight);
    io.Value(axis.crColor);
    io.Font(axis.lf);
    // Reserved words pass through unbounded, so that saving a loaded record gives them back
    // unchanged.
    for (auto& word : axis.nReserved2)
        io.Value(word);
    io.Value(axis.patLine, SafePattern);
    TitleFields(io, axis.title);
    io.Value(axis.bShowGrid);
    io.Value(axis.patGrid, SafePattern);
    TitleFields(io, axis.unitTitle);
    io.Padding(4);
}

void PointFields(auto& io, auto& point)
{
    io.Value(point.nIndex);
    io.Value(point.nLabelKind);
    io.Padding(2);
    FontFields(io, point.font);
    io.Value(point.pattern, SafePattern);
    TitleFields(io, point.label);
    io.Value(point.nLabelRefHeight, LimitFontHeight);
    io.Value(point.nLabelBaseHeight, LimitFontHeight);
    io.Value(point.nBaseHeight, LimitFontHeight);
    io.Value(point.ptLabelOffset, LimitPoint);
    // Takes one byte in the file, although the member is a BOOL.
    io.LowByte(point.bLabelMoved);
}

void SeriesFields(auto& io, auto& series)
{
    // The count opens the series but its points close it, so List, which keeps the two together,
    // does not fit. When writing, nPointCount must not exceed the entries in `points`, because
    // Entries indexes up to it.
    const int pointCount = io.EntryCount(series.nPointCount);
    io.Value(series.nIndex);
    io.Value(series.nBaseHeight, LimitFontHeight);
    io.Value(series.pattern, SafePattern);
    FontFields(io, series.font);
    io.Value(series.nLabelKind);
    io.Padding(2);
    io.Entries(series.points, pointCount, [&](auto& point) { PointFields(io, point); });
}

void PieItemFields(auto& io, auto& slice)
{
    io.Value(slice.ptCenter, LimitPoint);
    io.Value(slice.ptStart, LimitPoint);
    io.Value(slice.ptEnd, LimitPoint);
    io.Value(slice.dShare, FiniteOrZero);
    io.Value(slice.nReserved);
}

/// Gives the number of series that follow the head.
int HeadFields(auto& io, auto& data)
{
    io.Value(data.m_ptOrg, LimitPoint);
    io.Value(data.m_sizeRef, SafeSize);
    io.Value(data.m_nSeriesUnit);
    io.Value(data.m_rcChart, LimitRect);
    io.Value(data.m_crChart);
    // A stored type passes through NearestChartType before it reaches the chart, as it does before
    // it is written.
    io.Value(data.m_dwType, NearestChartType);
    // The count lies in the middle of the head, while the series come only after the categories.
    // It is therefore kept and returned for the loop in ChartFields.
    const int seriesCount = io.EntryCount(data.SeriesCount());
    io.Value(data.m_rcPlot, LimitRect);
    io.Value(data.m_rcLayout, LimitRect);
    io.Value(data.m_rcPie, LimitRect);
    io.Value(data.m_bValueAxis);
    io.Value(data.m_bShowLegend);
    io.Value(data.m_rcLegend, LimitRect);
    io.Value(data.m_crLegend);
    io.Value(data.m_bSeriesInRows);
    io.Value(data.m_patChartArea, SafePattern);
    io.Value(data.m_patPlot, SafePattern);
    AxisFields(io, data.m_axisX);
    AxisFields(io, data.m_axisY);
    io.Value(data.m_nReserved);
    io.Value(data.m_patReserved, SafePattern);
    TitleFields(io, data.m_title);
    io.Value(data.m_patLegend, SafePattern);
    io.Font(data.m_lfChart);
    io.Font(data.m_lfLegend);
    io.Value(data.m_nChartBaseHeight, LimitFontHeight);
    io.Value(data.m_nLegendBaseHeight, LimitFontHeight);
    io.Value(data.m_bAutoLayout);
    return seriesCount;
}

void TrailerFields(auto& io, auto& data)
{
    // This word lives in a global and not in `data`: loading a record with a trailer replaces it,
    // and saving writes whatever it holds then.
    io.Value(g_nFileLayoutFlag);
    io.Padding(4);
    io.Value(data.m_bFixedMin);
    // The limit is in the file only if its flag is set. When reading, the flag has just arrived
    // from the line above, so the two must stay in this order.
    if (data.m_bFixedMin)
        io.Value(data.m_dFixedMin);
    io.Value(data.m_bFixedMax);
    if (data.m_bFixedMax)
        io.Value(data.m_dFixedMax);
    io.ClosingWord();
}

// Walks the whole record, for loading and saving alike. When reading, `data` must start with empty
// lists, since Entry and ValueArray append and Entries counts what is already there.
void ChartFields(auto& io, auto& data)
{
    const int seriesCount = HeadFields(io, data);
    TextList(io, data.m_arrCategories);
    for (int series = 0; series < seriesCount; ++series)
    {
        // Each pass handles a series and then its values, so entry n of m_arrSeries and entry n of
        // m_arrValues belong together. When writing, both lists need at least seriesCount entries.
        SeriesFields(io, io.Entry(data.m_arrSeries, series));
        List(io, io.ValueArray(data.m_arrValues, series), [&](auto& value) { io.Value(value); });
    }
    TextList(io, data.m_arrRanges);
    TextList(io, data.m_arrNameRefs);
    io.Text(data.m_strCategoryRange);
    List(io, data.m_arrPieItems, [&](auto& slice) { PieItemFields(io, slice); });
    io.Value(data.m_bAutoLegend);
    // The writer always answers yes; the reader goes by the document's version, which must be set
    // before the record is read.
    if (io.HasTrailer())
        TrailerFields(io, data);
}
} // namespace record
