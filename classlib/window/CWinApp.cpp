#include "classlib/window/CWinApp.h"

#include "classlib/window/ExceptionBoundary.h"

#include <cstdlib>

IMPLEMENT_DYNAMIC(CWinApp, CObject)

CWinApp::CWinApp(LPCWSTR name, AFX_MODULE_STATE* state)
    : m_strAppName(name), m_hInstance(state->m_hCurrentInstanceHandle), m_pModuleState(state)
{
    state->m_pCurrentWinApp = this;
}

CWinApp::~CWinApp()
{
    // The state outlives the module, and the next module at the same address must find it fresh.
    if (m_pModuleState->m_pCurrentWinApp == this)
        *m_pModuleState = {m_hInstance, m_hInstance, nullptr};
}

bool CWinApp::Start()
{
    AFX_MANAGE_STATE(m_pModuleState);
    if (!m_bStarted)
        AfxCatchAll([this] { m_bStarted = InitInstance(); });
    return m_bStarted;
}

int CWinApp::Stop()
{
    AFX_MANAGE_STATE(m_pModuleState);
    int exitCode = EXIT_FAILURE;
    if (std::exchange(m_bStarted, false))
        AfxCatchAll([&] { exitCode = ExitInstance(); });
    return exitCode;
}

BOOL CWinApp::InitInstance()
{
    return TRUE;
}

int CWinApp::ExitInstance()
{
    return m_nExitCode;
}

int CWinApp::Run()
{
    while (PumpMessage())
    {
    }
    return m_nExitCode;
}

bool CWinApp::PumpMessage()
{
    MSG message{};
    if (GetMessageW(&message, nullptr, 0, 0) <= 0)
    {
        m_nExitCode = static_cast<int>(message.wParam);
        return false;
    }
    AfxDispatchMessage(message);
    return true;
}

BOOL AfxDllMain(DWORD reason, AFX_MODULE_STATE* state)
{
    CWinApp* app = state->m_pCurrentWinApp;
    if (app && reason == DLL_PROCESS_ATTACH)
        return app->Start();
    if (app && reason == DLL_PROCESS_DETACH)
        app->Stop();
    return TRUE;
}
