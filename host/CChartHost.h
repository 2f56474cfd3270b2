#pragma once

#include "classlib/window/CWnd.h"
#include "host/Options.h"
#include "host/Workbook.h"

#include <vantrel/vantrel.h>

#include <memory>

/// The host object: a workbook, the chart document that goes with it, and the callbacks that join the two. This is
/// all that a host needs to make, draw and store charts; CGridView shows how it lets the user work with them.
class CChartHost : public CWnd
{
public:
    /// Creates this object's window, hidden, and has the charts live in it: for work without a user.
    void CreateHidden();

    const Workbook& Book() const { return m_book; }
    CSheetChartArray* Doc() const { return m_doc.get(); }

    /// Takes another workbook, which has no charts yet.
    void SetBook(Workbook book);
    void SetCellText(int sheet, CellPos pos, std::wstring_view text);
    void SetCellNumber(int sheet, CellPos pos, double number);

    /// Puts a chart of the cells on top of their sheet, and gives its index.
    int AddChart(int sheet, const CellRange& range, const ChartStyle& style);
    void SetTitles(int sheet, int chart, CString title, CString categoryTitle, CString valueTitle);

    /// No bytes at all for a sheet without charts.
    std::string SaveCharts(int sheet) const;
    /// False for damaged bytes.
    bool LoadCharts(int sheet, std::string_view bytes, const RecordFormat& format = {});

protected:
    /// The window that the charts are drawn in.
    virtual CWnd& ChartWindow() { return *this; }

private:
    void HandOverCallbacks(int sheet);
    void OnCellsChanged();

    Workbook m_book;
    std::unique_ptr<CSheetChartArray, decltype(&DestroyChartDoc)> m_doc{nullptr, DestroyChartDoc};
};
