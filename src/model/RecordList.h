#pragma once

// A list of records (pages, blocks, widgets) whose fields are open to any
// writer. It is the vector it derives from, except that every way it hands
// out a record for writing (an index, front(), back(), a non-const
// iterator, which marks each record it reaches) marks that record changed
// (DB_Data_Base::markChanged): the save then serializes it again, while
// records nobody reached for writing keep what the last save worked out.
// Reading through a const list marks nothing; adding, removing and moving
// records need no mark (the save finds them by their stored fingerprints).
//
// A reference to the plain vector (as a function taking a std::vector&
// binds it) reaches the records unmarked: such a function may move, add
// and remove records, but must not write their fields.

#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <utility>
#include <vector>

template <typename Record>
class RecordList : public std::vector<Record>
{
    using Base = std::vector<Record>;

public:
    // Iterates as the vector's iterator does and marks each record it reaches.
    class iterator
    {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = Record;
        using difference_type = std::ptrdiff_t;
        using pointer = Record*;
        using reference = Record&;

        iterator() = default;
        explicit iterator(typename Base::iterator at) : m_at(at) {}
        operator typename Base::const_iterator() const { return m_at; }
        typename Base::iterator base() const { return m_at; }

        Record& operator*() const
        {
            m_at->markChanged();
            return *m_at;
        }
        Record* operator->() const { return &**this; }
        Record& operator[](difference_type n) const { return *(*this + n); }

        iterator& operator++()
        {
            ++m_at;
            return *this;
        }
        iterator operator++(int) { return iterator(m_at++); }
        iterator& operator--()
        {
            --m_at;
            return *this;
        }
        iterator operator--(int) { return iterator(m_at--); }
        iterator& operator+=(difference_type n)
        {
            m_at += n;
            return *this;
        }
        iterator& operator-=(difference_type n)
        {
            m_at -= n;
            return *this;
        }
        friend iterator operator+(iterator it, difference_type n) { return it += n; }
        friend iterator operator+(difference_type n, iterator it) { return it += n; }
        friend iterator operator-(iterator it, difference_type n) { return it -= n; }
        friend difference_type operator-(const iterator& a, const iterator& b) { return a.m_at - b.m_at; }
        friend bool operator==(const iterator& a, const iterator& b) { return a.m_at == b.m_at; }
        friend bool operator!=(const iterator& a, const iterator& b) { return a.m_at != b.m_at; }
        friend bool operator<(const iterator& a, const iterator& b) { return a.m_at < b.m_at; }
        friend bool operator>(const iterator& a, const iterator& b) { return a.m_at > b.m_at; }
        friend bool operator<=(const iterator& a, const iterator& b) { return a.m_at <= b.m_at; }
        friend bool operator>=(const iterator& a, const iterator& b) { return a.m_at >= b.m_at; }

    private:
        typename Base::iterator m_at;
    };
    using const_iterator = typename Base::const_iterator;
    using reverse_iterator = std::reverse_iterator<iterator>;
    using const_reverse_iterator = typename Base::const_reverse_iterator;

    RecordList() = default;
    RecordList(const Base& records) : Base(records) {}
    RecordList(Base&& records) noexcept : Base(std::move(records)) {}
    RecordList(std::initializer_list<Record> records) : Base(records) {}
    RecordList& operator=(const Base& records)
    {
        Base::operator=(records);
        return *this;
    }
    RecordList& operator=(Base&& records) noexcept
    {
        Base::operator=(std::move(records));
        return *this;
    }
    RecordList& operator=(std::initializer_list<Record> records)
    {
        Base::operator=(records);
        return *this;
    }

    iterator begin() { return iterator(Base::begin()); }
    iterator end() { return iterator(Base::end()); }
    const_iterator begin() const { return Base::begin(); }
    const_iterator end() const { return Base::end(); }
    using Base::cbegin;
    using Base::cend;
    reverse_iterator rbegin() { return reverse_iterator(end()); }
    reverse_iterator rend() { return reverse_iterator(begin()); }
    const_reverse_iterator rbegin() const { return Base::rbegin(); }
    const_reverse_iterator rend() const { return Base::rend(); }
    // Every record may be written through it.
    Record* data()
    {
        for (Record& record : static_cast<Base&>(*this))
            record.markChanged();
        return Base::data();
    }
    const Record* data() const { return Base::data(); }

    Record& operator[](std::size_t i) { return marked(Base::operator[](i)); }
    const Record& operator[](std::size_t i) const { return Base::operator[](i); }
    Record& at(std::size_t i) { return marked(Base::at(i)); }
    const Record& at(std::size_t i) const { return Base::at(i); }
    Record& front() { return marked(Base::front()); }
    const Record& front() const { return Base::front(); }
    Record& back() { return marked(Base::back()); }
    const Record& back() const { return Base::back(); }

    iterator insert(const_iterator at, const Record& record) { return iterator(Base::insert(at, record)); }
    iterator insert(const_iterator at, Record&& record) { return iterator(Base::insert(at, std::move(record))); }
    template <typename Input>
    iterator insert(const_iterator at, Input first, Input last)
    {
        return iterator(Base::insert(at, first, last));
    }
    template <typename... Args>
    iterator emplace(const_iterator at, Args&&... args)
    {
        return iterator(Base::emplace(at, std::forward<Args>(args)...));
    }
    iterator erase(const_iterator at) { return iterator(Base::erase(at)); }
    iterator erase(const_iterator first, const_iterator last) { return iterator(Base::erase(first, last)); }

private:
    static Record& marked(Record& record)
    {
        record.markChanged();
        return record;
    }
};
