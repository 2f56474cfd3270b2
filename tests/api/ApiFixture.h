#pragma once

#include "tests/support/TestHost.h"

#include <gtest/gtest.h>

#include <string>

/// Whether a call into the DLL raises the class library's invalid-argument exception, caught here by its type.
template <class Call>
bool Raises(Call call)
{
    try
    {
        call();
        return false;
    }
    catch (CInvalidArgException* error)
    {
        error->Delete();
        return true;
    }
}

/// A host of the real DLL.
class Api : public testing::Test
{
protected:
    static constexpr int kBufferSize = 512;

    /// What an export of the form (chart, buffer, sheet, doc) writes.
    std::wstring TextOf(decltype(&GetChartTitle) get, int chart = 0, int sheet = 0) const
    {
        wchar_t buffer[kBufferSize] = {};
        get(chart, buffer, sheet, doc);
        return buffer;
    }

    /// What an export of the form (buffer, chart, sheet, doc) appends to an empty text.
    std::wstring ListOf(decltype(&GetChartDataArea) get, int chart = 0, int sheet = 0) const
    {
        wchar_t buffer[kBufferSize] = {};
        get(buffer, chart, sheet, doc);
        return buffer;
    }

    std::wstring SeriesName(int series, int chart = 0) const
    {
        wchar_t buffer[kBufferSize] = {};
        GetSeriesName(chart, buffer, series, 0, doc);
        return buffer;
    }

    TestHost host;
    CSheetChartArray* const doc = host.doc;
};
