#include "classlib/base/CMemFile.h"
#include "tests/stress/Checks.h"
#include "tests/stress/Drivers.h"
#include "tests/stress/Journal.h"
#include "tests/stress/RandomUser.h"
#include "tests/support/RecordBuilder.h"

#include <algorithm>
#include <cstring>

namespace
{
constexpr int kFilesPerRound = 12;
constexpr int kRushedSteps = 8;
constexpr int kUserSteps = 40;

/// A sheet's stream, and what Load is told about it.
struct File
{
    Bytes bytes;
    bool legacy = false;
    int minorVersion = kFileMinor;
};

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
        series.values.resize(dice.Pick({0, 1, 2, 2, 5, 20}));
        std::ranges::generate(series.values, [&] { return dice.Number(); });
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

File AssembledFile(Dice& dice)
{
    File file{.bytes = {}, .legacy = dice.OneIn(2), .minorVersion = dice.OneIn(4) ? kFileMinor - 1 : kFileMinor};
    std::vector<Bytes> records(dice.Pick({1, 1, 2}));
    for (Bytes& record : records)
    {
        RecordBuilder chart = AnyChart(dice);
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

void LoadDamaged(TestHost& host, File file, Dice& dice)
{
    const std::string damage = Damage(file.bytes, dice);
    journal::Step("load a record, " + damage);
    CMemFile stream(std::move(file.bytes));
    const bool loaded = Load(&stream, host.sheet, host.doc, file.legacy, kFileMajor, file.minorVersion);
    if (!loaded && damage == "sound")
        journal::Fail("a sound record was refused");
    journal::Reached(loaded ? "loaded" : "refused", damage);
    journal::Reached("layouts", file.legacy ? "legacy" : "current");
    host.BindCharts();
}

void Exercise(TestHost& host, RandomHost& program, Dice& dice)
{
    CheckSaving(host);
    journal::Step("draw");
    host.Paint();
    RandomUser user(host, program, dice);
    user.Rush(kRushedSteps);
    if (dice.OneIn(kFilesPerRound))
        user.Play(kUserSteps);

    journal::Step("save and destroy");
    CheckSaving(host);
    while (host.ChartCount() > 0)
        DestroyChart(0, host.sheet, host.doc);
}
} // namespace

void PlayRecords(Dice& dice)
{
    TestHost host;
    RandomHost program(host, dice);
    for (int file = 0; file < kFilesPerRound; ++file)
    {
        LoadDamaged(host, dice.OneIn(2) ? AssembledFile(dice) : SavedFile(host, program), dice);
        Exercise(host, program, dice);
    }
}
