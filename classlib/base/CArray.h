#pragma once

#include "classlib/base/CException.h"

#include <concepts>
#include <initializer_list>
#include <type_traits>
#include <utility>
#include <vector>

/// A growing array whose every index is checked: one that does not exist raises CInvalidArgException, and exhausted
/// memory CMemoryException. Elements are taken by value, so they may be move-only or come from the array itself; the
/// second parameter is accepted so that both customary spellings of the type compile.
template <class T, class ARG = const T&>
class CArray
{
public:
    using value_type = T;
    using iterator = typename std::vector<T>::iterator;
    using const_iterator = typename std::vector<T>::const_iterator;

    CArray() = default;
    CArray(std::initializer_list<T> items) : m_items(AfxAllocate([&] { return std::vector<T>(items); })) {}
    CArray(const CArray& other) : m_items(AfxAllocate([&] { return other.m_items; })) {}
    CArray(CArray&&) noexcept = default;
    CArray& operator=(CArray&&) noexcept = default;
    CArray& operator=(const CArray& other)
    {
        Copy(other);
        return *this;
    }

    int GetSize() const { return static_cast<int>(m_items.size()); }
    int GetCount() const { return GetSize(); }
    int GetUpperBound() const { return GetSize() - 1; }
    bool IsEmpty() const { return m_items.empty(); }
    bool IsValidIndex(int index) const { return index >= 0 && index < GetSize(); }

    T& operator[](int index) { return m_items[Existing(index)]; }
    const T& operator[](int index) const { return m_items[Existing(index)]; }
    T& GetAt(int index) { return (*this)[index]; }
    const T& GetAt(int index) const { return (*this)[index]; }
    void SetAt(int index, T item) { (*this)[index] = std::move(item); }

    iterator begin() { return m_items.begin(); }
    iterator end() { return m_items.end(); }
    const_iterator begin() const { return m_items.begin(); }
    const_iterator end() const { return m_items.end(); }

    /// New elements are value-initialised.
    void SetSize(int size)
    {
        AfxAllocate([&] { m_items.resize(NonNegative(size)); });
    }

    void Reserve(int capacity)
    {
        AfxAllocate([&] { m_items.reserve(NonNegative(capacity)); });
    }

    /// Gives the index of the new element.
    int Add(T item)
    {
        AfxAllocate([&] { m_items.push_back(std::move(item)); });
        return GetUpperBound();
    }

    void SetAtGrow(int index, T item)
    {
        GrowTo(NonNegative(index) + 1);
        SetAt(index, std::move(item));
    }

    /// An index beyond the end first grows the array up to it.
    void InsertAt(int index, T item)
    {
        GrowTo(NonNegative(index));
        AfxAllocate([&] { m_items.insert(begin() + index, std::move(item)); });
    }

    void RemoveAt(int index, int count = 1)
    {
        if (index < 0 || count < 0 || count > GetSize() - index)
            AfxThrowInvalidArgException();
        m_items.erase(begin() + index, begin() + index + count);
    }

    void RemoveAll() { m_items.clear(); }

    void Copy(const CArray& other)
    {
        AfxAllocate([&] { m_items = other.m_items; });
    }

    /// Gives the index of the first new element.
    int Append(const CArray& other)
    {
        const int first = GetSize();
        for (int index = 0, count = other.GetSize(); index < count; ++index)
            Add(other[index]);
        return first;
    }

    friend bool operator==(const CArray& a, const CArray& b) { return a.m_items == b.m_items; }

private:
    static std::size_t NonNegative(int number)
    {
        if (number < 0)
            AfxThrowInvalidArgException();
        return static_cast<std::size_t>(number);
    }

    std::size_t Existing(int index) const
    {
        if (!IsValidIndex(index))
            AfxThrowInvalidArgException();
        return static_cast<std::size_t>(index);
    }

    void GrowTo(std::size_t size)
    {
        if (size <= m_items.size())
            return;
        if constexpr (std::default_initializable<T>)
            AfxAllocate([&] { m_items.resize(size); });
        else
            AfxThrowInvalidArgException();
    }

    std::vector<T> m_items;
};
