#pragma once

// A list of records (pages, blocks, widgets) whose fields are open to any
// writer. It reads as the vector it holds, except that every way it hands
// out a record for writing (an index, front(), back(), emplace_back(), a
// non-const iterator, which marks each record it reaches) marks that record
// changed (DB_Data_Base::markChanged) and counts an edit of the list: the
// save then serializes the record again, while records nobody reached for
// writing keep what the last save worked out, and a list nobody reached is
// not walked at all (ListSaveState). Reading through a const list marks
// nothing; adding, removing and moving records count as edits of the list
// (the save finds the records by their stored fingerprints).
//
// The plain vector is reached only by name: records() for reading, and
// unmarked() for a function that takes a std::vector&, which may move, add
// and remove records but must not write their fields (what it reaches is
// not marked).

#include "ListSaveState.h"

#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <utility>
#include <vector>

template <typename Record>
class RecordList
{
    using Base = std::vector<Record>;

public:
    using value_type = Record;
    using size_type = typename Base::size_type;
    using difference_type = typename Base::difference_type;
    using reference = Record&;
    using const_reference = const Record&;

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
    RecordList(const Base& records) : m_records(records) {}
    RecordList(Base&& records) noexcept : m_records(std::move(records)) {}
    RecordList(std::initializer_list<Record> records) : m_records(records) {}
    // A copy is a list no save has seen; a move takes along what the save
    // knows, as the records' own moves do.
    RecordList(const RecordList& other) : m_records(other.m_records) {}
    RecordList(RecordList&& other) noexcept = default;
    RecordList& operator=(const RecordList& other)
    {
        if (this != &other) {
            m_records = other.m_records;
            m_saved.noteEdit();
        }
        return *this;
    }
    RecordList& operator=(RecordList&& other) noexcept = default;
    RecordList& operator=(const Base& records)
    {
        m_records = records;
        m_saved.noteEdit();
        return *this;
    }
    RecordList& operator=(Base&& records) noexcept
    {
        m_records = std::move(records);
        m_saved.noteEdit();
        return *this;
    }
    RecordList& operator=(std::initializer_list<Record> records)
    {
        m_records = records;
        m_saved.noteEdit();
        return *this;
    }

    friend bool operator==(const RecordList& a, const RecordList& b) { return a.m_records == b.m_records; }
    friend bool operator!=(const RecordList& a, const RecordList& b) { return a.m_records != b.m_records; }

    // The records to read (also as a const vector where one is asked for).
    const Base& records() const { return m_records; }
    operator const Base&() const { return m_records; }
    // The records as a plain vector, not marked: for moving, adding and
    // removing them only (their fields must not be written through it).
    Base& unmarked()
    {
        m_saved.noteEdit();
        return m_records;
    }
    // What the save knows of the list as a whole.
    ListSaveState& saveState() const { return m_saved; }

    size_type size() const { return m_records.size(); }
    bool empty() const { return m_records.empty(); }
    size_type capacity() const { return m_records.capacity(); }
    void reserve(size_type n) { m_records.reserve(n); }
    void shrink_to_fit() { m_records.shrink_to_fit(); }
    void clear()
    {
        m_saved.noteEdit();
        m_records.clear();
    }
    void swap(RecordList& other) noexcept
    {
        m_records.swap(other.m_records);
        m_saved.noteEdit();
        other.m_saved.noteEdit();
    }

    iterator begin() { return iterator(edited().begin()); }
    iterator end() { return iterator(edited().end()); }
    const_iterator begin() const { return m_records.begin(); }
    const_iterator end() const { return m_records.end(); }
    const_iterator cbegin() const { return m_records.cbegin(); }
    const_iterator cend() const { return m_records.cend(); }
    reverse_iterator rbegin() { return reverse_iterator(end()); }
    reverse_iterator rend() { return reverse_iterator(begin()); }
    const_reverse_iterator rbegin() const { return m_records.rbegin(); }
    const_reverse_iterator rend() const { return m_records.rend(); }
    // Every record may be written through it.
    Record* data()
    {
        for (Record& record : edited())
            record.markChanged();
        return m_records.data();
    }
    const Record* data() const { return m_records.data(); }

    Record& operator[](size_type i) { return marked(edited()[i]); }
    const Record& operator[](size_type i) const { return m_records[i]; }
    Record& at(size_type i) { return marked(edited().at(i)); }
    const Record& at(size_type i) const { return m_records.at(i); }
    Record& front() { return marked(edited().front()); }
    const Record& front() const { return m_records.front(); }
    Record& back() { return marked(edited().back()); }
    const Record& back() const { return m_records.back(); }

    void push_back(const Record& record) { edited().push_back(record); }
    void push_back(Record&& record) { edited().push_back(std::move(record)); }
    // The new record, handed out for writing: marked.
    template <typename... Args>
    Record& emplace_back(Args&&... args)
    {
        return marked(edited().emplace_back(std::forward<Args>(args)...));
    }
    void pop_back() { edited().pop_back(); }
    void resize(size_type n) { edited().resize(n); }
    void resize(size_type n, const Record& record) { edited().resize(n, record); }

    iterator insert(const_iterator at, const Record& record) { return iterator(edited().insert(at, record)); }
    iterator insert(const_iterator at, Record&& record) { return iterator(edited().insert(at, std::move(record))); }
    template <typename Input>
    iterator insert(const_iterator at, Input first, Input last)
    {
        return iterator(edited().insert(at, first, last));
    }
    template <typename... Args>
    iterator emplace(const_iterator at, Args&&... args)
    {
        return iterator(edited().emplace(at, std::forward<Args>(args)...));
    }
    iterator erase(const_iterator at) { return iterator(edited().erase(at)); }
    iterator erase(const_iterator first, const_iterator last) { return iterator(edited().erase(first, last)); }

private:
    Base& edited()
    {
        m_saved.noteEdit();
        return m_records;
    }
    static Record& marked(Record& record)
    {
        record.markChanged();
        return record;
    }

    Base m_records;
    mutable ListSaveState m_saved; //!< what the save knows of the list; written by the save, which reads the list as const
};
