#pragma once

#include "classlib/base/CArray.h"
#include "classlib/base/CString.h"

/// A bounds-checked array of texts.
using CStringArray = CArray<CString>;
