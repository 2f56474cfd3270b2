#pragma once

#include "classlib/base/CString.h"
#include "classlib/window/CWinApp.h"

/// The library's application object. It keeps the resource module of the current language, from which every string,
/// template and picture comes; a language without a module of its own is spoken in English.
class CVantrelApp : public CWinApp
{
public:
    explicit CVantrelApp(LPCWSTR name);

    BOOL InitInstance() override;
    int ExitInstance() override;

    /// 0 and the current language change nothing.
    void SetLanguage(LANGID language);
    /// The English module for a language that has none of its own.
    static CString GetResourceModuleName(const CString& folder, LANGID language);

private:
    void InitLanguage();
    void LoadResourceModule(LANGID language);

    HMODULE m_hResourceModule = nullptr;
};

extern CVantrelApp theApp;
