#include "classlib/base/ModuleState.h"

#include <map>
#include <mutex>
#include <utility>

namespace
{
thread_local AFX_MODULE_STATE* t_switchedState = nullptr;
}

AFX_MODULE_STATE* AfxGetModuleStateOf(HINSTANCE module)
{
    static std::mutex mutex;
    static std::map<HINSTANCE, AFX_MODULE_STATE> states;

    const std::lock_guard lock(mutex);
    return &states.try_emplace(module, AFX_MODULE_STATE{module, module, nullptr}).first->second;
}

AFX_MODULE_STATE* AfxGetModuleState()
{
    static AFX_MODULE_STATE* const programState = AfxGetModuleStateOf(GetModuleHandleW(nullptr));
    return t_switchedState ? t_switchedState : programState;
}

CWinApp* AfxGetApp()
{
    return AfxGetModuleState()->m_pCurrentWinApp;
}

HINSTANCE AfxGetInstanceHandle()
{
    return AfxGetModuleState()->m_hCurrentInstanceHandle;
}

HINSTANCE AfxGetResourceHandle()
{
    return AfxGetModuleState()->m_hCurrentResourceHandle;
}

void AfxSetResourceHandle(HINSTANCE resources)
{
    AfxGetModuleState()->m_hCurrentResourceHandle = resources;
}

CModuleStateGuard::CModuleStateGuard(AFX_MODULE_STATE* state) : m_pPrevious(std::exchange(t_switchedState, state)) {}

CModuleStateGuard::~CModuleStateGuard()
{
    t_switchedState = m_pPrevious;
}
