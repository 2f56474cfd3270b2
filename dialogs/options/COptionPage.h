#pragma once

#include "dialogs/ControlLabels.h"
#include "dialogs/options/CChartPropPage.h"

/// A chart-option page: its controls mirror a few fields of the working copy, and the preview follows every click.
class COptionPage : public CChartPropPage
{
    DECLARE_DYNAMIC(COptionPage)

protected:
    /// `labels` must outlive the page.
    COptionPage(CChart& chart, UINT templateId, UINT captionId, std::span<const ControlLabel> labels);

    /// Sets the controls from the working copy, each time the page is shown.
    virtual void ShowOptions() = 0;
    /// Sets the working copy from the check boxes or radio buttons, after a click on one of them.
    virtual void StoreOptions() {}

    bool IsChecked(int id) const { return IsDlgButtonChecked(id) == BST_CHECKED; }
    void SetChecked(int id, bool checked) { CheckDlgButton(id, checked ? BST_CHECKED : BST_UNCHECKED); }

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnShowWindow(BOOL show, UINT status);

    DECLARE_MESSAGE_MAP()

private:
    std::span<const ControlLabel> m_labels;
};
