#pragma once

#include "host/Workbook.h"

/// Makes a sheet of comma-separated text. A field in double quotes may hold commas, line breaks and doubled quotes.
/// Throws a HostError for an unclosed quote and for more fields than a sheet has cells.
Sheet ParseCsv(std::wstring name, std::wstring_view text);

/// A workbook with a UTF-8 file's cells on its first sheet, and an empty second one.
Workbook ReadCsvWorkbook(const std::wstring& path);
