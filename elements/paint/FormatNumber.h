#pragma once

#include "classlib/base/CString.h"

/// A value with nDecimals decimals and at most 15 significant digits, plain or as in 2.5E+12. Halves round up, and a
/// text that shows zero has no sign. A value that is not finite reads as 0.
CString FormatNumber(double value, short nDecimals, BOOL bScientific, BOOL bTrimZeros);

/// A value as axes and data labels show it: plain between a millionth and plainLimit, scientific beyond. It has six
/// decimals, or as many more as it takes to show a difference of `resolution`, such as the step between neighbouring
/// labels; where plain decimals would run too long for that, it is scientific too.
CString FormatLabelValue(double value, double plainLimit, double resolution = 0);
