#pragma once

#include "classlib/window/CWnd.h"
#include "tests/support/Canvas.h"
#include "tests/support/FakeWorkbook.h"

#include <vantrel/vantrel.h>

#include <ostream>
#include <string>
#include <vector>

/// A message that the component sent or posted to its host, with the numbers that it carried: the cells of a selection,
/// or x and y of a press.
struct HostMessage
{
    UINT message = 0;
    std::vector<int> numbers = {};

    bool operator==(const HostMessage&) const = default;
};

std::ostream& operator<<(std::ostream& out, const HostMessage& message);

/// The least that a host must be: a top-level window, the host object's window inside it, and inside that the window
/// that paints one sheet's charts and forwards its input. It knows the component by the public header alone.
///
/// The workbook starts with these cells:
///
///          A      B   C   D   E
///     1           Q1  Q2  Q3  Q4
///     2    North  10  20  30  40
///     3    South  15  25  20  35
///     4    West    5  10  15  20
///
/// An exception that leaves an export while a message is being forwarded ends the process.
class TestHost
{
public:
    /// The size of all three windows. A new chart is centred in it, at kFirstChartRect.
    static constexpr CSize kSize{800, 600};
    static constexpr CRect kFirstChartRect{175, 150, 625, 450};
    static constexpr COLORREF kBackground = RGB(250, 245, 230);
    static constexpr wchar_t kSampleRange[] = L"A1:E4";
    static constexpr LANGID kDefaultLanguage = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);

    /// Shows the windows, focused, with a document of one sheet.
    explicit TestHost(LANGID language = kDefaultLanguage);
    ~TestHost();
    TestHost(const TestHost&) = delete;
    TestHost& operator=(const TestHost&) = delete;

    HWND TopWindow() const { return m_topWindow; }
    /// Where the charts are drawn, and what an InputDriver is given.
    HWND ChartWindow() const { return m_chartWindow; }
    CWnd* HostObject() { return &m_hostObject; }

    /// Makes a chart of a block of cells, paints it, and gives its index.
    int AddChart(DWORD type = CHART_TYPE_COLUMN, LPCWSTR range = kSampleRange, bool seriesInColumns = false);
    /// Likewise at a given place.
    int AddChartAt(const CRect& rect, DWORD type = CHART_TYPE_COLUMN);
    /// Makes a chart with data and callbacks but no series, and does not paint.
    int AddEmptyChart();
    /// Has the chart's cells read from a block.
    BOOL SetCells(int chart, LPCWSTR range, bool seriesInColumns = false);
    /// Binds loaded charts to the window and the callbacks.
    void BindCharts();

    int ChartCount() const { return GetCount(sheet, doc); }
    CRect ChartRect(int chart = 0) const;
    /// What Save writes for the sheet; empty when it fails.
    std::vector<BYTE> SavedBytes() const;

    /// Paints the whole window now, and gives the picture.
    const Canvas& Paint();
    /// Answers WM_RANGEPICK_BEGIN as selecting those cells would; false when the component is not picking.
    bool PickRange(LPCWSTR reference);
    /// The edit that is waiting for a range, or null.
    HWND RangeEdit() const { return m_rangeEdit; }

    /// Whether a forwarded message has yet to return, as under a drag, a menu or a modal dialog.
    bool IsForwarding() const { return m_forwardDepth > 0; }

    FakeWorkbook book;
    CSheetChartArray* doc = nullptr;   ///< A test that destroys it sets it to null.
    int sheet = 0;                     ///< The sheet that is shown and gets the input.
    std::vector<HostMessage> messages; ///< Only those that came to the window they are meant for.

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept;
    HWND CreateOwnWindow(HWND parent);
    void Record(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    bool Forward(UINT message, WPARAM wParam, LPARAM lParam);
    bool ForwardMouse(UINT message, UINT flags, CPoint point);
    bool IsCursorOverChart() const;
    void OnPaint();

    Canvas m_picture{kSize.cx, kSize.cy};
    HWND m_topWindow = nullptr;
    CWnd m_hostObject;
    HWND m_chartWindow = nullptr;
    HWND m_rangeEdit = nullptr;
    int m_forwardDepth = 0;
};
