#pragma once

#include "classlib/window/CWnd.h"
#include "classlib/window/MessageLoop.h"

/// The application object of a program or a DLL; each has at most one, with static lifetime or in its main function.
///
/// A program makes its object and calls Run. A DLL's entry point returns AfxDllMain(reason); a program that links a
/// DLL's code statically calls Start and Stop, or AfxDllMain, itself.
class CLASSLIB_API CWinApp : public CObject
{
    DECLARE_DYNAMIC(CWinApp)

    /// The default argument is evaluated in the caller's module, which binds the object to that module's state.
    explicit CWinApp(LPCWSTR name = nullptr, AFX_MODULE_STATE* state = AfxGetStaticModuleState());
    ~CWinApp() override;
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    /// Run InitInstance and ExitInstance in the module's state, and let no exception out. Stop pairs with one Start.
    bool Start();
    int Stop();

    virtual BOOL InitInstance();
    virtual int ExitInstance();
    /// Pumps messages until the quit message, and gives its exit code.
    virtual int Run();
    /// Waits for one message and delivers it; false for the quit message.
    bool PumpMessage();

    CString m_strAppName;
    HINSTANCE m_hInstance;

private:
    AFX_MODULE_STATE* m_pModuleState;
    int m_nExitCode = 0;
    bool m_bStarted = false;
};

/// Starts or stops the application object of the calling module, as the loader's reason asks.
CLASSLIB_API BOOL AfxDllMain(DWORD reason, AFX_MODULE_STATE* state = AfxGetStaticModuleState());
