#include "classlib/base/CMemFile.h"
#include "tests/stress/Checks.h"
#include "tests/stress/Drivers.h"
#include "tests/stress/Journal.h"
#include "tests/stress/RandomUser.h"
#include "tests/support/RecordBuilder.h"

#include <psapi.h>

#include <algorithm>
#include <cfloat>
#include <chrono>
#include <cmath>
#include <cstring>
#include <type_traits>

namespace
{
using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr int kFilesPerRound = 12;
constexpr int kRushedSteps = 8;
constexpr int kUserSteps = 40;

#ifdef _GLIBCXX_ASSERTIONS
/// The checked build is not optimised, and Wine checks its heap at every allocation.
constexpr int kSlowdown = 10;
#else
constexpr int kSlowdown = 1;
#endif

/// What loading, drawing or saving one file may take, and the most memory that the process may ever have had. A file
/// of the largest kind that the driver makes is a few megabytes, and the process starts with a few dozen.
constexpr std::chrono::milliseconds kTimeBound = std::chrono::seconds(2) * kSlowdown;
constexpr std::size_t kMemoryBound = std::size_t{300} << 20;

/// A sheet's stream, and what Load is told about it.
struct File
{
    Bytes bytes;
    bool legacy = false;
    int minorVersion = kFileMinor;
};

void Judge(const char* step, Clock::time_point start)
{
    const Milliseconds took = Clock::now() - start;
    journal::Measure(step, took.count(), "ms");
    if (took > kTimeBound)
        journal::Fail(std::string(step) + " took " + std::to_string(static_cast<int>(took.count())) + " ms");
}

/// Runs a step, and fails the run when it takes longer than any step may.
template <class Step>
auto Timed(const char* name, Step step)
{
    const Clock::time_point start = Clock::now();
    if constexpr (std::is_void_v<decltype(step())>)
    {
        step();
        Judge(name, start);
    }
    else
    {
        auto result = step();
        Judge(name, start);
        return result;
    }
}

void CheckMemory()
{
    PROCESS_MEMORY_COUNTERS memory{};
    memory.cb = sizeof memory;
    GetProcessMemoryInfo(GetCurrentProcess(), &memory, sizeof memory);
    const std::size_t peak = std::max(memory.PeakPagefileUsage, memory.PeakWorkingSetSize);
    journal::Measure("peak memory", static_cast<double>(peak >> 20), "MB");
    if (peak > kMemoryBound)
        journal::Fail("the process has needed " + std::to_string(peak >> 20) + " MB");
}

std::wstring TypeName(DWORD type)
{
    wchar_t name[16];
    swprintf(name, std::size(name), L"%08lx", static_cast<unsigned long>(type));
    return name;
}

/// Values of every size, most of them sound.
void FillValues(RecordBuilder::Series& series, int count, Dice& dice, double size = 1)
{
    series.values.resize(count);
    std::ranges::generate(series.values, [&] { return dice.Number() * size; });
}

RecordBuilder AnyChart(Dice& dice)
{
    RecordBuilder chart;
    chart.type = dice.ChartType();
    chart.title = dice.Text();
    chart.faceName = dice.Text();
    chart.categories.resize(dice.Below(6), dice.Text());
    chart.series.resize(dice.Pick({0, 1, 2, 2, 3, 12}));
    for (RecordBuilder::Series& series : chart.series)
    {
        series.name = dice.Text();
        FillValues(series, dice.Pick({0, 1, 2, 2, 5, 20}), dice);
        if (dice.OneIn(4))
            series.pointRecords = dice.Below(8);
    }
    chart.ranges.resize(dice.Below(5), dice.Reference());
    chart.nameRefs.resize(dice.Below(5), dice.Reference());
    chart.categoryRange = dice.Reference();
    chart.pieItems = dice.Below(7);
    for (std::optional<double>* limit : {&chart.fixedMin, &chart.fixedMax})
    {
        if (dice.OneIn(4))
            *limit = dice.Number();
    }
    return chart;
}

/// A sound chart whose series are as many as it may have, or nearly: what it costs grows with them.
RecordBuilder CrowdedChart(Dice& dice)
{
    constexpr int kMostPoints = 8'000;
    RecordBuilder chart;
    chart.type = dice.ChartType();
    const int seriesCount = dice.Pick({30, 100, 255, 256, 1000, 2000});
    const int valueCount = std::max(1, std::min(dice.Pick({1, 4, 12, 50, 400}), kMostPoints / seriesCount));
    chart.categories.resize(dice.OneIn(2) ? valueCount : dice.Below(valueCount), L"Q");
    chart.series.resize(seriesCount);
    const double size = dice.Pick({1.0, 1.0, 1e6, 1e300});
    for (RecordBuilder::Series& series : chart.series)
    {
        series.name = dice.OneIn(4) ? dice.Text() : L"S";
        FillValues(series, dice.OneIn(8) ? dice.Below(valueCount + 1) : valueCount, dice, size);
    }
    chart.ranges.clear();
    chart.nameRefs.clear();
    chart.pieItems = dice.OneIn(2) ? 0 : std::min(valueCount, 64);
    return chart;
}

/// A sound chart whose values lie far outside the scale that it kept, or whose kept scale is as bad as a number can be.
/// It shows that scale until its first draw is done.
RecordBuilder UnfitChart(Dice& dice)
{
    RecordBuilder chart;
    chart.type = dice.ChartType();
    chart.series.resize(dice.Pick({1, 2, 3, 8, 12}));
    const int valueCount = dice.Pick({1, 2, 4, 12, 60});
    chart.categories.resize(valueCount, L"Q");
    const double size = dice.Pick({1e2, 1e6, 1e9, 1e15, 1e100, 1e300, DBL_MAX});
    for (RecordBuilder::Series& series : chart.series)
        FillValues(series, valueCount, dice, dice.OneIn(4) ? -size : size);
    chart.ranges.clear();
    chart.nameRefs.clear();

    const auto anyNumber = [&](double sound) { return dice.OneIn(3) ? dice.ExtremeNumber() : sound; };
    RecordBuilder::Scale& scale = chart.valueScale;
    scale.minimum = anyNumber(dice.Pick({-2.0, 0.0, 90.0}));
    scale.maximum = anyNumber(dice.Pick({6.0, 90.0, 0.0}));
    scale.step = anyNumber(dice.Pick({0.5, 15.0, 0.0}));
    scale.divisions = dice.OneIn(3) ? dice.ExtremeInt() : dice.Pick({0, 1, 4, 6, 1000});
    scale.pixelsPerUnit = anyNumber(dice.Pick({25.0, 2.8, 0.0}));
    for (std::optional<double>* limit : {&chart.fixedMin, &chart.fixedMax})
    {
        if (dice.OneIn(3))
            *limit = dice.OneIn(2) ? dice.ExtremeNumber() : dice.Number();
    }
    return chart;
}

/// A sound chart whose fonts are as high, as low or as turned as they may be, with long texts of glyphs that all
/// differ: what a text costs grows with its glyphs.
RecordBuilder HighFontChart(Dice& dice)
{
    constexpr int kLongest = 249;
    RecordBuilder chart;
    chart.type = dice.ChartType();
    chart.fontHeight = dice.Pick({2048, 2048, -2048, 1000, 1, 0, -1});
    chart.escapement = dice.Pick({0, 0, 900, 2700, 1800, 450});
    chart.title = dice.Chinese(kLongest);
    chart.labelText = dice.OneIn(2) ? dice.Chinese(kLongest) : L"note";
    const int valueCount = dice.Pick({1, 3, 12, 40});
    chart.categories.resize(valueCount);
    for (std::wstring& label : chart.categories)
        label = dice.Chinese(dice.Pick({1, 12, kLongest, 2000}));
    chart.series.resize(dice.Pick({1, 2, 5, 30}));
    for (RecordBuilder::Series& series : chart.series)
    {
        series.name = dice.Chinese(dice.Pick({3, kLongest, 1000}));
        FillValues(series, valueCount, dice);
    }
    chart.ranges.clear();
    chart.nameRefs.clear();
    return chart;
}

/// The legacy layout keeps one byte of each character.
File AssembledFile(Dice& dice, RecordBuilder (*makeChart)(Dice&), int legacyOdds)
{
    File file{
        .bytes = {}, .legacy = dice.OneIn(legacyOdds), .minorVersion = dice.OneIn(4) ? kFileMinor - 1 : kFileMinor};
    std::vector<Bytes> records(dice.Pick({1, 1, 2}));
    for (Bytes& record : records)
    {
        RecordBuilder chart = makeChart(dice);
        journal::Reached("types", Dice::IsChoosable(chart.type) ? Utf8(TypeName(chart.type)) : "any other word");
        const std::size_t values = chart.series.empty() ? 0 : chart.series.front().values.size();
        journal::Step("make a chart of type " + Utf8(TypeName(chart.type)) + ", " +
                      std::to_string(chart.series.size()) + " series of " + std::to_string(values) + " values, fonts " +
                      (chart.fontHeight ? std::to_string(*chart.fontHeight) : "as they are"));
        chart.trailer = file.minorVersion == kFileMinor;
        record = chart.Build(file.legacy ? RecordBuilder::Layout::Legacy : RecordBuilder::Layout::Current);
    }
    file.bytes = RecordBuilder::Sheet(records);
    return file;
}

/// Unlike an assembled record, this has a layout that fits its type and series.
File SavedFile(TestHost& host, RandomHost& program)
{
    program.AddChart();
    File file{host.SavedBytes()};
    DestroyChart(0, host.sheet, host.doc);
    return file;
}

/// Most of a record is the padding of texts. A byte that follows a zero and is none is likely to start a field.
std::size_t AnyField(const Bytes& bytes, Dice& dice)
{
    constexpr int kFirstFields = 256;
    const int end = dice.OneIn(4) ? std::min<int>(kFirstFields, std::ssize(bytes)) : std::ssize(bytes);
    std::vector<std::size_t> starts{0};
    for (int offset = 1; offset < end; ++offset)
    {
        if (bytes[offset] != 0 && bytes[offset - 1] == 0)
            starts.push_back(offset);
    }
    // The fields that hold zero lie beside them.
    return dice.PickFrom(starts) + sizeof(int) * dice.Pick({0, 0, 0, 1, 2});
}

void Overwrite(Bytes& bytes, std::size_t offset, auto value)
{
    if (offset < bytes.size() && sizeof value <= bytes.size() - offset)
        std::memcpy(&bytes[offset], &value, sizeof value);
}

/// Gives the name of what it did.
const char* Damage(Bytes& bytes, Dice& dice)
{
    constexpr int kZerosOfRoundDouble = 6;
    const int places = dice.Pick({1, 2, 5, 20});
    switch (dice.Below(8))
    {
    case 0:
        return "sound";
    case 1:
        bytes.resize(dice.OneIn(2) ? dice.Below(std::ssize(bytes)) : bytes.size() - dice.Between(1, 30));
        return "cut off";
    case 2:
    case 3:
        for (int place = 0; place < places; ++place)
            bytes[(AnyField(bytes, dice) + dice.Below(sizeof(int))) % bytes.size()] ^= 1 << dice.Below(CHAR_BIT);
        return "flipped bits";
    case 4:
        for (int place = 0; place < places; ++place)
            Overwrite(bytes, AnyField(bytes, dice) - kZerosOfRoundDouble, dice.ExtremeNumber());
        return "extreme doubles";
    default:
        for (int place = 0; place < places; ++place)
            Overwrite(bytes, AnyField(bytes, dice), dice.ExtremeInt());
        return "extreme integers";
    }
}

void LoadFile(TestHost& host, File file, const std::string& damage)
{
    journal::Step("load a record, " + damage);
    CMemFile stream(std::move(file.bytes));
    const bool loaded =
        Timed("load", [&] { return Load(&stream, host.sheet, host.doc, file.legacy, kFileMajor, file.minorVersion); });
    if (!loaded && damage == "sound")
        journal::Fail("a sound record was refused");
    journal::Reached(loaded ? "loaded" : "refused", damage);
    journal::Reached("layouts", file.legacy ? "legacy" : "current");
    host.BindCharts();
}

/// With `clicks`, a user and the host program have a go at the charts between two draws.
void Exercise(TestHost& host, RandomHost& program, Dice& dice, bool clicks)
{
    Timed("save", [&] { CheckSaving(host); });
    journal::Step("draw");
    Timed("first draw", [&] { host.Paint(); });
    RandomUser user(host, program, dice);
    if (clicks)
        user.Rush(kRushedSteps);
    if (clicks && dice.OneIn(kFilesPerRound))
        user.Play(kUserSteps);
    journal::Step("draw again");
    Timed("draw", [&] { host.Paint(); });

    journal::Step("save and destroy");
    Timed("save", [&] { CheckSaving(host); });
    while (host.ChartCount() > 0)
        DestroyChart(0, host.sheet, host.doc);
    CheckMemory();
}

/// Damaged records of both layouts, assembled by hand or saved by the component.
void PlayDamaged(TestHost& host, RandomHost& program, Dice& dice)
{
    File file = dice.OneIn(2) ? AssembledFile(dice, AnyChart, 2) : SavedFile(host, program);
    const std::string damage = Damage(file.bytes, dice);
    LoadFile(host, std::move(file), damage);
}

template <RecordBuilder (*MakeChart)(Dice&)>
void PlaySound(TestHost& host, RandomHost&, Dice& dice)
{
    LoadFile(host, AssembledFile(dice, MakeChart, 4), "sound");
}

using Loader = void (*)(TestHost&, RandomHost&, Dice&);

struct Kind
{
    Loader load;
    int files = kFilesPerRound;
    bool clicks = true; ///< A draw of thousands of series takes long enough without a user's.
};

void PlayFiles(Dice& dice, const Kind& kind)
{
    TestHost host;
    RandomHost program(host, dice);
    for (int file = 0; file < kind.files; ++file)
    {
        kind.load(host, program, dice);
        Exercise(host, program, dice, kind.clicks);
    }
}

constexpr Kind kDamaged{PlayDamaged};
constexpr Kind kUnfit{PlaySound<UnfitChart>};
constexpr Kind kCrowded{PlaySound<CrowdedChart>, 3, false};
constexpr Kind kHighFonts{PlaySound<HighFontChart>};
constexpr Kind kKinds[] = {kDamaged, kUnfit, kCrowded, kHighFonts};
} // namespace

void PlayRecords(Dice& dice)
{
    PlayFiles(dice, dice.PickFrom(kKinds));
}

void PlayDamagedRecords(Dice& dice)
{
    PlayFiles(dice, kDamaged);
}

void PlayUnfitScales(Dice& dice)
{
    PlayFiles(dice, kUnfit);
}

void PlayCrowdedRecords(Dice& dice)
{
    PlayFiles(dice, kCrowded);
}

void PlayHighFonts(Dice& dice)
{
    PlayFiles(dice, kHighFonts);
}
