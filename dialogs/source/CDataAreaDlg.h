#pragma once

#include "dialogs/source/CRangePickerDlg.h"

/// The source-data page that builds all series from one block of cells, by rows or by columns.
class CDataAreaDlg : public CRangePickerDlg
{
    DECLARE_DYNAMIC(CDataAreaDlg)

public:
    explicit CDataAreaDlg(CChart& chart);

protected:
    BOOL OnInitDialog() override;
    RangeVerdict OnRangeEdited(const CString& text, int editId) override;
    void OnOrientation();
    void OnShowWindow(BOOL show, UINT status);
    void ShowWorkDataAgain() override;

    DECLARE_MESSAGE_MAP()

private:
    /// Whether the series lie side by side, so that one block of cells describes them all.
    bool AreSeriesRangesAligned() const;
    /// Shows the block of cells that the series form as they are now, or says that they form none.
    void ShowDataArea();
    RangeVerdict ApplyDataArea(const CString& text);
    void EnableOrientation(bool enable);
    bool IsRowsChecked() const;
    /// The radio of the orientation that the working copy has.
    int OrientationButton() const;
};
