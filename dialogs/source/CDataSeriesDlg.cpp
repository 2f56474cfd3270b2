#include "dialogs/source/CDataSeriesDlg.h"

#include "core/chart/CChart.h"
#include "dialogs/ControlLabels.h"
#include "resources/ResourceIds.h"

namespace
{
constexpr ControlLabel kLabels[] = {
    {IDC_SERIES_LIST_LABEL, IDS_SERIES_PAGE, L"(&S)"},
    {IDC_SERIES_NAME_LABEL, IDS_SERIES_NAME},
    {IDC_SERIES_VALUES_LABEL, IDS_SERIES_VALUES},
    {IDC_CATEGORY_RANGE_LABEL, IDS_CATEGORY_LABELS},
    {IDC_ADD_SERIES, IDS_ADD},
    {IDC_REMOVE_SERIES, IDS_REMOVE},
};

/// The one value of a new series, which kNoRangeText spells out.
constexpr double kPlaceholderValue = 1.0;

CString TextAt(const CStringArray& texts, int index, const wchar_t* missing)
{
    return texts.IsValidIndex(index) ? texts[index] : CString(missing);
}
} // namespace

IMPLEMENT_DYNAMIC(CDataSeriesDlg, CRangePickerDlg)

BEGIN_MESSAGE_MAP(CDataSeriesDlg, CRangePickerDlg)
    ON_WM_SHOWWINDOW()
    ON_LBN_SELCHANGE(IDC_SERIES_LIST, &CDataSeriesDlg::ShowSeriesRanges)
    ON_BN_CLICKED(IDC_ADD_SERIES, &CDataSeriesDlg::AddSeries)
    ON_BN_CLICKED(IDC_REMOVE_SERIES, &CDataSeriesDlg::RemoveSeries)
END_MESSAGE_MAP()

CDataSeriesDlg::CDataSeriesDlg(CChart& chart) : CRangePickerDlg(chart, IDD_DATA_SERIES, IDS_SERIES_PAGE) {}

BOOL CDataSeriesDlg::OnInitDialog()
{
    CRangePickerDlg::OnInitDialog();
    SetControlLabels(*this, kLabels);
    TakePreviewRect(IDC_DATA_SERIES_PREVIEW);
    m_seriesList.SubclassDlgItem(IDC_SERIES_LIST, this);
    for (const int edit : {IDC_SERIES_NAME, IDC_SERIES_VALUES, IDC_CATEGORY_RANGE})
        AddPickerButton(edit);
    return TRUE;
}

BOOL CDataSeriesDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // This page stores even a half-typed reference, so a glance at another application must not apply it.
    if (HIWORD(wParam) == EN_KILLFOCUS && !::GetFocus())
        return TRUE;
    return CRangePickerDlg::OnCommand(wParam, lParam);
}

// The other page may have replaced every series in the meantime.
void CDataSeriesDlg::OnShowWindow(BOOL show, UINT /*status*/)
{
    Default();
    if (!show)
        return;
    ShowSeries(0);
    m_seriesList.SetFocus();
}

void CDataSeriesDlg::ShowWorkDataAgain()
{
    ShowSeries(0);
    InvalidatePreview();
}

void CDataSeriesDlg::ShowSeries(int selected)
{
    ListSeries(selected);
    ShowSeriesRanges();
    ShowRange(IDC_CATEGORY_RANGE, m_workData.m_strCategoryRange);
    EnablePickers(!m_workData.IsEmpty());
    EnableControl(IDC_REMOVE_SERIES, !m_workData.IsEmpty());
}

void CDataSeriesDlg::ListSeries(int selected)
{
    m_seriesList.ResetContent();
    for (int series = 0; series < m_workData.SeriesCount(); ++series)
        m_seriesList.AddString(m_workData.GetSeriesName(series));
    m_seriesList.SetCurSel(selected);
}

void CDataSeriesDlg::ShowSeriesRanges()
{
    const int series = m_seriesList.GetCurSel();
    ShowRange(IDC_SERIES_VALUES, TextAt(m_workData.m_arrRanges, series, series == LB_ERR ? L"" : kNoRangeText));
    // A name that no cells give was typed, and is shown as it was.
    const CString nameRef = TextAt(m_workData.m_arrNameRefs, series, L"");
    ShowRange(IDC_SERIES_NAME, nameRef.IsEmpty() ? m_workData.GetSeriesName(series) : nameRef);
}

void CDataSeriesDlg::AddSeries()
{
    const int series = m_workData.SeriesCount();
    auto values = std::make_unique<CValueArray>();
    values->Add(kPlaceholderValue);
    m_workData.SetSeriesRange(series, kNoRangeText);
    m_workData.AddSeriesValues(std::move(values), series);
    ShowSeries(series);
    InvalidatePreview();
}

void CDataSeriesDlg::RemoveSeries()
{
    const int series = m_seriesList.GetCurSel();
    if (series == LB_ERR)
        return;
    m_workData.RemoveSeries(series);
    // The button is about to be disabled, and a disabled window that keeps the focus swallows the keyboard.
    if (m_workData.IsEmpty())
        GetDlgItem(IDC_ADD_SERIES)->SetFocus();
    ShowSeries(0);
    InvalidatePreview();
}

CRangePickerDlg::RangeVerdict CDataSeriesDlg::OnRangeEdited(const CString& text, int editId)
{
    if (text.IsEmpty())
        return editId == IDC_SERIES_NAME ? RangeVerdict::NoName : RangeVerdict::NotAReference;
    if (editId == IDC_CATEGORY_RANGE)
        return ApplyCategoryRange(text);

    // Nothing to apply it to: without a series the edits are disabled.
    const int series = m_seriesList.GetCurSel();
    if (series == LB_ERR)
        return RangeVerdict::Taken;
    if (editId == IDC_SERIES_VALUES)
        return ApplyValueRange(series, text);
    ApplyName(series, text);
    return RangeVerdict::Taken;
}

CRangePickerDlg::RangeVerdict CDataSeriesDlg::ApplyValueRange(int series, const CString& text)
{
    const CHostCells cells = m_chart.Cells();
    const std::optional<CellRange> block = cells.Parse(text);
    if (!block)
        return RangeVerdict::NotAReference;
    const CellRange line = m_workData.m_bSeriesInRows ? block->Row(0) : block->Column(0);
    if (cells.CountPlotted(line) == 0)
        return RangeVerdict::NoValues;

    m_workData.SetSeriesRange(series, cells.RangeText(line));
    m_workData.Values(series) = cells.ReadNumbers(line);
    m_workData.SyncSeriesProperty(series);
    return RangeVerdict::Taken;
}

// Cells that hold a name give it, and are read again with the others; any other text is the name itself.
void CDataSeriesDlg::ApplyName(int series, const CString& text)
{
    const CHostCells cells = m_chart.Cells();
    const std::optional<CellRange> range = cells.Parse(text);
    const std::optional<CString> named = range ? cells.ReadName(*range) : std::nullopt;
    m_workData.SetSeriesNameRef(series, named ? text : CString());
    m_workData.SetSeriesName(series, named.value_or(text));
    ListSeries(series);
}

CRangePickerDlg::RangeVerdict CDataSeriesDlg::ApplyCategoryRange(const CString& text)
{
    const CHostCells cells = m_chart.Cells();
    const std::optional<CellRange> range = cells.Parse(text);
    if (!range)
        return RangeVerdict::NotAReference;
    m_workData.m_strCategoryRange = text;

    // The range supplies the texts, not the number of labels.
    CStringArray& labels = m_workData.m_arrCategories;
    if (!range->IsLine())
        labels.RemoveAll();
    for (int n = 0; n < labels.GetSize(); ++n)
        labels[n] = n < range->CellCount() ? cells.Read(range->Cell(n)).text : CString();
    return RangeVerdict::Taken;
}
