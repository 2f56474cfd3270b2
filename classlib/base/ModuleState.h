#pragma once

#include "classlib/base/Export.h"

class CWinApp;

/// What the library keeps for each program or DLL that uses it. A state lives as long as the library does.
struct AFX_MODULE_STATE
{
    HINSTANCE m_hCurrentInstanceHandle = nullptr;
    /// Where strings, templates and pictures come from. While it is null, every lookup fails.
    HINSTANCE m_hCurrentResourceHandle = nullptr;
    CWinApp* m_pCurrentWinApp = nullptr;
};

CLASSLIB_API AFX_MODULE_STATE* AfxGetModuleStateOf(HINSTANCE module);
/// The state that this thread runs in: the program's own, unless AFX_MANAGE_STATE has switched it.
CLASSLIB_API AFX_MODULE_STATE* AfxGetModuleState();

CLASSLIB_API CWinApp* AfxGetApp();
CLASSLIB_API HINSTANCE AfxGetInstanceHandle();
CLASSLIB_API HINSTANCE AfxGetResourceHandle();
CLASSLIB_API void AfxSetResourceHandle(HINSTANCE resources);

/// The linker's name for the first byte of the module being linked, which is also that module's handle.
extern "C" IMAGE_DOS_HEADER __ImageBase;

/// The state of the module that the calling code is linked into.
inline AFX_MODULE_STATE* AfxGetStaticModuleState()
{
    static AFX_MODULE_STATE* const state = AfxGetModuleStateOf(reinterpret_cast<HINSTANCE>(&__ImageBase));
    return state;
}

/// Runs the thread in another module's state until the end of the scope.
class CLASSLIB_API CModuleStateGuard
{
public:
    explicit CModuleStateGuard(AFX_MODULE_STATE* state);
    ~CModuleStateGuard();
    CModuleStateGuard(const CModuleStateGuard&) = delete;
    CModuleStateGuard& operator=(const CModuleStateGuard&) = delete;

private:
    AFX_MODULE_STATE* m_pPrevious;
};

#define AFX_MANAGE_STATE(state) const CModuleStateGuard moduleStateGuard(state)
