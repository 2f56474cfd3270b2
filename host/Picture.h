#pragma once

#include "classlib/gdi/CDC.h"

#include <functional>
#include <string>

/// Writes the `area` of what `draw` paints on white to a .png, .bmp or .jpg file. Failures are HostErrors.
void SavePicture(const std::wstring& path, const CRect& area, const std::function<void(CDC&)>& draw);
