#pragma once

#include "classlib/base/Export.h"

class CObject;

/// Describes a class at run time: its name, its base and how to make an object of it.
struct CLASSLIB_API CRuntimeClass
{
    const char* m_lpszClassName;
    const CRuntimeClass* m_pBaseClass;
    CObject* (*m_pfnCreateObject)();

    /// A new object that the caller owns, or null for a class without DECLARE_DYNCREATE.
    CObject* CreateObject() const;
    bool IsDerivedFrom(const CRuntimeClass* base) const;
};

/// The root of the library's polymorphic classes.
class CLASSLIB_API CObject
{
public:
    virtual ~CObject();

    static const CRuntimeClass* GetThisClass();
    virtual const CRuntimeClass* GetRuntimeClass() const;
    bool IsKindOf(const CRuntimeClass* runtimeClass) const;

protected:
    CObject() = default;
    CObject(const CObject&) = default;
    CObject& operator=(const CObject&) = default;
};

#define RUNTIME_CLASS(Class) (Class::GetThisClass())

/// Gives a class a run-time description. Leaves the access public.
#define DECLARE_DYNAMIC(Class)                                                                                         \
public:                                                                                                                \
    static const CRuntimeClass* GetThisClass();                                                                        \
    const CRuntimeClass* GetRuntimeClass() const override;

/// As DECLARE_DYNAMIC, for a class whose description can also create objects.
#define DECLARE_DYNCREATE(Class) DECLARE_DYNAMIC(Class)

#define IMPLEMENT_RUNTIMECLASS(Class, Base, factory)                                                                   \
    const CRuntimeClass* Class::GetThisClass()                                                                         \
    {                                                                                                                  \
        static const CRuntimeClass runtimeClass{#Class, RUNTIME_CLASS(Base), factory};                                 \
        return &runtimeClass;                                                                                          \
    }                                                                                                                  \
    const CRuntimeClass* Class::GetRuntimeClass() const                                                                \
    {                                                                                                                  \
        return GetThisClass();                                                                                         \
    }

#define IMPLEMENT_DYNAMIC(Class, Base) IMPLEMENT_RUNTIMECLASS(Class, Base, nullptr)
#define IMPLEMENT_DYNCREATE(Class, Base) IMPLEMENT_RUNTIMECLASS(Class, Base, []() -> CObject* { return new Class; })
