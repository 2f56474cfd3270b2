#pragma once

#include "classlib/base/CArray.h"
#include "classlib/base/CString.h"
#include "classlib/window/CWnd.h"
#include "core/chart/CSheetChart.h"

#include <map>
#include <memory>

/// The chart document: one collection of charts for each sheet of a workbook, numbered by its position.
class CSheetChartArray
{
public:
    CSheetChartArray();
    ~CSheetChartArray();
    CSheetChartArray(const CSheetChartArray&) = delete;
    CSheetChartArray& operator=(const CSheetChartArray&) = delete;

    int GetSize() const { return m_sheets.GetSize(); }
    /// Raises the invalid-argument exception when there is no such sheet.
    CSheetChart& SheetAt(int sheet) const { return *m_sheets[sheet]; }
    /// Null when there is no such sheet.
    CSheetChart* FindSheet(int sheet) const;
    /// Adds sheets until `sheet` exists; a negative one raises.
    CSheetChart& GrowToSheet(int sheet);

    // Both first grow the document to `total` sheets. A position outside it raises before anything has changed.
    void InsertSheets(int index, int count, int total);
    void DeleteSheets(int start, int count, int total);

    /// Rewrites the references of every chart to a sheet that has a new name.
    void RenameSheet(const CString& oldName, const CString& newName);

    /// An object for a window of the host; null for none. It goes with the document, whereas one from CWnd::FromHandle
    /// would stay for every window that ever showed a chart.
    CWnd* WindowObject(HWND window);

private:
    void GrowTo(int total);
    void Renumber();
    void DestroySheets(int start, int count);

    std::map<HWND, CWnd> m_windows;
    CArray<std::unique_ptr<CSheetChart>> m_sheets;
};
