#pragma once

#include "dialogs/wizard/CChartSheetBase.h"

/// The sheet of the chart-type and chart-options commands. After OK its opener takes the working copy.
class CModalSheet : public CChartSheetBase
{
    DECLARE_DYNAMIC(CModalSheet)

public:
    CModalSheet(LPCTSTR caption, CChart& chart);

protected:
    BOOL OnInitDialog() override;
};
