#include "host/Grid.h"

#include "host/References.h"

#include <algorithm>

namespace
{
constexpr COLORREF kPaper = RGB(255, 255, 255);
constexpr COLORREF kInk = RGB(32, 32, 32);
constexpr COLORREF kLine = RGB(222, 225, 230);
constexpr COLORREF kHeading = RGB(244, 245, 247);
constexpr COLORREF kSelected = RGB(224, 235, 250);
constexpr COLORREF kAccent = RGB(38, 104, 196);
constexpr int kTextPadding = 4;

/// Leaves the lines to the right and at the bottom as they are.
void PaintBox(CDC& dc, CRect rect, COLORREF color, std::wstring_view text, UINT alignment)
{
    rect.DeflateRect(0, 0, 1, 1);
    dc.FillSolidRect(rect, color);
    rect.DeflateRect(kTextPadding, 0);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(kInk);
    dc.DrawText(text, rect, alignment | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
}

bool HoldsColumn(const CellRange& range, int col)
{
    return range.first.col <= col && col <= range.last.col;
}

bool HoldsRow(const CellRange& range, int row)
{
    return range.first.row <= row && row <= range.last.row;
}
} // namespace

CellPos ClampToSheet(CellPos pos)
{
    return {std::clamp(pos.col, 0, kColumnCount - 1), std::clamp(pos.row, 0, kRowCount - 1)};
}

CRect Grid::RectOf(CellPos pos) const
{
    return {
        CPoint(kHeadings.cx + (pos.col - topLeft.col) * kCell.cx, kHeadings.cy + (pos.row - topLeft.row) * kCell.cy),
        kCell};
}

CRect Grid::RectOf(const CellRange& range) const
{
    return {RectOf(range.first).TopLeft(), RectOf(range.last).BottomRight()};
}

CellPos Grid::CellAt(CPoint point) const
{
    return ClampToSheet({static_cast<int>((point.x + Offset().x - kHeadings.cx) / kCell.cx),
                         static_cast<int>((point.y + Offset().y - kHeadings.cy) / kCell.cy)});
}

void Grid::PaintCells(CDC& dc, const CRect& client, const Sheet& sheet, const CellRange& selection) const
{
    dc.FillSolidRect(client, kLine);
    const CellPos last = CellAt(client.BottomRight());
    for (int row = topLeft.row; row <= last.row; ++row)
    {
        for (int col = topLeft.col; col <= last.col; ++col)
        {
            const Cell* cell = sheet.Find({col, row});
            const bool selected = HoldsColumn(selection, col) && HoldsRow(selection, row);
            PaintBox(dc, RectOf(CellPos{col, row}), selected ? kSelected : kPaper, cell ? cell->text : std::wstring(),
                     cell && cell->number ? DT_RIGHT : DT_LEFT);
        }
    }
    dc.Draw3dRect(RectOf(selection) + CRect(1, 1, 0, 0), kAccent, kAccent);
}

void Grid::PaintHeadings(CDC& dc, const CRect& client, const CellRange& selection) const
{
    dc.FillSolidRect(0, 0, client.right, kHeadings.cy, kLine);
    dc.FillSolidRect(0, 0, kHeadings.cx, client.bottom, kLine);
    PaintBox(dc, CRect(CPoint(), kHeadings), kHeading, L"", DT_CENTER);

    const CellPos last = CellAt(client.BottomRight());
    for (int col = topLeft.col; col <= last.col; ++col)
    {
        const CRect cell = RectOf(CellPos{col, 0});
        PaintBox(dc, CRect(cell.left, 0, cell.right, kHeadings.cy), HoldsColumn(selection, col) ? kSelected : kHeading,
                 ColumnName(col), DT_CENTER);
    }
    for (int row = topLeft.row; row <= last.row; ++row)
    {
        const CRect cell = RectOf(CellPos{0, row});
        PaintBox(dc, CRect(0, cell.top, kHeadings.cx, cell.bottom), HoldsRow(selection, row) ? kSelected : kHeading,
                 std::to_wstring(row + 1), DT_CENTER);
    }
}
