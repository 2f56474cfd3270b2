#pragma once

#include <windows.h>

/// Marks what the class library's DLL offers to the host and to the component.
#ifdef CLASSLIB_BUILD
#define CLASSLIB_API __declspec(dllexport)
#else
#define CLASSLIB_API __declspec(dllimport)
#endif
