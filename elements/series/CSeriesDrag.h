#pragma once

#include "classlib/base/CRect.h"
#include "classlib/base/CString.h"

#include <optional>
#include <span>

class CChartSeries;
class CDC;
class CDragToolTip;
class CWnd;

/// One drag that began on a point of a series. While the mouse moves, only a ghost follows it, and the chart changes
/// when the button is released. A drag keeps its own geometry, because the chart may be painted anew in between.
/// All points are chart-relative.
class CSeriesDrag
{
public:
    virtual ~CSeriesDrag() = default;
    CSeriesDrag(const CSeriesDrag&) = delete;
    CSeriesDrag& operator=(const CSeriesDrag&) = delete;

    /// Follows the mouse until the button is released or the capture lost. A drag that ends where it began, or that
    /// Esc gave up, changes nothing, and one that never moved and was not given up hands its release on as a click.
    void DragPoint(CPoint press);
    /// What the tip shows for the drag as it stands; empty for a drag without a tip.
    virtual CString TipText() const { return {}; }

protected:
    /// A value for one point of the series.
    struct PointValue
    {
        int index;
        double value;
    };

    CSeriesDrag(CChartSeries& series, int index);

    /// Where the drag is when the mouse is at `mouse`.
    virtual CPoint Constrain(CPoint /*press*/, CPoint mouse) const { return mouse; }
    virtual void MoveGhost(CPoint from, CPoint to) = 0;
    /// The context is in XOR mode, so a second call removes what the first one drew.
    virtual void DrawGhost(CDC& dc, CPoint origin) const = 0;
    /// Called only while the dragged point is still in the chart.
    virtual void ApplyDrag() = 0;

    /// Gives values to the data and, rounded, to their cells: to one decimal more than the value axis shows, unless
    /// the drag knows a rounding of its own. Points that are not plotted and values that are not finite are left out.
    void WriteBack(std::span<const PointValue> values, std::optional<double> decimalScale = std::nullopt) const;
    /// The same for the dragged point alone.
    void WriteBackPoint(double value, std::optional<double> decimalScale = std::nullopt) const;
    /// Whether the data still has the dragged point.
    bool HasValue() const;

    CChartSeries& m_series;
    const int m_nIndex; ///< The dragged point.

private:
    /// Gives the place where the drag ended; that of the press when it was given up with Esc or the program quits.
    CPoint TrackMouse(const CWnd& window, CPoint press);
    /// Moves the ghost on the screen. The first call finds none to remove, and so leaves one where the drag began.
    void DrawDragFeedback(CPoint from, CPoint to);
    void EraseDragFeedback() const { ToggleGhost(); }
    void ToggleGhost() const;
    void ShowDragTip(CDragToolTip& tip, CPoint point) const;
};

/// What a cell gets of a dragged value: so many parts of a unit, with halves and negative values rounded towards zero.
double RoundForCell(double value, double decimalScale);
