#pragma once

#include "dialogs/options/COptionPage.h"

/// The option page that shows or hides the legend.
class CTabSelLegend : public COptionPage
{
    DECLARE_DYNAMIC(CTabSelLegend)

public:
    explicit CTabSelLegend(CChart& chart);

protected:
    void ShowOptions() override;
    void StoreOptions() override;
};
