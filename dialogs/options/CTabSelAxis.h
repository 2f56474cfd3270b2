#pragma once

#include "dialogs/options/COptionPage.h"

/// The option page that shows or hides the two axes.
class CTabSelAxis : public COptionPage
{
    DECLARE_DYNAMIC(CTabSelAxis)

public:
    explicit CTabSelAxis(CChart& chart);

protected:
    void ShowOptions() override;
    void StoreOptions() override;
};
