#pragma once

#include "elements/series/CSeriesDrag.h"
#include "elements/series/SeriesLayout.h"

#include <optional>
#include <vector>

/// Drags a point of a line, a bar or an area along the value axis: alone when it is selected alone, else with all of
/// its series.
class CValueDrag : public CSeriesDrag
{
public:
    CValueDrag(CChartSeries& series, int index, CPoint press);

    CString TipText() const override;

private:
    CPoint Constrain(CPoint press, CPoint mouse) const override;
    void MoveGhost(CPoint from, CPoint to) override;
    void DrawGhost(CDC& dc, CPoint origin) const override;
    void ApplyDrag() override;

    void OutlinePoint(CPoint press);
    void OutlineSeries();
    double CurrentValue() const;
    /// The value that puts the point where it has been dragged, if there is one.
    std::optional<double> DraggedValue() const;
    void WriteBackSeries(double shift) const;

    /// A corner of the ghost, which is a polyline.
    struct Vertex
    {
        CPoint position;
        bool dragged;
    };

    const bool m_bWholeSeries;
    const SeriesLayout m_layout;
    const CPoint m_ptPoint; ///< Where the dragged point was drawn.
    std::vector<Vertex> m_ghost;
    CSize m_moved;
};
