// The library's entry point, which starts and stops its application object.

#include "core/api/CVantrelApp.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE /*instance*/, DWORD reason, LPVOID /*reserved*/)
{
    return AfxDllMain(reason);
}
