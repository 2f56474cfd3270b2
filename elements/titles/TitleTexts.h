// The texts that titles write for themselves.
#pragma once

#include "classlib/base/CString.h"

/// What a data label of any kind but LABEL_CUSTOM shows: the point's number, its value, or its share, a fraction that
/// a percent label rounds to one decimal.
CString BuildLabelText(short labelKind, int pointIndex, double value, double share);

/// Names the unit 10 to the power of `exponent`: written out while 32 bits hold it, else as in 1E+17.
CString UnitText(int exponent);

/// The exponent of the unit that such a text names, in whatever language it was written; 0 for any other text.
int UnitExponent(const CString& text);
