// Where to click. A user sees the chart; the drivers read its data instead, and never change it but through exports.
#pragma once

#include "core/model/CChartData.h"
#include "tests/stress/Dice.h"
#include "tests/support/TestHost.h"

/// Null when the shown sheet has no chart.
const CChartData* TopChartData(const TestHost& host);

/// A point of the chart window, most likely on some part of a chart. Often it is the previous one again, since that is
/// what leads from a series to its point, and from a legend to its entry.
CPoint Aim(const TestHost& host, Dice& dice, CPoint previous);
