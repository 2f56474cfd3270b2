#pragma once

#include "classlib/base/CString.h"
#include "classlib/base/CStringArray.h"

#include <windows.h>

/// The path of the resource text file; empty until the first chart is constructed.
extern CString g_strResourceFile;

/// The path of a loaded module, however long it is.
CString GetModulePath(HMODULE module);

/// `path` up to and including its last backslash; empty when it has none.
CString GetModuleDirectory(const CString& path);

/// Where the resource text file lies: beside the library.
CString GetResourceTextPath();

/// Inserts the texts of the entries `first` to `last` at the front of `texts`. The file is UTF-16 and holds entries of
/// the form `Res[2060]=Cancel\0\0` in rising order; one that is missing gives an empty text. An empty `path` stands for
/// GetResourceTextPath. FALSE, with `texts` unchanged, when there is no such file, or an empty one, which is deleted.
BOOL LoadResourceStrings(const CString& path, int first, int last, CStringArray* texts);
