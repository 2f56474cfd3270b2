/*
 * Writes a chart record field by field into a growing byte vector, with no padding but the zeros
 * put in explicitly. Build makes an Assembler for one record, whose Record method writes the head,
 * the lists and the optional trailer in file order. The larger parts are made of the smaller ones,
 * down to Put, and the layout changes only how texts are written. Sheet joins finished records,
 * and Patch changes a word in them afterwards.
 */
#include "tests/support/RecordBuilder.h"

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <iterator>

namespace
{
/// Appends the parts of one record. A `seed` is a small number that sets a part's fields apart from its siblings'.
class Assembler
{
public:
    Assembler(const RecordBuilder& chart, RecordBuilder::Layout layout)
        : m_chart(chart), m_legacy(layout == RecordBuilder::Layout::Legacy)
    {
    }

    // Appends to m_bytes without clearing it, so an Assembler serves for one record. The order of
    // the calls is the format itself.
    Bytes Record()
    {
        Head();
        Texts(m_chart.categories);
        for (int index = 0; index < std::ssize(m_chart.series); ++index)
            Series(m_chart.series[index], index);
        Texts(m_chart.ranges);
        Texts(m_chart.nameRefs);
        Text(m_chart.categoryRange);
        Ints({m_chart.pieItems});
        for (int slice = 0; slice < m_chart.pieItems; ++slice)
        {
            Ints({200 + slice, 150, 201, 50, 202, 250}); // centre, arc start, arc end
            Put(0.5);                                    // share
            Ints({77});                                  // reserved
        }
        Ints({0}); // automatic legend
        if (m_chart.trailer)
            Trailer();
        return m_bytes;
    }

private:
    // The type decides how many bytes are written, in the machine's byte order. That is why narrow
    // fields name theirs, as in Put<BYTE>(1): a plain 1 would take four bytes.
    template <class T>
    void Put(T value)
    {
        Zeros(sizeof value);
        std::memcpy(&m_bytes[m_bytes.size() - sizeof value], &value, sizeof value);
    }

    void Zeros(std::size_t count) { m_bytes.resize(m_bytes.size() + count); }

    void Ints(std::initializer_list<int> values)
    {
        for (const int value : values)
            Put<std::int32_t>(value);
    }

    /// Exactly `count` characters: a text that fills them all has no terminator.
    void Characters(std::wstring text, std::size_t count)
    {
        // Pads with zeros or cuts. The face name "Arial" in 32 characters becomes 5 letters and 27
        // zeros, 64 bytes in the current layout and 32 in the legacy one.
        text.resize(count);
        // The legacy cast keeps only the low byte: 0x4E2D would be written as 0x2D.
        for (const wchar_t character : text)
            m_legacy ? Put(static_cast<BYTE>(character)) : Put(character);
    }

    // The count leads and, in the current layout, includes two closing zeros. "Q1" is the count 4
    // and 8 bytes there, but the count 2 and 2 bytes in the legacy layout.
    void Text(const std::wstring& text)
    {
        const std::size_t count = text.size() + (m_legacy ? 0 : 2);
        Ints({static_cast<int>(count)});
        Characters(text, count);
    }

    void Texts(const std::vector<std::wstring>& texts)
    {
        Ints({static_cast<int>(texts.size())});
        for (const std::wstring& text : texts)
            Text(text);
    }

    // Eleven words, 44 bytes in either layout. The seed shows in four of them, so a pattern read
    // from the wrong place can be told apart.
    void Pattern(int seed)
    {
        Ints({1, 0, -1, -2, -3, 2, PS_DOT, seed, 0xF0F000 + seed, 0x101000 + seed, 0x202000 + seed});
    }

    int Height(int own) const { return m_chart.fontHeight.value_or(own); }

    // Follows LOGFONT member by member: five words, eight single bytes and 32 characters, so 92
    // bytes in the current layout and 60 in the legacy one. The escapement is written twice
    // because the orientation follows it.
    void Font(int height)
    {
        Ints({Height(height), 0, m_chart.escapement, m_chart.escapement, FW_BOLD});
        m_bytes.insert(m_bytes.end(), {1, 0, 0, GB2312_CHARSET, 3, 2, 1, 34});
        Characters(m_chart.faceName, 32);
    }

    void FontRecord(int seed, const std::wstring& text)
    {
        Font(seed);
        Ints({0x303000 + seed});
        Text(text);
    }

    void Title(int seed, const std::wstring& text)
    {
        Put<BYTE>(1); // shown
        Zeros(3);
        Ints({500 + seed, Height(seed + 1)}); // reserved, base height
        Pattern(seed);
        Ints({seed, seed + 1, seed + 60, seed + 21});
        Font(seed);
        Ints({0x404000 + seed});
        Characters(text, 250);
        // The legacy title comes to 386 bytes, and these two bring it to 388, a multiple of four.
        // The current one is 668 without them.
        Zeros(m_legacy ? 2 : 0);
    }

    // Takes 1632 bytes in the current layout and 1040 in the legacy one. It uses the seeds from
    // `seed` to `seed + 3`, so the seeds of two axes must lie at least four apart, as 10 and 14
    // do.
    void Axis(int seed, const std::wstring& title, const RecordBuilder::Scale& scale = {})
    {
        Put(scale.minimum);
        Put(scale.maximum);
        Put(scale.step);
        Ints({scale.divisions, 1}); // visible
        Put<BYTE>(9);               // reserved
        // With the byte before, these fill eight, so the next double starts 40 bytes into the
        // axis.
        Zeros(7);
        Put(scale.pixelsPerUnit);
        Ints({2, 3, 5, 6});                                    // offsets of title and unit title
        Ints({600 + seed, Height(seed + 1), 0x505000 + seed}); // reserved, base height, colour
        Font(seed);
        Ints({81, 82, 83, 84, 85, 86, 87, 88}); // reserved
        Pattern(seed);                          // line
        Title(seed + 1, title);
        Ints({0});         // gridlines shown
        Pattern(seed + 3); // gridlines
        Title(seed + 2, L"");
        Zeros(4);
    }

    // The offsets and HeadSize in the header depend on this order and these widths. The first two
    // lines take 20 bytes each, which puts the type at 40 and the series count at 44; the first
    // axis starts at 210. A field added or widened here moves all that follows it.
    void Head()
    {
        Ints({30, 40, 440, 290, 7}); // origin, reference size, series unit
        Ints({0, 0, 450, 300, 0x010203});
        Put(m_chart.type);
        Ints({static_cast<int>(m_chart.series.size())});
        Ints({50, 45, 340, 250}); // plot area
        Ints({20, 35, 350, 280}); // layout area
        Ints({21, 36, 351, 281}); // pie
        Put<BYTE>(1);             // value axis
        Put<BYTE>(2);             // legend shown
        Ints({360, 120, 440, 180, 0x040506});
        Ints({0});  // series in rows
        Pattern(1); // chart area
        Pattern(2); // plot area
        Axis(10, L"Quarter");
        Axis(14, L"Units", m_chart.valueScale);
        Ints({99}); // reserved
        Pattern(3); // reserved
        Title(20, m_chart.title);
        Pattern(4);                        // legend
        Font(18);                          // chart
        Font(13);                          // legend
        Ints({Height(19), Height(14), 0}); // their base heights, automatic layout
    }

    void Series(const RecordBuilder::Series& series, int index)
    {
        // A count that differs from the number of values gives a record whose two counts disagree.
        // A negative one is written as it is, with no points after it.
        const int pointRecords = series.pointRecords.value_or(static_cast<int>(series.values.size()));
        Ints({pointRecords, index, Height(16)}); // the last is the base height
        Pattern(5 + index);
        FontRecord(12, series.name);
        Put<std::int16_t>(2); // label kind
        Zeros(2);
        for (int point = 0; point < pointRecords; ++point)
            Point(point);
        Ints({static_cast<int>(series.values.size())});
        for (const double value : series.values)
            Put(value);
    }

    void Point(int index)
    {
        Ints({index});
        Put<std::int16_t>(16); // label kind
        Zeros(2);
        FontRecord(11, std::to_wstring(index));
        Pattern(7);
        Title(9, m_chart.labelText);
        Ints({Height(21), Height(22), Height(23), -4, 8}); // three heights, label offset
        Put<BYTE>(1);                                      // label moved
    }

    // Each limit is a flag byte, followed by its double only if it is set. The trailer is thus 14
    // bytes without limits, 22 with one and 30 with both.
    void Trailer()
    {
        Ints({1, 0}); // layout flag, reserved
        for (const std::optional<double>& limit : {m_chart.fixedMin, m_chart.fixedMax})
        {
            Put<BYTE>(limit.has_value());
            if (limit)
                Put(*limit);
        }
        Ints({0}); // reserved
    }

    const RecordBuilder& m_chart;
    bool m_legacy;
    Bytes m_bytes;
};
} // namespace

Bytes RecordBuilder::Build(Layout layout) const
{
    return Assembler(*this, layout).Record();
}

// No records give four zero bytes, the count alone.
Bytes RecordBuilder::Sheet(const std::vector<Bytes>& records)
{
    Bytes bytes(sizeof(std::int32_t));
    Patch(bytes, 0, static_cast<int>(records.size()));
    for (const Bytes& record : records)
        bytes.insert(bytes.end(), record.begin(), record.end());
    return bytes;
}

void RecordBuilder::Patch(Bytes& bytes, std::size_t offset, int value)
{
    // Lowest byte first: 258 is stored as 2, 1, 0, 0. `at` throws if the word runs past the end,
    // but the bytes before that point have been changed by then.
    for (std::size_t byte = 0; byte < sizeof value; ++byte)
        bytes.at(offset + byte) = static_cast<BYTE>(value >> (8 * byte));
}
