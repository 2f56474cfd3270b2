#include "core/api/CVantrelApp.h"

#include "classlib/base/ModuleState.h"
#include "core/model/Language.h"
#include "core/model/ResourceText.h"

#include <commctrl.h>

CVantrelApp theApp(L"vantrel.dll");

CVantrelApp::CVantrelApp(LPCWSTR name) : CWinApp(name) {}

BOOL CVantrelApp::InitInstance()
{
    InitCommonControls();
    CWinApp::InitInstance();
    InitLanguage();
    return TRUE;
}

int CVantrelApp::ExitInstance()
{
    AfxSetResourceHandle(nullptr);
    if (m_hResourceModule)
        FreeLibrary(m_hResourceModule);
    m_hResourceModule = nullptr;
    return CWinApp::ExitInstance();
}

void CVantrelApp::InitLanguage()
{
    SetLanguage(GetSystemDefaultLangID());
}

void CVantrelApp::SetLanguage(LANGID language)
{
    if (language == LANG_NEUTRAL || language == CurrentLanguage())
        return;
    LoadResourceModule(language);
    SetCurrentLanguage(language);
}

CString CVantrelApp::GetResourceModuleName(const CString& folder, LANGID language)
{
    switch (language)
    {
    case kTraditionalChinese:
        return folder + L"VantrelCtU.dll";
    case kSimplifiedChinese:
        return folder + L"VantrelCsU.dll";
    default:
        // English serves every language that has no module of its own, so that no text is left empty.
        return folder + L"VantrelEuU.dll";
    }
}

void CVantrelApp::LoadResourceModule(LANGID language)
{
    // The previous module stays loaded: windows that are open may still use its icons and templates.
    const CString path = GetResourceModuleName(GetModuleDirectory(GetModulePath(AfxGetInstanceHandle())), language);
    m_hResourceModule = LoadLibraryW(path);
    AfxSetResourceHandle(m_hResourceModule);
}
