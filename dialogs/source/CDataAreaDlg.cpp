/*
 * Presents all series as one block of cells, and rebuilds them when the user enters another block
 * or turns it between rows and columns. Each time the page is shown, ShowDataArea checks whether
 * the working copy's ranges still line up, and fills or blanks the edit to match. Entered text
 * arrives through OnRangeEdited, whose verdict tells the base class whether to keep or refuse it.
 */
#include "dialogs/source/CDataAreaDlg.h"

#include "core/chart/CChart.h"
#include "dialogs/ControlLabels.h"
#include "resources/ResourceIds.h"

namespace
{
constexpr ControlLabel kLabels[] = {
    {IDC_DATA_RANGE_LABEL, IDS_DATA_RANGE},
    {IDC_ORIENTATION_LABEL, IDS_SERIES_IN},
    {IDC_SERIES_IN_ROWS, IDS_ROWS},
    {IDC_SERIES_IN_COLUMNS, IDS_COLUMNS},
};

bool AreAligned(const CellRange& a, const CellRange& b)
{
    // B2:B9 and C2:C9 align because both span rows 2 to 9; B2:B9 and C3:C9 share neither their
    // rows nor their columns.
    return (a.col1 == b.col1 && a.col2 == b.col2) || (a.row1 == b.row1 && a.row2 == b.row2);
}
} // namespace

IMPLEMENT_DYNAMIC(CDataAreaDlg, CRangePickerDlg)

BEGIN_MESSAGE_MAP(CDataAreaDlg, CRangePickerDlg)
    ON_WM_SHOWWINDOW()
    ON_BN_CLICKED(IDC_SERIES_IN_ROWS, &CDataAreaDlg::OnOrientation)
    ON_BN_CLICKED(IDC_SERIES_IN_COLUMNS, &CDataAreaDlg::OnOrientation)
END_MESSAGE_MAP()

CDataAreaDlg::CDataAreaDlg(CChart& chart) : CRangePickerDlg(chart, IDD_DATA_AREA, IDS_SOURCE_DATA) {}

BOOL CDataAreaDlg::OnInitDialog()
{
    CRangePickerDlg::OnInitDialog();
    SetControlLabels(*this, kLabels);
    TakePreviewRect(IDC_DATA_AREA_PREVIEW);
    // Comes before ShowDataArea, because RememberRange stores the shown text only in pickers
    // already added, and TakeEdit treats a text that differs from the stored one as an edit.
    AddPickerButton(IDC_DATA_RANGE);
    CheckRadioButton(IDC_SERIES_IN_ROWS, IDC_SERIES_IN_COLUMNS, OrientationButton());
    ShowDataArea();
    return TRUE;
}

bool CDataAreaDlg::AreSeriesRangesAligned() const
{
    std::optional<CellRange> previous;
    for (const CString& text : m_workData.m_arrRanges)
    {
        const std::optional<CellRange> range = m_chart.Cells().Parse(text);
        if (!range || (previous && !AreAligned(*previous, *range)))
            return false;
        previous = range;
    }
    // No ranges at all count as not aligned; ShowDataArea tells that case apart and shows no note
    // for it.
    return previous.has_value();
}

// The series page may have added, removed or changed series in the meantime.
void CDataAreaDlg::OnShowWindow(BOOL show, UINT /*status*/)
{
    Default();
    if (show)
        ShowDataArea();
}

void CDataAreaDlg::ShowWorkDataAgain()
{
    ShowDataArea();
    InvalidatePreview();
}

void CDataAreaDlg::ShowDataArea()
{
    const bool aligned = AreSeriesRangesAligned();
    ShowRange(IDC_DATA_RANGE, aligned ? m_workData.DataAreaText() : CString());
    const bool complex = !aligned && !m_workData.m_arrRanges.IsEmpty();
    SetDlgItemText(IDC_DATA_RANGE_NOTE, complex ? LoadText(IDS_RANGE_TOO_COMPLEX) : CString());
    EnableOrientation(aligned);
}

void CDataAreaDlg::EnableOrientation(bool enable)
{
    EnableControl(IDC_SERIES_IN_ROWS, enable);
    EnableControl(IDC_SERIES_IN_COLUMNS, enable);
}

int CDataAreaDlg::OrientationButton() const
{
    return m_workData.m_bSeriesInRows ? IDC_SERIES_IN_ROWS : IDC_SERIES_IN_COLUMNS;
}

bool CDataAreaDlg::IsRowsChecked() const
{
    return IsDlgButtonChecked(IDC_SERIES_IN_ROWS) == BST_CHECKED;
}

CRangePickerDlg::RangeVerdict CDataAreaDlg::OnRangeEdited(const CString& text, int editId)
{
    return editId == IDC_DATA_RANGE ? ApplyDataArea(text) : RangeVerdict::NotAReference;
}

CRangePickerDlg::RangeVerdict CDataAreaDlg::ApplyDataArea(const CString& text)
{
    if (!m_chart.Cells().Parse(text))
        return RangeVerdict::NotAReference;
    // The checked radio, not the orientation stored in the working copy, decides how the block is
    // split into series.
    if (!m_workData.ApplyDataArea(text, IsRowsChecked()))
        return RangeVerdict::NoValues;
    // The series now form one block, which the radios can turn.
    SetDlgItemText(IDC_DATA_RANGE_NOTE, L"");
    EnableOrientation(true);
    return RangeVerdict::Taken;
}

void CDataAreaDlg::OnOrientation()
{
    if (m_workData.TurnSeries(IsRowsChecked()))
    {
        m_chart.FreeLegendOf(m_workData);
        InvalidatePreview();
        return;
    }
    // Series that the series page has made no longer form a block, and are not turned. Without any, the radios only
    // say how a range will be read.
    const int shown = OrientationButton();
    // When the checked radio already matches the working copy, there is nothing to set back or
    // explain.
    if (m_workData.m_arrRanges.IsEmpty() || IsDlgButtonChecked(shown) == BST_CHECKED)
        return;
    CheckRadioButton(IDC_SERIES_IN_ROWS, IDC_SERIES_IN_COLUMNS, shown);
    // Explain gives false when the page was destroyed while the message was open; its controls are
    // gone then.
    if (Explain(IDS_SERIES_NOT_TURNED))
        GetDlgItem(shown)->SetFocus();
}
