#pragma once

#include "classlib/window/CTabCtrl.h"
#include "host/CGridView.h"

/// The host object as the user sees it: the grid, above one tab for each sheet.
class CWorkbookView : public CChartHost
{
public:
    /// The workbook must have been set.
    void CreateIn(CWnd& frame);
    CGridView& GridView() { return m_grid; }

    void Open(const std::wstring& path);
    void SaveAs(const std::wstring& path);
    void ShowFirstSheet();

protected:
    CWnd& ChartWindow() override { return m_grid; }

private:
    void OnSize(UINT type, int width, int height);
    void OnTabChanged(NMHDR* notification, LRESULT* result);
    LRESULT OnRangePickBegin(WPARAM edit, LPARAM);
    LRESULT OnRangePickEnd(WPARAM, LPARAM);

    CGridView m_grid{*this};
    CTabCtrl m_tabs;

    DECLARE_MESSAGE_MAP()
};
