#pragma once

#include "classlib/base/CRect.h"

#include <initializer_list>
#include <iterator>
#include <random>
#include <string>

/// The only source of chance, so that a seed and a round always play the same way.
class Dice
{
public:
    Dice(unsigned seed, int round);

    /// From 0 to `count` - 1; 0 when there is no choice.
    int Below(long long count) { return count > 0 ? static_cast<int>(m_engine() % count) : 0; }
    int Between(int low, int high) { return low + Below(high - low + 1LL); }
    bool OneIn(int count) { return Below(count) == 0; }

    template <class T>
    T Pick(std::initializer_list<T> choices)
    {
        return choices.begin()[Below(std::ssize(choices))];
    }

    const auto& PickFrom(const auto& choices) { return choices[Below(std::ssize(choices))]; }

    CPoint PointIn(const CRect& rect);
    CPoint Near(CPoint point, int reach);

    int ExtremeInt();
    double ExtremeNumber();

    // These are mostly ordinary, and now and then as bad as can be.

    int Int(int low, int high) { return OneIn(kOddsOfExtreme) ? ExtremeInt() : Between(low, high); }
    double Number();
    std::wstring Text();
    /// Characters that all differ, each a glyph of its own.
    std::wstring Chinese(int length);
    /// A row, a column, a block or a cell, in the syntax of FakeWorkbook.
    std::wstring Reference();
    /// One of the kinds of chart that a user can choose, and now and then any word at all.
    DWORD ChartType();
    /// Whether a type is one of those that a user can choose.
    static bool IsChoosable(DWORD type);

    /// References mostly stay inside this many columns and rows.
    static constexpr int kTableSize = 7;

private:
    static constexpr int kOddsOfExtreme = 8;

    std::mt19937_64 m_engine;
};
