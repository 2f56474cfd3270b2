/*
 * Turns the command line into an Options value, or throws a HostError with a message for the user.
 * ParseOptions walks the span from the front: an argument that begins with '-' goes to
 * ParseOption, and another one is the CSV file. ParseOption works on the loop's own span, so
 * taking a value also moves the loop past it. The numeric converters rest on ParseNumber and
 * ParsePair, which only give nullopt, and add the message about what is allowed.
 */
#include "host/Options.h"

#include "host/HostError.h"
#include "host/Languages.h"
#include "host/Samples.h"

#include <algorithm>
#include <cwchar>
#include <cwctype>

namespace
{
// SetChartRect ignores a rectangle below this size, so a smaller --size would have no effect. The
// message in ParseSize repeats the figures and has to change with them.
constexpr SIZE kSmallestChart = {36, 24};
constexpr int kLongestSide = 10000;
constexpr int kHighestVersion = 9999;

/// The whole text as a decimal number, or a hexadecimal one after "0x".
std::optional<DWORD> ParseNumber(const std::wstring& text)
{
    // wcstoull would skip leading spaces and accept a sign, turning "-1" into a huge number. A
    // digit in front rules out both.
    if (text.empty() || !std::iswdigit(text.front()))
        return std::nullopt;
    wchar_t* end = nullptr;
    const bool hexadecimal = text.starts_with(L"0x") || text.starts_with(L"0X");
    const unsigned long long number = std::wcstoull(text.c_str(), &end, hexadecimal ? 16 : 10);
    // Trailing text, as in "40px", leaves `end` before the terminator. An overflow gives
    // ULLONG_MAX, which fails the range test.
    if (*end != L'\0' || number > MAXDWORD)
        return std::nullopt;
    return static_cast<DWORD>(number);
}

/// Two numbers up to `limit` with a separator between them.
std::optional<std::pair<int, int>> ParsePair(const std::wstring& text, wchar_t separator, DWORD limit)
{
    // Splits at the first separator, so "7.4.1" leaves "4.1" for the second number, which
    // ParseNumber refuses.
    const size_t split = text.find(separator);
    if (split == std::wstring::npos)
        return std::nullopt;
    const std::optional<DWORD> first = ParseNumber(text.substr(0, split));
    const std::optional<DWORD> second = ParseNumber(text.substr(split + 1));
    if (!first || !second || *first > limit || *second > limit)
        return std::nullopt;
    return std::pair<int, int>(*first, *second);
}

DWORD ParseType(const std::wstring& text)
{
    const std::optional<DWORD> type = ParseNumber(text);
    if (!type || std::ranges::count(ChartTypes(), *type, &NamedType::type) == 0)
        throw HostError(L"--type takes the word of one of the 17 chart types, such as 0x01000002, not " + text);
    return *type;
}

SIZE ParseSize(const std::wstring& text)
{
    const auto size = ParsePair(text, L'x', kLongestSide);
    if (!size || size->first < kSmallestChart.cx || size->second < kSmallestChart.cy)
        throw HostError(L"--size takes WIDTHxHEIGHT, from 36x24 to 10000x10000, not " + text);
    return {size->first, size->second};
}

Labels ParseLabels(const std::wstring& text)
{
    if (text == L"value")
        return Labels::Value;
    if (text == L"percent")
        return Labels::Percent;
    if (text == L"number")
        return Labels::Number;
    throw HostError(L"--labels takes value, percent or number, not " + text);
}

LANGID ParseLanguage(const std::wstring& text)
{
    const std::optional<DWORD> id = ParseNumber(text);
    // The look-up comes before the cast to 16 bits: 66569 is refused here, where the cast alone
    // would make it 1033.
    if (!id || std::ranges::count(kLanguages, *id, &Language::id) == 0)
        throw HostError(L"--lang takes 1033, 2052 or 1028, not " + text);
    return static_cast<LANGID>(*id);
}

// The parts are whole numbers, not a decimal fraction: "7.10" gives {7, 10}, a later minor version
// than "7.4".
std::pair<int, int> ParseVersion(const std::wstring& text)
{
    const auto version = ParsePair(text, L'.', kHighestVersion);
    if (!version)
        throw HostError(L"--version takes MAJOR.MINOR, such as 7.4, not " + text);
    return *version;
}

/// Applies one option, taking its value off the front of `rest` if it has one.
void ParseOption(const std::wstring& name, std::span<const wchar_t* const>& rest, Options& options)
{
    const auto value = [&] {
        // An empty value counts as missing, because an empty path in Options means that the option
        // was not given.
        if (rest.empty() || *rest.front() == L'\0')
            throw HostError(name + L" needs a value");
        const std::wstring text = rest.front();
        rest = rest.subspan(1);
        return text;
    };

    if (name == L"--lang")
        options.language = ParseLanguage(value());
    else if (name == L"--type")
        options.style.type = ParseType(value());
    else if (name == L"--columns")
        options.style.seriesInColumns = true;
    else if (name == L"--labels")
        options.style.labels = ParseLabels(value());
    else if (name == L"--size")
        options.size = ParseSize(value());
    else if (name == L"--load")
        options.load = value();
    else if (name == L"--legacy")
        options.format.legacy = true;
    else if (name == L"--version")
        std::tie(options.format.versionMajor, options.format.versionMinor) = ParseVersion(value());
    else if (name == L"--save")
        options.save = value();
    else if (name == L"--out")
        options.out = value();
    else if (name == L"--gallery")
        options.gallery = value();
    else if (name != L"--batch")
        throw HostError(L"unknown option " + name);
    // --batch has no branch of its own above; it takes effect here. A CSV path alone never gets
    // here and leaves the window on.
    options.batch |= name != L"--lang";
}
} // namespace

// The span must begin after the program's name, which would otherwise be taken for the CSV file.
// When an option is repeated, the later value wins.
Options ParseOptions(std::span<const wchar_t* const> arguments)
{
    Options options;
    while (!arguments.empty())
    {
        const std::wstring argument = arguments.front();
        arguments = arguments.subspan(1);
        if (argument.starts_with(L'-'))
            ParseOption(argument, arguments, options);
        else if (options.csv.empty())
            options.csv = argument;
        else
            throw HostError(L"one CSV file is enough: " + argument);
    }
    return options;
}
