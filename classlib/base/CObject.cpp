#include "classlib/base/CObject.h"

#include "classlib/base/CException.h"

CObject* CRuntimeClass::CreateObject() const
{
    return m_pfnCreateObject ? AfxAllocate(m_pfnCreateObject) : nullptr;
}

bool CRuntimeClass::IsDerivedFrom(const CRuntimeClass* base) const
{
    return this == base || (m_pBaseClass && m_pBaseClass->IsDerivedFrom(base));
}

CObject::~CObject() = default;

const CRuntimeClass* CObject::GetThisClass()
{
    static const CRuntimeClass runtimeClass{"CObject", nullptr, nullptr};
    return &runtimeClass;
}

const CRuntimeClass* CObject::GetRuntimeClass() const
{
    return GetThisClass();
}

bool CObject::IsKindOf(const CRuntimeClass* runtimeClass) const
{
    return GetRuntimeClass()->IsDerivedFrom(runtimeClass);
}
