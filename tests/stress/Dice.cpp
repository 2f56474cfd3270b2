/*
 * Turns one random engine into points, numbers, texts, cell references and chart types, mostly
 * ordinary ones with extremes mixed in. Every choice draws from the same engine, so adding,
 * dropping or reordering a draw changes all that follows for a given seed and round. The table of
 * chart types serves both ChartType, which picks from it, and IsChoosable, which looks a type up.
 */
#include "tests/stress/Dice.h"

#include <vantrel/constants.h>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>

namespace
{
constexpr DWORD kStacked = CHART_TYPE_STACKED;
constexpr DWORD kPercent = CHART_TYPE_STACKED | CHART_TYPE_PERCENT;
constexpr DWORD kBar = CHART_TYPE_COLUMN | CHART_TYPE_HORIZONTAL;
constexpr DWORD kBareLine = CHART_TYPE_LINE | CHART_TYPE_NOMARKER;

constexpr DWORD kChartTypes[] = {CHART_TYPE_COLUMN,
                                 CHART_TYPE_COLUMN | kStacked,
                                 CHART_TYPE_COLUMN | kPercent,
                                 kBar,
                                 kBar | kStacked,
                                 kBar | kPercent,
                                 kBareLine,
                                 kBareLine | kStacked,
                                 kBareLine | kPercent,
                                 CHART_TYPE_LINE,
                                 CHART_TYPE_LINE | kStacked,
                                 CHART_TYPE_LINE | kPercent,
                                 CHART_TYPE_AREA,
                                 CHART_TYPE_AREA | kStacked,
                                 CHART_TYPE_AREA | kPercent,
                                 CHART_TYPE_LINE | CHART_TYPE_MARKERONLY,
                                 CHART_TYPE_PIE};

// Columns count from 1 and have a single letter, so col must stay within 1 to 26: column 4 and row
// 5 give D5.
std::wstring CellName(int col, int row)
{
    return static_cast<wchar_t>(L'A' + col - 1) + std::to_wstring(row);
}
} // namespace

// The seed fills the upper 32 bits and the round the lower ones, so that no two pairs start the
// engine alike: seed 1 and round 2 give 4294967298.
Dice::Dice(unsigned seed, int round) : m_engine(std::uint64_t{seed} << 32 | static_cast<unsigned>(round)) {}

CPoint Dice::PointIn(const CRect& rect)
{
    // The x is drawn in a statement of its own. As two arguments of one call the draws could
    // happen in either order, and a seed would play differently from one compiler to another. An
    // empty rectangle gives its top left corner.
    const int x = rect.left + Below(rect.Width());
    return CPoint(x, rect.top + Below(rect.Height()));
}

CPoint Dice::Near(CPoint point, int reach)
{
    // The right and bottom edges are never drawn, hence the 1 added: a reach of 3 around 10 spans
    // 7 to 14 and gives 7 to 13.
    return PointIn(CRect(point.x - reach, point.y - reach, point.x + reach + 1, point.y + reach + 1));
}

int Dice::ExtremeInt()
{
    return Pick({INT_MIN, INT_MIN + 1, -(1 << 24), -40'000, -1000, -1, 0, 1, 2, 255, 1000, 32'767, 65'536, 499'999,
                 1 << 24, 1 << 30, INT_MAX - 1, INT_MAX});
}

double Dice::ExtremeNumber()
{
    const double size = Pick<double>({0, DBL_TRUE_MIN, DBL_MIN, 1e-300, 1e-9, 1 + DBL_EPSILON, 2147483648.0, 1e15, 1e19,
                                      1e300, DBL_MAX, INFINITY, NAN});
    return OneIn(2) ? size : -size;
}

double Dice::Number()
{
    // Ordinary numbers go from -25 to 100 in steps of a quarter, which a double holds exactly.
    return OneIn(kOddsOfExtreme) ? ExtremeNumber() : Between(-100, 400) / 4.0;
}

std::wstring Dice::Text()
{
    if (OneIn(kOddsOfExtreme))
        return std::wstring(Pick({31, 32, 249, 250, 1000}), Pick({L'W', L' ', L'图', L'\n'}));
    // Among the ordinary texts are an empty one, format specifiers, a line break and half of a
    // surrogate pair, which is not valid UTF-16.
    return Pick({L"Sales", L"North and South", L"Arial", L"销售额", L"", L" ", L"a|b", L"two\r\nlines", L"%s%n &x\t",
                 L"\xD800", L"12"});
}

std::wstring Dice::Reference()
{
    if (OneIn(kOddsOfExtreme))
        return Pick({L"", L":", L"!", L"={1}", L"B2:", L"E4:A1", L"Gone!A1:B2", L"A1:ZZZ9999999", L"B2:B300", L"A1:BZ3",
                     L"X50:Z52", L"ZZZ9999999"});
    const std::wstring sheet = OneIn(6) ? L"Sheet2!" : L"";
    const int col = Between(2, kTableSize);
    const int row = Between(2, kTableSize);
    // With column 4 and row 5 the forms are A1:D5, B2:D5, D5, the row B5:D5 and the column D2:D5.
    return sheet + Pick({L"A1:" + CellName(col, row), L"B2:" + CellName(col, row), CellName(col, row),
                         CellName(2, row) + L':' + CellName(col, row), CellName(col, 2) + L':' + CellName(col, row)});
}

DWORD Dice::ChartType()
{
    // One call in 16 returns any 32 bits, which may be no chart type at all; IsChoosable tells the
    // two apart.
    if (OneIn(2 * kOddsOfExtreme))
        return static_cast<DWORD>(m_engine());
    return PickFrom(kChartTypes);
}

bool Dice::IsChoosable(DWORD type)
{
    return std::ranges::count(kChartTypes, type) > 0;
}

std::wstring Dice::Chinese(int length)
{
    constexpr int kCharacters = 20'000;
    std::wstring text;
    // The characters follow one another from a random start, so they all differ up to a length of
    // 20,000. Beyond that the start is 0 and the remainder makes them repeat.
    const int first = Below(kCharacters - length);
    for (int index = 0; index < length; ++index)
        text += static_cast<wchar_t>(L'一' + (first + index) % kCharacters);
    return text;
}
