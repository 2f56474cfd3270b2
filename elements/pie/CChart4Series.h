#pragma once

#include "elements/pie/PieLayout.h"
#include "elements/series/CChartSeries.h"

class CDC;

/// The first series as the slices of a pie. Their geometry is part of the chart's data, so that slices which the user
/// pulled out stay out; it changes only when it no longer fits the values. A point lies in the middle of its arc.
class CChart4Series : public CChartSeries
{
public:
    explicit CChart4Series(CChartFrame& frame);

    // Layout (CChart4SeriesLayout.cpp)

    PieItems& GetPieItems() const;
    CPoint PieCentre() const { return PieSquare().CenterPoint(); }
    /// Moves and scales the slices from the square that the pie had to the one that it has.
    void RescaleSlices(const CRect& oldSquare);
    /// Closes the pie.
    void ResetPie();
    /// Pulls all slices as far out as one of them was dragged, but by no more than half their radius.
    void Explode(int draggedSlice, int change);

    // Drawing and input (CChart4Series.cpp)

    COLORREF AutomaticPointColor(int index) const override;
    /// A slice's share is of the whole pie, which shows every value by its magnitude, so it has no sign.
    std::vector<double> GetShares() const override;
    int PointAtPos(CPoint point) const override;
    CString GetTipText(CPoint point) override;
    CRect PlaceDataLabel(int index, const CRect& box) const override;
    /// A slice's label lies around the pie, outside the square that it fills.
    CRect IntoPlot(const CRect& box) const override { return box; }
    bool NeedsLeaderLine(int index, const CRect& box, CPoint nearestHandle) const override;

private:
    void CalcPoints() override;
    /// Keeps the slices of the last draw where they still fit the values and the square, and lays them out anew where
    /// they do not.
    void FitSlices(Shares shares);
    /// Whether the square has another size than at the last draw.
    bool IsResized() const;
    /// Whether the slices that the data holds can no longer be scaled to the square.
    bool HasOutgrownSlices() const;
    /// Whether the pie shows other cells than those that its slices were laid out for.
    bool HasNewCells() const;
    bool HasUsableSlices(int count) const;
    void RebuildSlices(Shares shares);
    /// How much further out than now the whole pie goes when one slice is dragged by `change`.
    int ClampExplode(int draggedSlice, int change) const;
    CRect PieSquare() const;
    CString RangeText() const;

    void DrawSeries(CChartDC& dc) override;
    void DrawPointHandles(CChartDC& dc, int index) const override;
    std::unique_ptr<CSeriesDrag> PrepareDrag(int index, CPoint press) override;
    tagPATTERNPROPERTY PatternForPoints(tagPATTERNPROPERTY pattern) const override { return pattern; }
    /// A pie cannot lose the only series that it shows.
    bool DeleteSeries() override { return false; }

    bool HasSlice(int index) const;
    int SliceAtPos(CPoint point) const;
    bool IsOnResizeHandle(CPoint point) const;

    CString m_strRange;         ///< The cells that the slices were laid out for.
    int m_nExplodeDistance = 0; ///< How far the pie as a whole is pulled apart.
    CRect m_rcDrawnSquare;
};

/// Draws a slice in the pen and brush in use.
void DrawSlice(CDC& dc, const tagPieItem& slice, double radius);
void DrawSlice(CChartDC& dc, const tagPieItem& slice, double radius);
