/*
 * Lets the user choose a chart type from a category list and a gallery, and writes the choice
 * straight into the type of the working copy. ShownCells links the two: it reads the list's
 * selection afresh on each call, and hit testing, drawing and the description all go through it.
 * No selected cell is stored; it is found by comparing types. A flag set by the sample button
 * decides whether painting draws the gallery or the sample.
 */
#include "dialogs/wizard/CStdTypeDlg.h"

#include "classlib/gdi/CMemoryDC.h"
#include "classlib/gdi/CPaintDC.h"
#include "core/chart/CChart.h"
#include "dialogs/ControlLabels.h"
#include "dialogs/SmallIcon.h"
#include "resources/ResourceIds.h"

#include <algorithm>

namespace
{
constexpr ControlLabel kLabels[] = {
    {IDC_TYPE_LIST_LABEL, IDS_CHART_TYPE, L"(&C)"},
    {IDC_GALLERY_LABEL, IDS_CHART_SUBTYPE, L"(&C)"},
    {IDC_SHOW_SAMPLE, IDS_HOLD_FOR_SAMPLE, L"(&P)"},
};

constexpr int kCellsPerSide = 3;
constexpr int kCategoryItemHeight = 20;
} // namespace

IMPLEMENT_DYNAMIC(CStdTypeDlg, CChartPropPage)

BEGIN_MESSAGE_MAP(CStdTypeDlg, CChartPropPage)
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
    ON_LBN_SELCHANGE(IDC_TYPE_LIST, &CStdTypeDlg::OnSelChangeCategory)
    ON_MESSAGE(WM_SHOWSAMPLE, &CStdTypeDlg::OnShowSample)
END_MESSAGE_MAP()

CStdTypeDlg::CStdTypeDlg(CChart& chart) : CChartPropPage(chart, IDD_CHART_TYPE, IDS_STANDARD_TYPES) {}

BOOL CStdTypeDlg::OnInitDialog()
{
    CChartPropPage::OnInitDialog();
    SetControlLabels(*this, kLabels);
    TakePreviewRect(IDC_GALLERY);
    m_sampleButton.SubclassDlgItem(IDC_SHOW_SAMPLE, this);

    m_categories.SubclassDlgItem(IDC_TYPE_LIST, this);
    m_categories.SetItemHeight(0, kCategoryItemHeight);
    // The items follow the order of GalleryRows, because ShownCells uses the index of the selected
    // item as the row.
    for (const GalleryRow& row : GalleryRows())
        m_categories.AddItem(LoadText(row.name), LoadSmallIcon(row.icon));
    // Selecting from code sends no LBN_SELCHANGE, so the type in the working copy stays as it is.
    // The description therefore has to be filled in separately, and after the selection that it
    // depends on.
    m_categories.SetCurSel(GetCategoryForType(m_workData.m_dwType));
    ShowSubtypeDescription();
    return TRUE;
}

std::span<const GalleryCell> CStdTypeDlg::ShownCells() const
{
    const int row = m_categories.GetCurSel();
    return row == LB_ERR ? std::span<const GalleryCell>() : GalleryRows()[row].cells;
}

int CStdTypeDlg::GetSubtypeIndex(DWORD type) const
{
    const auto cells = ShownCells();
    const auto found = std::ranges::find(cells, type, &GalleryCell::type);
    return found == cells.end() ? -1 : static_cast<int>(found - cells.begin());
}

CRect CStdTypeDlg::GetGalleryCellRect(int cell) const
{
    // The division drops the remainder: a preview of 200 by 100 gives cells of 66 by 33. Cell 5 is
    // then in column 2 of row 1, at an offset of (132, 33).
    const CSize size(m_rcPreview.Width() / kCellsPerSide, m_rcPreview.Height() / kCellsPerSide);
    return CRect(m_rcPreview.TopLeft() + CSize(cell % kCellsPerSide * size.cx, cell / kCellsPerSide * size.cy), size);
}

int CStdTypeDlg::HitTestGallery(CPoint point) const
{
    // Only places that hold a type can be hit. PtInRect leaves out the right and bottom edges, so
    // a point on a shared border belongs to one cell.
    for (int cell = 0; cell < std::ssize(ShownCells()); ++cell)
    {
        if (GetGalleryCellRect(cell).PtInRect(point))
            return cell;
    }
    return -1;
}

void CStdTypeDlg::ChooseSubtype(int cell)
{
    // The index is not checked here: callers pass a hit from HitTestGallery, or 0 once they know
    // that the category has types.
    m_workData.m_dwType = ShownCells()[cell].type;
    ShowSubtypeDescription();
}

void CStdTypeDlg::ShowSubtypeDescription()
{
    const int cell = GetSubtypeIndex(m_workData.m_dwType);
    SetDlgItemText(IDC_TYPE_DESCRIPTION, cell < 0 ? CString() : LoadText(ShownCells()[cell].description));
}

void CStdTypeDlg::OnSelChangeCategory()
{
    if (ShownCells().empty())
        return;
    ChooseSubtype(0);
    InvalidatePreview();
}

void CStdTypeDlg::OnLButtonDown(UINT /*flags*/, CPoint point)
{
    const int cell = HitTestGallery(point);
    if (cell < 0)
        return;
    ChooseSubtype(cell);
    InvalidateRect(m_rcPreview, FALSE);
}

LRESULT CStdTypeDlg::OnShowSample(WPARAM pressed, LPARAM)
{
    m_bGalleryShown = !pressed;
    InvalidatePreview();
    return 0;
}

void CStdTypeDlg::OnPaint()
{
    CPaintDC dc(this);
    if (m_bGalleryShown)
        DrawGallery(dc);
    else
        DrawSample(dc);
}

void CStdTypeDlg::DrawGallery(CDC& dc) const
{
    const auto cells = ShownCells();
    for (int cell = 0; cell < std::ssize(cells); ++cell)
        DrawGalleryCell(dc, cells[cell].picture, GetGalleryCellRect(cell), cells[cell].type == m_workData.m_dwType);
}

void CStdTypeDlg::DrawGalleryCell(CDC& dc, UINT picture, const CRect& cell, bool selected)
{
    const CRect inside = DrawSunkenFrame(dc, cell);
    CBitmap bitmap;
    if (!bitmap.LoadBitmap(picture))
        return;
    const CMemoryDC source(dc, std::move(bitmap));
    const CSize size = source.GetSize();
    // COLORONCOLOR drops surplus pixels instead of combining them, so a shrunken picture keeps its
    // colours.
    dc.SetStretchBltMode(COLORONCOLOR);
    dc.StretchBlt(inside.left, inside.top, inside.Width(), inside.Height(), &source, 0, 0, size.cx - 1, size.cy - 1,
                  selected ? NOTSRCCOPY : SRCCOPY);
}

void CStdTypeDlg::DrawSample(CDC& dc)
{
    // The wizard's chart has no look of its own yet, and a new pie stands on no plot area.
    if (m_chart.m_bWizard && !m_workData.IsEmpty())
    {
        // This changes the working copy itself, not just the picture. It is repeated at each
        // drawing because the type may have changed: a pie sets both modes to none, and another
        // type sets them back to automatic.
        tagPATTERNPROPERTY& plot = m_workData.m_patPlot;
        plot.nFillMode = plot.nLineMode = IsPieChart(&m_workData) ? MODE_NONE : MODE_AUTOMATIC;
    }
    DrawPreview(dc);
}
