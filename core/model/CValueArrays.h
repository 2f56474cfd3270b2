#pragma once

#include "classlib/base/CArray.h"

#include <memory>

/// The values of one series.
using CValueArray = CArray<double, double>;

/// A chart's value arrays. Each lives on the heap, because a host hands over its own; a copy copies the values.
class CValueArrays : public CArray<std::unique_ptr<CValueArray>>
{
public:
    CValueArrays() = default;
    CValueArrays(const CValueArrays& other);
    CValueArrays(CValueArrays&&) = default;
    CValueArrays& operator=(const CValueArrays& other);
    CValueArrays& operator=(CValueArrays&&) = default;
};
