#pragma once

#include "classlib/window/CWnd.h"

#include <vector>

/// Marks that code of a window object is running on this thread. For the length of the scope the thread is in the
/// object's module state, PostNcDestroy is held back, and it can be asked whether the object has been deleted.
class CLASSLIB_API CHandlerScope
{
public:
    explicit CHandlerScope(CWnd& object, const MSG* message = nullptr);
    /// For an object that is about to get its window, and with it a module state.
    CHandlerScope(CWnd& object, AFX_MODULE_STATE* state);
    ~CHandlerScope();
    CHandlerScope(const CHandlerScope&) = delete;
    CHandlerScope& operator=(const CHandlerScope&) = delete;

    bool IsObjectAlive() const { return m_pObject != nullptr; }

    /// The innermost message that the object is handling, or null.
    static const MSG* CurrentMessageOf(const CWnd& object);
    /// Has PostNcDestroy called when the outermost scope of any destroyed window ends. The object must be in a scope.
    static void DeferPostNcDestroy(CWnd& object);
    /// Tells every scope that the object is being deleted.
    static void Forget(const CWnd& object);

private:
    CModuleStateGuard m_state;
    CWnd* m_pObject;
    const MSG* m_pMessage = nullptr;
    CHandlerScope* m_pOuter;
    std::vector<CWnd*> m_destroyed;
};
