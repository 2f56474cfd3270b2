#pragma once

#include "dialogs/options/COptionPage.h"

/// The option page that shows or hides the gridlines of the two axes.
class CTabSelGrid : public COptionPage
{
    DECLARE_DYNAMIC(CTabSelGrid)

public:
    explicit CTabSelGrid(CChart& chart);

protected:
    void ShowOptions() override;
    void StoreOptions() override;
};
