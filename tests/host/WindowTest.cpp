// Works the sample host's window with the real mouse and keyboard.

#include "host/CMainFrame.h"
#include "host/Files.h"
#include "host/HostError.h"
#include "host/WorkbookFile.h"
#include "tests/support/Canvas.h"
#include "tests/support/InputDriver.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

namespace
{
class Window : public testing::Test
{
protected:
    Window() { InputDriver::Settle(); }

    static CPoint Middle(CellPos pos) { return Grid().RectOf(pos).CenterPoint(); }

    CRect ChartRect(int chart, int sheet = 0)
    {
        CRect rect;
        GetChartRect(chart, &rect, sheet, m_view.Doc());
        return rect;
    }

    std::wstring Text(CellPos pos)
    {
        const Cell* cell = m_view.Book().front().Find(pos);
        return cell ? cell->text : L"";
    }

    CMainFrame m_frame{L"", kLanguages.front()};
    CWorkbookView& m_view = m_frame.View();
    CGridView& m_grid = m_view.GridView();
    InputDriver m_user{m_grid.m_hWnd};
};

TEST_F(Window, TypingChangesACellAndTheChartsFollow)
{
    m_user.Click(Middle({0, 1}));
    m_user.Type(L"East");
    m_user.PressKey(VK_RETURN);
    m_user.Type(L"Never");
    m_user.PressKey(VK_ESCAPE);

    EXPECT_EQ(Text({0, 1}), L"East");
    EXPECT_EQ(Text({0, 2}), L"South");
    wchar_t name[CELL_REF_CAPACITY];
    GetSeriesName(0, name, 0, 0, m_view.Doc());
    EXPECT_STREQ(name, L"East");
}

TEST_F(Window, DeleteGoesToTheSelectedChartOrElseToTheCells)
{
    m_user.Click(Middle({1, 1}));
    m_user.Click(ChartRect(1).TopLeft() + CSize(12, 12));
    m_user.PressKey(VK_DELETE);
    EXPECT_EQ(GetCount(0, m_view.Doc()), 1);
    EXPECT_EQ(Text({1, 1}), L"42");

    m_user.Drag(Middle({1, 1}), Middle({2, 1}));
    m_user.PressKey(VK_DELETE);
    EXPECT_EQ(GetCount(0, m_view.Doc()), 1);
    EXPECT_EQ(Text({1, 1}) + Text({2, 1}) + Text({3, 1}), L"61");
}

TEST_F(Window, PickingWritesTheSelectionIntoTheEditEvenThroughAChart)
{
    CEdit edit;
    edit.Create(0, CRect(), &m_frame, 0);
    const CRect chart = ChartRect(0);

    m_view.SendMessage(WM_RANGEPICK_BEGIN, reinterpret_cast<WPARAM>(edit.m_hWnd));
    m_user.Drag(Middle({2, 8}), Middle({1, 1}));
    m_view.SendMessage(WM_RANGEPICK_END);
    m_user.Click(Middle({0, 0}));

    EXPECT_STREQ(edit.GetWindowText(), L"Sales!B2:C9");
    EXPECT_EQ(ChartRect(0), chart);
}

TEST_F(Window, InsertChartStartsTheWizardOnTheSelection)
{
    m_user.Drag(Middle({1, 2}), Middle({3, 2}));
    m_frame.SendMessage(WM_COMMAND, CMainFrame::kInsertChart);
    InputDriver::Settle();

    wchar_t ranges[CELL_REF_CAPACITY] = {};
    GetChartDataArea(ranges, 2, 0, m_view.Doc());
    EXPECT_TRUE(std::wstring_view(ranges).starts_with(L"Sales!B3:D3"));
    ASSERT_NE(GetActiveWindow(), m_frame.m_hWnd);

    m_user.PressKey(VK_ESCAPE);
    EXPECT_EQ(GetCount(0, m_view.Doc()), 2);
}

TEST_F(Window, AWorkbookSavedWhileScrolledReopensAsItWas)
{
    const TempFolder folder;
    DestroyChart(0, 1, m_view.Doc()); // A sheet without charts.
    m_user.Drag(ChartRect(1).TopLeft() + CSize(12, 12), ChartRect(1).TopLeft() + CSize(12, 62));
    m_user.Click(Middle({0, 0}));
    const CRect moved = ChartRect(1);
    ASSERT_EQ(moved.top, 180);
    const std::vector<COLORREF> before = Canvas::Photograph(m_grid.m_hWnd).Pixels();

    m_grid.SendMessage(WM_VSCROLL, SB_LINEDOWN);
    InputDriver::Settle();
    EXPECT_EQ(ChartRect(1).top, moved.top - Grid::kCell.cy);
    m_view.SaveAs(L"book");
    m_view.SetCellText(0, {1, 1}, L"0");
    m_view.Open(L"book");
    InputDriver::Settle();

    EXPECT_EQ(ChartRect(1), moved);
    EXPECT_TRUE(Canvas::Photograph(m_grid.m_hWnd).Pixels() == before);
}

TEST_F(Window, ACutOffWorkbookLeavesTheOpenOneAlone)
{
    const TempFolder folder;
    SaveWorkbookFile(m_view, L"book");
    const std::string bytes = ReadWholeFile(L"book");
    WriteWholeFile(L"book", bytes.substr(0, bytes.size() - 1));
    m_view.SetCellText(0, {0, 0}, L"unsaved");

    EXPECT_THROW(OpenWorkbookFile(m_view, L"book"), HostError);
    EXPECT_EQ(Text({0, 0}), L"unsaved");
}
} // namespace
