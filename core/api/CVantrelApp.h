#pragma once

#include "classlib/base/CString.h"
#include "classlib/window/CWinApp.h"

/// The library's application object. It keeps the resource module of the current language, from which every string,
/// template and picture comes; for a language without one, texts are empty and dialogs do not open.
class CVantrelApp : public CWinApp
{
public:
    explicit CVantrelApp(LPCWSTR name);

    BOOL InitInstance() override;
    int ExitInstance() override;

    /// 0 and the current language change nothing.
    void SetLanguage(LANGID language);
    /// Empty for a language that has no module.
    static CString GetResourceModuleName(const CString& folder, LANGID language);

private:
    void InitLanguage();
    void LoadResourceModule(LANGID language);

    HMODULE m_hResourceModule = nullptr;
};

extern CVantrelApp theApp;
