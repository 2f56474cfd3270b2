#include "core/model/CValueArrays.h"

CValueArrays::CValueArrays(const CValueArrays& other) : CArray()
{
    Reserve(other.GetSize());
    for (const auto& values : other)
        Add(AfxAllocate([&] { return std::make_unique<CValueArray>(*values); }));
}

CValueArrays& CValueArrays::operator=(const CValueArrays& other)
{
    return *this = CValueArrays(other);
}
