#pragma once

#include <cstddef>
#include <utility>
#include <vector>

// Admits every element.
struct Admit_Any {
    template <typename T>
    bool operator()(const T&) const { return true; }
};

// A list inside a record whose reader stops at a fixed count. It grows only
// through add(), which refuses beyond the reader's limit (and whatever
// `Admit` rejects), so everything the model holds is written and read back.
// Elements themselves stay editable.
template <typename T, std::size_t Max, typename Admit = Admit_Any>
class Bounded_List
{
public:
    static constexpr std::size_t maxSize = Max;

    // False, and nothing added, when the list is full or `Admit` refuses.
    bool add(const T& element)
    {
        if (m_items.size() >= Max || !Admit()(element))
            return false;
        m_items.push_back(element);
        return true;
    }
    bool add(T&& element)
    {
        if (m_items.size() >= Max || !Admit()(element))
            return false;
        m_items.push_back(std::move(element));
        return true;
    }

    bool removeAt(int index)
    {
        if (!at(index))
            return false;
        m_items.erase(m_items.begin() + index);
        return true;
    }

    void clear() { m_items.clear(); }
    // Room for `count` elements (at most Max), so a reader adds without
    // moving the elements it added before.
    void reserve(std::size_t count) { m_items.reserve(count < Max ? count : Max); }

    // Null when out of range. Dies with the next add, remove or clear.
    T* at(int index) { return inRange(index) ? &m_items[static_cast<std::size_t>(index)] : nullptr; }
    const T* at(int index) const { return inRange(index) ? &m_items[static_cast<std::size_t>(index)] : nullptr; }

    std::size_t size() const { return m_items.size(); }
    bool empty() const { return m_items.empty(); }
    const std::vector<T>& items() const { return m_items; }

    typename std::vector<T>::iterator begin() { return m_items.begin(); }
    typename std::vector<T>::iterator end() { return m_items.end(); }
    typename std::vector<T>::const_iterator begin() const { return m_items.begin(); }
    typename std::vector<T>::const_iterator end() const { return m_items.end(); }

    bool operator==(const Bounded_List& other) const { return m_items == other.m_items; }
    bool operator!=(const Bounded_List& other) const { return !(*this == other); }

private:
    bool inRange(int index) const { return index >= 0 && static_cast<std::size_t>(index) < m_items.size(); }

    std::vector<T> m_items; //!< at most Max elements, all admitted
};
