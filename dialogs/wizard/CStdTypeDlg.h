#pragma once

#include "controls/CImageListBox.h"
#include "controls/CSubButton.h"
#include "dialogs/options/CChartPropPage.h"
#include "dialogs/wizard/ChartGallery.h"

/// The page on which the user chooses a chart type: a list of categories and a gallery of the selected one's types.
/// While the sample button is held, the preview takes the gallery's place.
class CStdTypeDlg : public CChartPropPage
{
    DECLARE_DYNAMIC(CStdTypeDlg)

public:
    explicit CStdTypeDlg(CChart& chart);

    /// Where a cell of the gallery lies on the page; cells count along the rows of the grid.
    CRect GetGalleryCellRect(int cell) const;

protected:
    BOOL OnInitDialog() override;
    void OnPaint();
    void OnLButtonDown(UINT flags, CPoint point);
    void OnSelChangeCategory();
    LRESULT OnShowSample(WPARAM pressed, LPARAM);

    DECLARE_MESSAGE_MAP()

private:
    /// The types of the selected category; none without a selection.
    std::span<const GalleryCell> ShownCells() const;
    /// The cell of a type among those shown, or -1.
    int GetSubtypeIndex(DWORD type) const;
    /// The shown cell under a point, or -1.
    int HitTestGallery(CPoint point) const;
    void ChooseSubtype(int cell);
    void ShowSubtypeDescription();

    void DrawGallery(CDC& dc) const;
    static void DrawGalleryCell(CDC& dc, UINT picture, const CRect& cell, bool selected);
    void DrawSample(CDC& dc);

    CImageListBox m_categories;
    CSubButton m_sampleButton;
    bool m_bGalleryShown = true;
};
