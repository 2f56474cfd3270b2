// The host's document file: each sheet's name, cells and charts. Failures are HostErrors.
#pragma once

#include <string>

class CChartHost;

void SaveWorkbookFile(const CChartHost& host, const std::wstring& path);
void OpenWorkbookFile(CChartHost& host, const std::wstring& path);
