#pragma once

#include <windows.h>

#include <memory>

class CChart;
class CChartSheet;

/// The chart wizard: three modeless sheets, one after the other, over one working copy. Its chart owns it, and Finish
/// and Cancel both destroy it.
class CPropSheetGroup
{
public:
    explicit CPropSheetGroup(CChart& chart);
    ~CPropSheetGroup();

    /// Shows the first step. False when its sheet cannot be made.
    bool Start();
    bool CanGoBack() const { return m_nStep > kChartTypeStep; }
    bool CanGoNext() const { return m_nStep < kOptionsStep; }
    void Back();
    void Next();
    /// Gives the chart the working copy; deletes a chart that this leaves without series, as Cancel does.
    void Finish();
    /// Deletes the chart.
    void Cancel();

    CChartSheet* CurrentSheet() const { return m_pSheet.get(); }

private:
    static constexpr int kChartTypeStep = 0;
    static constexpr int kSourceDataStep = 1;
    static constexpr int kOptionsStep = 2;

    bool ShowChartTypeStep();
    bool ShowSourceDataStep();
    bool ShowOptionsStep();
    /// Replaces the sheet by one with these pages. When that cannot be made, the wizard stays where it is.
    template <class... Pages>
    bool ShowStep(int step, UINT captionId);

    CChart& m_chart;
    int m_nStep = kChartTypeStep;
    std::unique_ptr<CChartSheet> m_pSheet;
};
