#pragma once

#include "host/CWorkbookView.h"
#include "host/Languages.h"

/// The sample host's top-level window. As the grandparent of the charts' window it hears what is clicked in them.
class CMainFrame : public CWnd
{
public:
    enum Command : UINT
    {
        kOpen = 100,
        kSaveAs,
        kExit,
        kInsertChart,
        kFirstLanguage, ///< One for each of kLanguages.
    };

    /// Shows a CSV file with a chart of it, or the sample workbook if the path is empty.
    CMainFrame(const std::wstring& csvPath, const Language& language);

    CWorkbookView& View() { return m_view; }

private:
    void SetLanguage(const Language& language);
    /// Empty if the user cancels.
    std::wstring AskForPath(bool open);

    void OnOpen();
    void OnSaveAs();
    void OnExit();
    void OnInsertChart();
    void OnLanguage(UINT command);
    void OnDestroy();
    void OnSize(UINT type, int width, int height);
    void OnSetFocus(CWnd* oldWindow);
    LRESULT OnChartSelectCell(WPARAM numbers, LPARAM);
    LRESULT OnChartSelectRange(WPARAM numbers, LPARAM);

    CWorkbookView m_view;

    DECLARE_MESSAGE_MAP()
};
