#pragma once

#include "classlib/window/CListBox.h"
#include "dialogs/source/CRangePickerDlg.h"

/// The source-data page that adds and removes series and sets the cells of their names, values and category labels.
class CDataSeriesDlg : public CRangePickerDlg
{
    DECLARE_DYNAMIC(CDataSeriesDlg)

public:
    explicit CDataSeriesDlg(CChart& chart);

    void ShowWorkDataAgain() override;

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    RangeVerdict OnRangeEdited(const CString& text, int editId) override;
    void OnShowWindow(BOOL show, UINT status);
    void ShowSeriesRanges();
    void AddSeries();
    void RemoveSeries();

    DECLARE_MESSAGE_MAP()

private:
    /// Fills the list and the edits from the working copy.
    void ShowSeries(int selected);
    void ListSeries(int selected);
    RangeVerdict ApplyValueRange(int series, const CString& text);
    void ApplyName(int series, const CString& text);
    RangeVerdict ApplyCategoryRange(const CString& text);

    CListBox m_seriesList;
};
