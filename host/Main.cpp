// The sample host: a small spreadsheet that shows how a program uses vantrel.dll. Start reading at CChartHost.

#include "classlib/window/CWinApp.h"
#include "host/Batch.h"
#include "host/CMainFrame.h"
#include "host/Files.h"
#include "host/HostError.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <io.h>

namespace
{
int Run(const Options& options)
{
    CWinApp app(L"Vantrel sample host");
    const Language& language = LanguageOrEnglish(options.language.value_or(GetSystemDefaultLangID()));
    Localize(language.id);
    if (options.batch)
    {
        RunBatch(options);
        return EXIT_SUCCESS;
    }

    CMainFrame frame(options.csv, language);
    // The class library's loop offers each message to its window first, which the charts' sheets and editors rely on.
    return app.Run();
}

int Fail(const std::wstring& message)
{
    _setmode(_fileno(stderr), _O_BINARY);
    std::fputs(ToUtf8(L"host: " + message + L'\n').c_str(), stderr);
    return EXIT_FAILURE;
}
} // namespace

int wmain(int argc, wchar_t** argv)
{
    try
    {
        return Run(ParseOptions({argv + 1, argv + argc}));
    }
    catch (const HostError& error)
    {
        return Fail(error.Message());
    }
    catch (CException* error)
    {
        const std::wstring message = error->GetErrorText();
        error->Delete();
        return Fail(message);
    }
}
