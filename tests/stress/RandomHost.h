#pragma once

#include "tests/stress/Dice.h"
#include "tests/support/TestHost.h"

#include <functional>
#include <string>

/// Does to a TestHost's document whatever a host program may do, sensible or not.
class RandomHost
{
public:
    /// Fills the workbook.
    RandomHost(TestHost& host, Dice& dice);

    /// Takes one step. Under a drag, a menu or a modal dialog it keeps to cells, data and looks.
    void Act();
    /// Adds a chart with most of its parts showing.
    void AddChart();
    /// Destroys a chart, a sheet or the document.
    void Destroy();

private:
    /// One use of some exports. It gets the chart to work on, which may not exist.
    struct Action
    {
        const char* name;
        std::function<void(int chart)> run;
    };
    using Actions = std::vector<Action>;

    Actions DataActions();
    Actions LookActions();
    Actions Questions();
    Actions ViewActions();
    Actions DocumentActions();

    void Perform(const Actions& actions);
    void EditCell();
    void AddValues(int chart);
    void SwapData(int chart);
    void Reopen();
    void UseChartWithoutData();
    LOGFONTW AnyFont();
    CRect AnyRect();
    int AnyElement() { return m_dice.Int(CHART_ELEM_CHARTAREA, CHART_ELEM_YGRID); }
    /// Tells Perform that the arguments about to be passed are ones for which the export may raise.
    void MayRaiseIf(bool condition) { m_mayRaise |= condition; }
    /// The series and point that may be passed to the exports for data labels.
    std::pair<int, int> AnyPoint(int chart);

    TestHost& m_host;
    Dice& m_dice;
    CSheetChartArray*& m_doc;
    int& m_sheet;
    int m_sheetCount = 1;
    bool m_mayRaise = false;
};
