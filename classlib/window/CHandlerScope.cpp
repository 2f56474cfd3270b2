#include "classlib/window/CHandlerScope.h"

#include "classlib/window/ExceptionBoundary.h"

namespace
{
thread_local CHandlerScope* t_innermost = nullptr;
}

CHandlerScope::CHandlerScope(CWnd& object, const MSG* message)
    : CHandlerScope(object, object.m_pModuleState ? object.m_pModuleState : AfxGetModuleState())
{
    m_pMessage = message;
}

CHandlerScope::CHandlerScope(CWnd& object, AFX_MODULE_STATE* state)
    : m_state(state), m_pObject(&object), m_pOuter(std::exchange(t_innermost, this))
{
}

CHandlerScope::~CHandlerScope()
{
    // The scope stays listed meanwhile, so that an object which another one deletes is struck off.
    while (!m_destroyed.empty())
    {
        CWnd* object = m_destroyed.front();
        std::erase(m_destroyed, object);
        AFX_MANAGE_STATE(object->m_pModuleState);
        AfxCatchAll([object] { object->PostNcDestroy(); });
    }
    t_innermost = m_pOuter;
}

const MSG* CHandlerScope::CurrentMessageOf(const CWnd& object)
{
    for (const CHandlerScope* scope = t_innermost; scope; scope = scope->m_pOuter)
    {
        if (scope->m_pObject == &object && scope->m_pMessage)
            return scope->m_pMessage;
    }
    return nullptr;
}

void CHandlerScope::DeferPostNcDestroy(CWnd& object)
{
    // Other destroyed windows count too: they may be children whose objects are members of this one.
    CHandlerScope* last = t_innermost;
    for (CHandlerScope* scope = t_innermost; scope; scope = scope->m_pOuter)
    {
        if (scope->m_pObject && !scope->m_pObject->m_hWnd)
            last = scope;
    }
    last->m_destroyed.push_back(&object);
}

void CHandlerScope::Forget(const CWnd& object)
{
    for (CHandlerScope* scope = t_innermost; scope; scope = scope->m_pOuter)
    {
        if (scope->m_pObject == &object)
            scope->m_pObject = nullptr;
        std::erase(scope->m_destroyed, &object);
    }
}
