#include "core/model/CValueArrays.h"

// NOLINTNEXTLINE(bugprone-copy-constructor-init): the base holds owning pointers and cannot copy them.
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
