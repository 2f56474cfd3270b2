#pragma once

#include "classlib/base/CArray.h"
#include "classlib/base/CObject.h"
#include "classlib/base/CRect.h"
#include "classlib/base/CSize.h"
#include "classlib/base/CStringArray.h"
#include "core/model/AxisProperty.h"
#include "core/model/CChartDataOwner.h"
#include "core/model/CValueArrays.h"
#include "core/model/PieItem.h"
#include "core/model/SeriesProperty.h"

#include <vantrel/constants.h>

#include <optional>
#include <vector>

class CFile;
struct BlockHeaders;
struct SeriesCells;

// The choices of SetDataSignKind. Any other number shows the value.
inline constexpr int kLabelChoiceNone = 0;
inline constexpr int kLabelChoiceValue = 1;
inline constexpr int kLabelChoicePercent = 2;
inline constexpr int kLabelChoiceNumber = 3;

// Which limits of the value axis are fixed.
inline constexpr int kFixedMinimum = 1;
inline constexpr int kFixedMaximum = 2;
inline constexpr int kFixedBoth = kFixedMinimum | kFixedMaximum;

/// The range text of a series that has no cells.
inline constexpr wchar_t kNoRangeText[] = L"={1}";

/// The name that a chart gives its `number`-th series, from 0, in the interface language; also that of a slice which
/// has no category label.
CString NewSeriesName(int number);

/// A number that no other series of this process has had, for a series that is being made.
unsigned NewSeriesId();

/// The whole state of one chart that is not a window or a drawing object. Rectangles are chart-relative.
///
/// A series' value array, record, range text and name reference share one index. There are as many records as arrays,
/// but there may be fewer or more texts. An index that does not exist raises the invalid-argument exception unless the
/// operation says that it is ignored.
class CChartData : public CObject
{
public:
    explicit CChartData(HWND hOwner = nullptr);

    /// Becomes an independent copy of `other`, its links to chart and window included.
    void Copy(const CChartData& other);

    /// Compares the cell references and what the option pages switch, except the gridlines.
    bool Differs(const CChartData& other) const;

    // Series (CChartDataSeries.cpp).

    /// The number of series that exist, whatever a host has stored in m_nSeriesCount.
    int SeriesCount() const;
    bool IsEmpty() const { return SeriesCount() == 0; }
    CValueArray& Values(int series) { return *m_arrValues[series]; }
    const CValueArray& Values(int series) const { return *m_arrValues[series]; }
    int GetValueCount(int series) const;
    int GetMaxValueCount() const;

    /// The index of the series whose record has this id; -1 when there is none.
    int FindSeries(unsigned id) const;
    /// Empty for a series that does not exist.
    CString GetSeriesName(int series) const;
    /// A series that does not exist is ignored.
    void SetSeriesName(int series, const CString& name);
    /// Store a text at a series' index, with placeholders for earlier series that have none.
    void SetSeriesRange(int series, const CString& reference);
    void SetSeriesNameRef(int series, const CString& reference);
    /// Stores the number and nothing else.
    void SetSeriesCount(int count) { m_nSeriesCount = count; }

    /// Inserts a series at an index, or at the end, and gives it the first range text that has no series yet. When
    /// that range has no plotted cell, the text is dropped and the array stays the caller's. An array that a series
    /// already owns only has its point records brought in line. Returns whether the data owns the array now.
    bool AddSeriesValues(CValueArray* values, int series);
    /// The same for an array of our own, which is deleted when it is refused.
    bool AddSeriesValues(std::unique_ptr<CValueArray> values, int series);

    /// Gives a series the records that its value array needs. Point records are never removed.
    void SyncSeriesProperty(int series);
    /// A series that does not exist is ignored.
    void RemoveSeries(int series);
    /// Category labels, the category range, name references and pie items stay.
    void RemoveAllSeries();

    // Data labels.

    /// Null when there are no series, or when the series shows no labels.
    tagPOINTPROPERTY* GetPointProperty(int series, int point);
    /// Takes a kLabelChoice constant and drops custom label texts. A series that does not exist is ignored.
    void SetSeriesDataSignKind(int choice, int series);
    void SetDataSignKind(int choice);

    // Value axis.

    /// Stores both values and fixes those that `kind` names. Gives false, fixing neither, for both with max < min;
    /// gives false and changes nothing for limits that no axis can show: a fixed one that is not a finite number, or
    /// both at one value.
    bool SetCustomYMinMax(double min, double max, int kind);
    /// Lets go of the limits that a record may hold and no axis can show, as the axis does when it draws: a fixed
    /// one that is not a finite number, and a maximum fixed at or below the fixed minimum.
    void ReleaseUnshownLimits();
    /// Writes both stored values (a null pointer is skipped) and gives the kind that is in force, 0 for none.
    int GetCustomYMinMax(double* min, double* max) const;
    /// The decimals that a dragged value keeps in its cell: one more than the axis step has.
    int GetCellDecimals() const;
    /// Ten to the power of GetCellDecimals: dragged values are rounded to its inverse.
    double GetDecimalScale() const;

    // Texts.

    /// Gives one font to every text but the unit titles and takes the heights as the new base heights.
    void SpreadFont(const LOGFONTW& font);
    /// Gives one colour to the same texts.
    void SpreadTextColor(COLORREF color);

    // Cells (CChartDataCells.cpp).

    /// The cells of m_pChart.
    CHostCells Cells() const;
    /// Where a series' values lie; nothing when it has no range text or the host cannot parse it.
    std::optional<CellRange> SeriesRange(int series) const;

    /// For each value of a series, whether it is plotted. Parses the range once.
    std::vector<bool> PlottedPoints(int series) const;
    /// The plotted cells of a series' range; -1 when it has no row or column of cells.
    int CountRangeCells(int series) const;
    /// The kind of the n-th cell of a series' range; 0 when it has no row or column of cells.
    int GetRangeCellKind(int n, int series) const;

    /// The reference of the block from the start of the first range text to the end of the last; empty without any.
    CString DataAreaText() const;
    /// Rebuilds series, names and categories from that block. When it cannot be parsed, the series are gone.
    bool GetDataFromCells(const CHostCells& cells, bool seriesInRows);
    /// Rebuilds them from a block that the user has entered. A text that gives no series changes nothing.
    bool ApplyDataArea(const CString& reference, bool seriesInRows);
    /// Rebuilds them from the same cells the other way round. Labels that the cells beside the series give are turned
    /// with them: category labels become series names, and names category labels. False, changing nothing, when the
    /// series form no block.
    bool TurnSeries(bool seriesInRows);

    /// Re-reads names, values and categories from the stored references, skipping those that cannot be parsed.
    void ReloadFromCells();
    void GetSeriesNamesFromCells();
    void GetValuesFromCells();
    void GetCategoriesFromCells();

    // Scaling (CChartDataScaling.cpp). A factor that cannot be formed, because a size is zero, counts as 1.

    /// The smaller of the two factors from the reference size to the chart's size.
    double GetMinScale() const;
    /// Converts a height at the chart's size back to the reference size.
    int Normalize(int height) const;
    /// The same for a height chosen in a legend's or a title's dialog, which is rounded even at the reference size.
    int ScaleFontHeight(int height) const;
    /// Scales a rectangle about the chart's corner, which moves to (x0, y0).
    void ScaleRect(RECT& rect, int x0, int y0, double sx, double sy) const;
    /// Scales the boxes of the axis and unit titles as ScaleRect does, and their offsets.
    void ScaleAxisTitles(CPoint corner, double sx, double sy);
    /// Makes `chart` the chart rectangle and rescales fonts, rectangles and offsets. Does nothing without series.
    void ScaleToRect(CRect chart, bool pie);
    /// As ScaleToRect, also without series: a host places a chart before it has cells to give it, and the series that
    /// come later find the fonts and boxes of that size, as they would had they been there first.
    void ScaleToHostRect(CRect chart, bool pie);
    /// Raises the fonts of Chinese texts that scaling has made smaller than `least`, for a small picture of the chart.
    void KeepChineseLegible(int least);
    /// Takes the current font heights as base heights, after fonts were set from outside.
    void UpdateBaseFontHeights();
    /// Moves and rescales the slices from one pie rectangle to another.
    void MovePie(const CRect& from, const CRect& to);
    /// Scales the pie rectangle as ScaleRect does, and the slices with it.
    void ScalePie(int x0, int y0, double sx, double sy);

    // The saved record (core/storage). A failed load leaves the data of a new, empty chart.

    bool Save(CFile& file) const;
    bool Load(CFile& file);
    bool LoadLegacy(CFile& file);

    CChartDataOwner* m_pChart = nullptr; ///< The chart that shows this data; not owned.
    HWND m_hWndOwner = nullptr;
    bool m_bModified = false; ///< Changed since it was last saved.
    bool m_bLoaded = false;   ///< Read from a record and not drawn since.
    DWORD m_dwType = CHART_TYPE_LINE;

    CValueArrays m_arrValues;
    CArray<tagSERIESPROPERTY, tagSERIESPROPERTY> m_arrSeries;
    CStringArray m_arrCategories;
    int m_nSeriesCount = 0; ///< What GetSeriesCount tells the host. Index by SeriesCount() instead.
    int m_nSeriesUnit = 1;  ///< Only kept for the host.

    CStringArray m_arrRanges;   ///< Where each series' values lie.
    CStringArray m_arrNameRefs; ///< Where each series' name lies.
    CString m_strCategoryRange;
    BOOL m_bSeriesInRows = TRUE; ///< How the series were last built from a block of cells.

    CPoint m_ptOrg{0, 0}; ///< The chart's top-left corner in the host's window.
    CRect m_rcChart{0, 0, 0, 0};
    CSize m_sizeRef{0, 0};   ///< The chart size at which the base heights hold.
    CSize m_sizeMin{40, 26}; ///< The user cannot drag the chart smaller.
    double m_dScaleX = 1.0;  ///< From the reference size to the size of the last rescale.
    double m_dScaleY = 1.0;
    BOOL m_bAutoLayout = TRUE; ///< The chart places plot area and titles itself.

    LOGFONTW m_lfChart{};
    int m_nChartBaseHeight = kDefaultFontHeight;
    COLORREF m_crChart = RGB(0, 0, 0);
    tagPATTERNPROPERTY m_patChartArea;
    tagTITLEPROPERTY m_title;

    CRect m_rcPlot{0, 0, 0, 0};
    CRect m_rcLayout{0, 0, 0, 0}; ///< The plot area with the axes and their labels.
    tagPATTERNPROPERTY m_patPlot;
    BOOL m_bPlotVisible = TRUE;

    tagAXISPROPERTY m_axisX;  ///< The category axis.
    tagAXISPROPERTY m_axisY;  ///< The value axis.
    BYTE m_bValueAxis = TRUE; ///< The value axis is computed, and its fonts follow the chart's.
    BYTE m_bFixedMin = FALSE;
    BYTE m_bFixedMax = FALSE;
    double m_dFixedMin = 0.0;
    double m_dFixedMax = 0.0;

    BYTE m_bShowLegend = TRUE;
    BOOL m_bAutoLegend = TRUE; ///< The legend sizes and places itself.
    CRect m_rcLegend{0, 0, 0, 0};
    LOGFONTW m_lfLegend{};
    int m_nLegendBaseHeight = kDefaultFontHeight;
    COLORREF m_crLegend = RGB(0, 0, 0);
    tagPATTERNPROPERTY m_patLegend;

    CRect m_rcPie{0, 0, 0, 0};
    CArray<tagPieItem, tagPieItem> m_arrPieItems; ///< The slices of series 0.

    int m_nReserved = 1;
    tagPATTERNPROPERTY m_patReserved;

private:
    struct BlockRules;

    void InitDefaults();
    /// The headers that the corner cell of a block announces.
    static BlockHeaders HeadersInCorner(const CHostCells& cells, const CellRange& block, bool seriesInRows,
                                        bool emptyBlockHasHeaders);
    /// The series as they lie now in their block, with the cells that name and label them.
    SeriesCells CellsOfSeries(const CHostCells& cells, const CellRange& block) const;
    void AppendSeries(std::unique_ptr<CValueArray> values);
    void MoveLastSeriesTo(int series);
    void ReadBlock(const CHostCells& cells, const CellRange& block, bool seriesInRows, const BlockHeaders& headers,
                   const BlockRules& rules);
};
