// What the host shows when it is given nothing.
#pragma once

#include "host/Workbook.h"

#include <windows.h>

#include <span>

class CChartHost;

struct NamedType
{
    DWORD type;
    const wchar_t* name;
};

/// All 17 chart types.
std::span<const NamedType> ChartTypes();

Workbook SampleWorkbook();
/// Lays charts beside the sample workbook's tables.
void AddSampleCharts(CChartHost& host);
