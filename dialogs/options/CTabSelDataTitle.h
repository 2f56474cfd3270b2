#pragma once

#include "dialogs/options/COptionPage.h"

/// The option page that gives every series the same kind of data label.
class CTabSelDataTitle : public COptionPage
{
    DECLARE_DYNAMIC(CTabSelDataTitle)

public:
    explicit CTabSelDataTitle(CChart& chart);

protected:
    void ShowOptions() override;
    void StoreOptions() override;
};
