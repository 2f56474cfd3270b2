#pragma once

#include "core/model/CChartData.h"
#include "dialogs/wizard/CStdTypeDlg.h"
#include "resources/ResourceIds.h"
#include "tests/support/DialogDriver.h"
#include "tests/support/TestHost.h"
#include "tests/support/WindowExceptionWatch.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using Texts = std::vector<std::wstring>;
using Numbers = std::vector<double>;

// The rows of the chart-type list.
inline constexpr int kColumnCategory = 0;
inline constexpr int kLineCategory = 2;
inline constexpr int kPieCategory = 3;
inline constexpr int kAreaCategory = 5;

// The tabs of the source-data sheet, and of the options of a chart with axes.
inline constexpr int kDataAreaTab = 0;
inline constexpr int kSeriesTab = 1;
inline constexpr int kTitlesTab = 0;
inline constexpr int kAxesTab = 1;
inline constexpr int kGridlinesTab = 2;
inline constexpr int kDataLabelsTab = 3;
inline constexpr int kLegendTab = 4;

/// The automatic colour of the first series.
inline constexpr COLORREF kFirstSeriesColor = RGB(255, 128, 128);

/// A host whose charts' sheets are worked as a user would. No exception may be swallowed by a window meanwhile.
class SheetFixture : public testing::Test
{
protected:
    WindowExceptionWatch watch; ///< First, so that it also sees the host go.

    /// The open sheet, once it has settled.
    static DialogDriver Sheet()
    {
        DialogDriver::Settle();
        return DialogDriver(DialogDriver::Front());
    }
    static bool IsSheetOpen() { return Sheet().Window() != nullptr; }

    void Command(UINT command) { OnCommand(command, 0, host.sheet, host.doc); }
    void RunModal(UINT command, const DialogDriver::Script& script)
    {
        DialogDriver::Run([&] { Command(command); }, script);
        DialogDriver::Settle();
    }
    DialogDriver OpenSourceData(int tab = kDataAreaTab)
    {
        Command(ID_CHART_SOURCEDATA);
        Sheet().SelectTab(tab);
        return Sheet();
    }
    /// On a new chart that has not been drawn, as a host's Insert Chart does.
    DialogDriver StartWizard(LPCWSTR range = TestHost::kSampleRange)
    {
        const int chart = host.AddEmptyChart();
        if (range)
            host.SetCells(chart, range);
        ChartGuide(host.sheet, host.doc);
        return Sheet();
    }

    static CStdTypeDlg& TypePage()
    {
        return dynamic_cast<CStdTypeDlg&>(*CWnd::FromHandlePermanent(GetParent(Sheet().Find(IDC_TYPE_LIST))));
    }
    static void ClickGalleryCell(int cell)
    {
        DialogDriver::ClickAt(TypePage(), TypePage().GetGalleryCellRect(cell).CenterPoint());
    }
    /// Runs `look` while the mouse holds the sample button down.
    static void HoldSample(const std::function<void()>& look)
    {
        const CPoint middle = CWnd::Lookup(Sheet().Find(IDC_SHOW_SAMPLE))->GetWindowRect().CenterPoint();
        SetCursorPos(middle.x, middle.y);
        mouse_event(MOUSEEVENTF_LEFTDOWN, 0, 0, 0, 0);
        DialogDriver::Settle();
        look();
        mouse_event(MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
        DialogDriver::Settle();
    }
    static int PixelsOnSheet(COLORREF color) { return Canvas::Photograph(Sheet().Window()).Count(color); }
    /// Does what makes the sheet refuse something, and gives the message that says why, which is then closed.
    static std::wstring Complaint(const std::function<void()>& refused)
    {
        constexpr int kMessageText = 0xFFFF;
        std::wstring said;
        DialogDriver::Run(refused, [&](DialogDriver& box) {
            said = box.Text(kMessageText);
            DialogDriver::PressKey(VK_RETURN);
        });
        return said;
    }
    static std::wstring Text(UINT id) { return std::wstring(LoadText(id).View()); }

    CChartData& Data(int chart = 0) const { return *GetDataHandle(chart, host.sheet, host.doc); }
    Numbers Values(int series) const { return {Data().Values(series).begin(), Data().Values(series).end()}; }
    static Texts AsTexts(const CStringArray& texts)
    {
        Texts result;
        for (const CString& text : texts)
            result.emplace_back(text.View());
        return result;
    }
    Texts Ranges() const { return AsTexts(Data().m_arrRanges); }
    Texts Names() const
    {
        Texts names;
        for (int series = 0; series < Data().SeriesCount(); ++series)
            names.emplace_back(Data().GetSeriesName(series).View());
        return names;
    }
    /// The record of the charts as they stand after a paint. Saving clears the modified flags.
    std::vector<BYTE> PaintedBytes()
    {
        host.Paint();
        return host.SavedBytes();
    }

    TestHost host;
};
