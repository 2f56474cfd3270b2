#pragma once

#include <vantrel/constants.h>

#include <optional>
#include <span>
#include <string>

/// What the data labels show; the numbers are those of ShowDataSign.
enum class Labels
{
    None = 0,
    Value = 1,
    Percent = 2,
    Number = 3,
};

/// How a new chart is made from its cells.
struct ChartStyle
{
    DWORD type = CHART_TYPE_COLUMN;
    bool seriesInColumns = false;
    Labels labels = Labels::None;
};

/// How saved charts are to be read.
struct RecordFormat
{
    bool legacy = false;
    int versionMajor = 7;
    int versionMinor = 4;
};

inline constexpr SIZE kDefaultChartSize = {450, 300};

/// The command line. A path that was not given is empty.
struct Options
{
    bool batch = false; ///< No window: set by --batch, and by every option but --lang.
    std::optional<LANGID> language;
    std::wstring csv;
    ChartStyle style;
    SIZE size = kDefaultChartSize;
    std::wstring load;
    RecordFormat format;
    std::wstring save;
    std::wstring out;
    std::wstring gallery;
};

/// Throws a HostError for anything it does not understand.
Options ParseOptions(std::span<const wchar_t* const> arguments);
