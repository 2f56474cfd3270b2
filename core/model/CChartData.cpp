/*
 * Fills a new chart's data with defaults and carries out the edits that must keep several fields
 * in step: label kinds, fixed limits of the value axis, fonts and colours. A label kind is held by
 * the series and repeated in its points, so a change for the whole chart goes through the change
 * for one series. A limit is a number with a flag, and the number counts only while the flag is
 * set. Fonts and colours are spread by one shared walk, so both reach the same texts.
 */
#include "core/model/CChartData.h"

#include "core/model/Language.h"
#include "core/model/Numeric.h"
#include "resources/ResourceIds.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <limits>

namespace
{
constexpr int kNewAxisDivisions = 5;

tagTITLEPROPERTY NewTextBox(const LOGFONTW& font, const wchar_t* text = nullptr)
{
    tagTITLEPROPERTY box;
    box.bShow = TRUE;
    box.pattern.nMarkerMode = MODE_NONE;
    box.lf = font;
    box.SetText(text);
    return box;
}

tagAXISPROPERTY NewAxis(const LOGFONTW& font, UINT titleId, bool showGrid)
{
    tagAXISPROPERTY axis;
    axis.dStep = 1.0;
    axis.nDivisions = kNewAxisDivisions;
    axis.bVisible = TRUE;
    axis.lf = font;
    axis.title = NewTextBox(font, LoadText(titleId));
    axis.bShowGrid = showGrid;
    axis.unitTitle = NewTextBox(font);
    return axis;
}

bool SameWording(const tagTITLEPROPERTY& a, const tagTITLEPROPERTY& b)
{
    return a.bShow == b.bShow && std::wcscmp(a.szText, b.szText) == 0;
}

short LabelKindOf(int choice)
{
    switch (choice)
    {
    case kLabelChoiceNone:
        return LABEL_NONE;
    case kLabelChoicePercent:
        return LABEL_PERCENT;
    case kLabelChoiceNumber:
        return LABEL_NUMBER;
    // A choice without a case of its own, even one out of range, shows the value.
    default:
        return LABEL_VALUE;
    }
}

/// Calls visit(font, colour) for every text that follows the chart's own.
template <class Visit>
void ForEachSpreadText(CChartData& data, Visit visit)
{
    const auto visitBox = [&](tagTITLEPROPERTY& box) { visit(box.lf, box.crColor); };
    const auto visitAxis = [&](tagAXISPROPERTY& axis) {
        visit(axis.lf, axis.crColor);
        visitBox(axis.title);
    };

    visit(data.m_lfChart, data.m_crChart);
    visit(data.m_lfLegend, data.m_crLegend);
    visitBox(data.m_title);
    visitAxis(data.m_axisX);
    // Without a value axis its texts are passed over and keep the font and colour they had.
    if (data.m_bValueAxis)
        visitAxis(data.m_axisY);
    for (tagSERIESPROPERTY& series : data.m_arrSeries)
    {
        visit(series.font.lf, series.font.crColor);
        for (tagPOINTPROPERTY& point : series.points)
        {
            visit(point.font.lf, point.font.crColor);
            visitBox(point.label);
        }
    }
}
} // namespace

CChartData::CChartData(HWND hOwner) : m_hWndOwner(hOwner)
{
    InitDefaults();
}

void CChartData::InitDefaults()
{
    const LOGFONTW font = DefaultFont(GetCharSet());
    m_lfChart = font;
    m_lfLegend = font;
    m_title = NewTextBox(font);
    m_axisX = NewAxis(font, IDS_CATEGORY_AXIS, false);
    m_axisY = NewAxis(font, IDS_VALUE_AXIS, true);
    // The colour is read once and stored, so a later change of the system colours does not reach
    // this chart.
    m_patPlot.crFill = GetSysColor(COLOR_BTNFACE);
}

void CChartData::Copy(const CChartData& other)
{
    // Through a temporary, so that running out of memory cannot leave values and records out of step.
    *this = CChartData(other);
}

bool CChartData::Differs(const CChartData& other) const
{
    constexpr auto labelKind = &tagSERIESPROPERTY::nLabelKind;
    // Compares sources, wording, visibility and label kinds. Fonts, colours and fixed limits do
    // not count, but a different number of series does, as ranges of unequal length are never
    // equal.
    const bool same = m_arrRanges == other.m_arrRanges && m_arrNameRefs == other.m_arrNameRefs &&
                      m_strCategoryRange == other.m_strCategoryRange && m_bShowLegend == other.m_bShowLegend &&
                      SameWording(m_title, other.m_title) && SameWording(m_axisX.title, other.m_axisX.title) &&
                      SameWording(m_axisY.title, other.m_axisY.title) && m_nReserved == other.m_nReserved &&
                      m_axisX.bVisible == other.m_axisX.bVisible && m_axisY.bVisible == other.m_axisY.bVisible &&
                      std::ranges::equal(m_arrSeries, other.m_arrSeries, {}, labelKind, labelKind);
    return !same;
}

tagPOINTPROPERTY* CChartData::GetPointProperty(int series, int point)
{
    // Null means that there are no series or that this one shows no labels. Otherwise both indices
    // must exist. The pointer leads into the array, so it must not be kept while points are added
    // or removed.
    if (m_arrSeries.IsEmpty() || m_arrSeries[series].nLabelKind == LABEL_NONE)
        return nullptr;
    return &m_arrSeries[series].points[point];
}

void CChartData::SetSeriesDataSignKind(int choice, int series)
{
    if (!m_arrSeries.IsValidIndex(series))
        return;
    tagSERIESPROPERTY& record = m_arrSeries[series];
    record.nLabelKind = LabelKindOf(choice);
    for (tagPOINTPROPERTY& point : record.points)
    {
        // Each point has its own kind, which would otherwise go on differing from the series. Its
        // label text is reset too, as it belonged to the former kind.
        point.nLabelKind = record.nLabelKind;
        point.label.SetText(nullptr);
    }
}

void CChartData::SetDataSignKind(int choice)
{
    for (int series = 0; series < m_arrSeries.GetSize(); ++series)
        SetSeriesDataSignKind(choice, series);
}

bool CChartData::SetCustomYMinMax(double min, double max, int kind)
{
    const bool fixesMin = kind == kFixedMinimum || kind == kFixedBoth;
    const bool fixesMax = kind == kFixedMaximum || kind == kFixedBoth;
    // Rejected before anything is written: limits of 5 and 5 leave the old ones in force. Only a
    // limit that is to be fixed has to be finite.
    if ((fixesMin && !std::isfinite(min)) || (fixesMax && !std::isfinite(max)) || (fixesMin && fixesMax && min == max))
        return false;
    // Reversed limits are refused differently: with 10 and 5 both numbers are stored, both flags
    // are cleared and the result is false. So false does not mean that nothing has changed.
    const bool reversed = fixesMin && fixesMax && max < min;
    m_dFixedMin = min;
    m_dFixedMax = max;
    m_bFixedMin = fixesMin && !reversed;
    m_bFixedMax = fixesMax && !reversed;
    return !reversed;
}

void CChartData::ReleaseUnshownLimits()
{
    // The minimum is settled first, because the maximum is measured against it only if it stays
    // fixed. An infinite minimum is released and a maximum of 10 stays; with 10 and 5 the minimum
    // stays and the maximum goes.
    m_bFixedMin = m_bFixedMin && std::isfinite(m_dFixedMin);
    const bool aboveMinimum = !m_bFixedMin || m_dFixedMax > m_dFixedMin;
    m_bFixedMax = m_bFixedMax && std::isfinite(m_dFixedMax) && aboveMinimum;
}

int CChartData::GetCustomYMinMax(double* min, double* max) const
{
    if (min)
        *min = m_dFixedMin;
    if (max)
        *max = m_dFixedMax;
    // The numbers are handed out even when they are not in force; only these bits tell which of
    // them are.
    return (m_bFixedMin ? kFixedMinimum : 0) | (m_bFixedMax ? kFixedMaximum : 0);
}

int CChartData::GetCellDecimals() const
{
    // One decimal more than CountDecimals finds in the step, so 2 becomes 3 and the scale 1000.
    // The cap of 308 keeps that power of ten within the range of a double.
    return std::min(CountDecimals(m_axisY.dStep) + 1, std::numeric_limits<double>::max_exponent10);
}

double CChartData::GetDecimalScale() const
{
    return PowerOfTen(GetCellDecimals());
}

void CChartData::SpreadFont(const LOGFONTW& font)
{
    const LOGFONTW chosen = SafeFont(font);
    // The value axis title keeps its own rotation: one turned by 900, in tenths of a degree, would
    // lie flat after taking over a font with 0.
    const LONG valueTitleEscapement = m_axisY.title.lf.lfEscapement;
    ForEachSpreadText(*this, [&](LOGFONTW& textFont, COLORREF&) { textFont = chosen; });
    m_axisY.title.lf.lfEscapement = valueTitleEscapement;
    // Has to follow the walk, since the base heights belong to the fonts just replaced.
    UpdateBaseFontHeights();
}

void CChartData::SpreadTextColor(COLORREF color)
{
    ForEachSpreadText(*this, [&](LOGFONTW&, COLORREF& textColor) { textColor = color; });
}
