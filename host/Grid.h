#pragma once

#include "classlib/gdi/CDC.h"
#include "host/Workbook.h"

/// Where a sheet's cells lie in a window, and how they look.
struct Grid
{
    static constexpr SIZE kCell = {80, 22};
    /// The width of the row headings and the height of the column headings.
    static constexpr SIZE kHeadings = {44, 22};

    /// How far the sheet is scrolled, in pixels.
    CPoint Offset() const { return {topLeft.col * kCell.cx, topLeft.row * kCell.cy}; }
    CRect RectOf(CellPos pos) const;
    CRect RectOf(const CellRange& range) const;
    /// The nearest cell, for a point outside the sheet.
    CellPos CellAt(CPoint point) const;

    void PaintCells(CDC& dc, const CRect& client, const Sheet& sheet, const CellRange& selection) const;
    void PaintHeadings(CDC& dc, const CRect& client, const CellRange& selection) const;

    CellPos topLeft; ///< The first cell that is shown.
};

/// The nearest place that a sheet has.
CellPos ClampToSheet(CellPos pos);
