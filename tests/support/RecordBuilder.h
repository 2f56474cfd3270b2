#pragma once

#include <windows.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

using Bytes = std::vector<BYTE>;

/// A chart's saved record, assembled by hand and without the component's code. What is not a field here has a fixed,
/// drawable value, chosen to differ from its neighbours so that a field in the wrong place shows.
struct RecordBuilder
{
    enum class Layout
    {
        Current,
        Legacy, ///< Each character of a text is written as one byte: give double-byte text as its bytes.
    };

    struct Series
    {
        std::wstring name;
        std::vector<double> values;
        std::optional<int> pointRecords = {}; ///< One for each value unless given.
    };

    /// What an axis keeps of its last scale, which a loaded chart shows until it has been drawn once.
    struct Scale
    {
        double minimum = -2;
        double maximum = 6;
        double step = 0.5;
        int divisions = 4;
        double pixelsPerUnit = 25;
    };

    // Places in the head, the same in both layouts.
    static constexpr std::size_t kChartRectOffset = 20;
    static constexpr std::size_t kTypeOffset = 40;
    static constexpr std::size_t kSeriesCountOffset = 44;
    static constexpr std::size_t kAxisXOffset = 210;

    /// Where the count of the category labels follows the head.
    static constexpr std::size_t HeadSize(Layout layout) { return layout == Layout::Current ? 4430 : 2902; }

    Bytes Build(Layout layout = Layout::Current) const;

    /// A sheet's stream as Save writes it: the number of records, then the records.
    static Bytes Sheet(const std::vector<Bytes>& records);

    /// Overwrites one 32-bit word.
    static void Patch(Bytes& bytes, std::size_t offset, int value);

    DWORD type = 2;
    std::wstring title = L"Sales";
    std::wstring faceName = L"Arial";
    std::vector<std::wstring> categories = {L"Q1", L"Q2"};
    std::vector<Series> series = {{L"North", {1.5, -2}}, {L"South", {3, 4}}};
    std::vector<std::wstring> ranges = {L"B2:C2", L"B3:C3"};
    std::vector<std::wstring> nameRefs = {L"A2", L"A3"};
    std::wstring categoryRange = L"B1:C1";
    int pieItems = 2;
    std::optional<double> fixedMin;
    std::optional<double> fixedMax;
    bool trailer = true; ///< Documents before version 7.4 have none.
    Scale valueScale;
    std::optional<int> fontHeight;    ///< Of every font and base height, in place of their own.
    int escapement = 0;               ///< Of every font.
    std::wstring labelText = L"note"; ///< Of every point's label, which shows the point's own text.
};
