#pragma once

// A hash map keyed by three numbers (a group address, or the numbers of a
// variable's place in the tree), open addressing with linear probing in a
// flat array of keys beside one of values. A lookup touches one or two cache
// lines of keys (and one of values when it hits) however many entries there
// are, which keeps the variable tree's index as fast at 50,000 variables as
// at 500; node-based maps chase two or three pointers instead.

#include "DB_Address.h"

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

template <typename Value>
class AddressHashMap
{
public:
    std::size_t size() const { return m_size; }

    void clear()
    {
        m_slots.clear();
        m_values.clear();
        m_size = 0;
    }

    void reserve(std::size_t count)
    {
        if (count * 4 > capacity() * 3)
            rehash(capacityFor(count));
    }

    Value* find(const DB_Address& key)
    {
        const std::size_t i = slotOf(key);
        return i != NotFound ? &m_values[i] : nullptr;
    }

    const Value* find(const DB_Address& key) const { return const_cast<AddressHashMap*>(this)->find(key); }

    // Whether the key is present; reads the keys only, never a value.
    bool contains(const DB_Address& key) const { return slotOf(key) != NotFound; }

    // The value of the key, inserted default-made when absent.
    Value& operator[](const DB_Address& key) { return *insertSlot(key).first; }

    // False (and nothing changes) when the key is present already.
    bool insert(const DB_Address& key, Value value)
    {
        const auto result = insertSlot(key);
        if (result.second)
            *result.first = std::move(value);
        return result.second;
    }

    bool erase(const DB_Address& key)
    {
        if (m_slots.empty())
            return false;
        std::size_t hole = home(key);
        while (true) {
            if (!m_slots[hole].used)
                return false;
            if (m_slots[hole].key == key)
                break;
            hole = next(hole);
        }
        // Shift later members of the probe run back so that no lookup meets
        // a gap before its key.
        for (std::size_t i = next(hole); m_slots[i].used; i = next(i)) {
            const std::size_t wanted = home(m_slots[i].key);
            const bool staysBehindHole = hole <= i ? (wanted > hole && wanted <= i) : (wanted > hole || wanted <= i);
            if (!staysBehindHole) {
                m_slots[hole] = m_slots[i];
                m_values[hole] = std::move(m_values[i]);
                hole = i;
            }
        }
        m_slots[hole] = Slot();
        m_values[hole] = Value{};
        --m_size;
        return true;
    }

private:
    // The keys apart from the values: a probe walks the keys alone, and a
    // lookup that only asks whether a key is there (or misses) reads no
    // value; a hit reads its value at the same position of m_values.
    struct Slot {
        DB_Address key;    //!< meaningful when used
        bool used = false; //!< the slot holds an entry; beside the key, where padding is anyway
    };

    static constexpr std::size_t NotFound = static_cast<std::size_t>(-1);

    std::size_t slotOf(const DB_Address& key) const
    {
        if (m_slots.empty())
            return NotFound;
        for (std::size_t i = home(key);; i = next(i)) {
            const Slot& slot = m_slots[i];
            if (!slot.used)
                return NotFound;
            if (slot.key == key)
                return i;
        }
    }

    static std::size_t hashOf(const DB_Address& key)
    {
        std::uint64_t h = static_cast<std::uint32_t>(key.main);
        h = h * 0x9E3779B97F4A7C15ull + static_cast<std::uint32_t>(key.middle);
        h = h * 0x9E3779B97F4A7C15ull + static_cast<std::uint32_t>(key.sub);
        h ^= h >> 31;
        h *= 0xBF58476D1CE4E5B9ull;
        h ^= h >> 29;
        return static_cast<std::size_t>(h);
    }

    static std::size_t capacityFor(std::size_t count)
    {
        std::size_t capacity = 16;
        while (count * 4 > capacity * 3)
            capacity *= 2;
        return capacity;
    }

    std::size_t capacity() const { return m_slots.size(); }
    std::size_t home(const DB_Address& key) const { return hashOf(key) & (capacity() - 1); }
    std::size_t next(std::size_t i) const { return (i + 1) & (capacity() - 1); }

    std::pair<Value*, bool> insertSlot(const DB_Address& key)
    {
        if ((m_size + 1) * 4 > capacity() * 3)
            rehash(capacityFor(m_size + 1));
        std::size_t i = home(key);
        for (; m_slots[i].used; i = next(i)) {
            if (m_slots[i].key == key)
                return {&m_values[i], false};
        }
        m_slots[i].used = true;
        m_slots[i].key = key;
        ++m_size;
        return {&m_values[i], true};
    }

    void rehash(std::size_t newCapacity)
    {
        std::vector<Slot> oldSlots;
        std::vector<Value> oldValues;
        oldSlots.swap(m_slots);
        oldValues.swap(m_values);
        m_slots.resize(newCapacity);
        m_values.resize(newCapacity);
        for (std::size_t old = 0; old < oldSlots.size(); ++old) {
            if (!oldSlots[old].used)
                continue;
            std::size_t i = home(oldSlots[old].key);
            while (m_slots[i].used)
                i = next(i);
            m_slots[i] = oldSlots[old];
            m_values[i] = std::move(oldValues[old]);
        }
    }

    std::vector<Slot> m_slots;   //!< capacity a power of two, at most three quarters used
    std::vector<Value> m_values; //!< the value of m_slots[i] at i; default-made where unused
    std::size_t m_size = 0;    //!< used slots
};
