#pragma once

// Ties a record of the variable tree to the tree that holds it, so the tree's
// address index learns about every change that could make it stale: a list
// growing or shrinking, a number or a connected address changing. The tree
// compares the shared revision with the one it indexed and rebuilds when they
// differ.
//
// A copy of a record is detached (editors keep copies; their edits must not
// cost the tree a rebuild). Moves keep the link, so a list that reallocates
// stays attached. Assigning over a linked record counts as a change.

#include <cstdint>
#include <memory>

class DB_Address_Tree_Link
{
public:
    using Revision = std::shared_ptr<std::uint64_t>;

    DB_Address_Tree_Link() = default;
    DB_Address_Tree_Link(const DB_Address_Tree_Link&) noexcept {}
    DB_Address_Tree_Link(DB_Address_Tree_Link&& other) noexcept : m_revision(other.m_revision) { touch(); }
    DB_Address_Tree_Link& operator=(const DB_Address_Tree_Link&) noexcept
    {
        touch();
        return *this;
    }
    DB_Address_Tree_Link& operator=(DB_Address_Tree_Link&& other) noexcept
    {
        other.touch();
        touch();
        return *this;
    }
    ~DB_Address_Tree_Link() = default;

    void attach(const Revision& revision) { m_revision = revision; }
    const Revision& revision() const { return m_revision; }
    void touch() const
    {
        if (m_revision)
            ++*m_revision;
    }

private:
    Revision m_revision; //!< shared with the owning tree; null when detached
};
