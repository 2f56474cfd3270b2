#pragma once

#include "tests/stress/Checks.h"
#include "tests/stress/RandomHost.h"
#include "tests/support/InputDriver.h"

/// Works the real mouse and keyboard over a host. Each step looks at what is on the screen (a drag, a menu, a dialog,
/// an editor or just charts) and does something that is possible there, or lets the host program have a turn.
class RandomUser
{
public:
    RandomUser(TestHost& host, RandomHost& program, Dice& dice);

    /// Takes that many steps, and then leaves every modal loop. Editors, sheets and the wizard may stay open.
    void Play(int steps);
    /// Only clicks and drags, between turns of the host program. The mouse messages are posted, which is many times
    /// faster than real input.
    void Rush(int steps);

private:
    void Observe();
    void Act();
    bool LeaveModalLoop();

    void PostGesture();
    void UseCharts();
    void PressOnChart();
    void ContinueDrag();
    void UseMenu(HMENU menu);
    void UseDialog(HWND dialog);
    HWND ChooseControl(HWND dialog);
    void UseControl(HWND control);
    void UseFileDialog(HWND dialog);
    void UseEditor(HWND editor);
    /// Gives the host program the turn now and then, so that it meets whatever is open.
    bool IsInterrupted(const char* open);

    void PointAt(CPoint point);
    void Press();
    void Release();
    void PressKey(std::initializer_list<int> keys);
    void TypeInto(HWND edit);
    HWND TitleEditor() const;

    TestHost& m_host;
    RandomHost& m_program;
    Dice& m_dice;
    InputDriver m_input;
    CPoint m_press{TestHost::kFirstChartRect.CenterPoint()}; ///< Where the left button last went down on the charts.
    bool m_holding = false;                                  ///< The left button is down.
    std::optional<Drag> m_drag;
};
