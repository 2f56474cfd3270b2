#pragma once

#include "dialogs/options/COptionPage.h"

/// The option page for the texts of the chart title and the two axis titles. An empty text hides its title.
class CTabSelTitle : public COptionPage
{
    DECLARE_DYNAMIC(CTabSelTitle)

public:
    explicit CTabSelTitle(CChart& chart);

    bool CommitEdits() override;

protected:
    void ShowOptions() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
};
