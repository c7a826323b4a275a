#pragma once

// Which widgets of a page a value telegram can concern, by group address:
// for every link slot whose variable exists, the variable's own address and
// its connected addresses lead to the widget. A telegram to any other
// address concerns no widget of the page, so the page hands it to none
// instead of asking every widget to look up each of its links.
//
// The index is built lazily and is stale after invalidate() (widgets or
// links changed), or when the variable tree is another one or its change
// count moved.

#include <QList>

#include <cstdint>
#include <unordered_map>
#include <vector>

class DB_Address;
class DB_Address_Database;
class Widget_Base;

class WidgetTelegramIndex
{
public:
    void invalidate() { m_valid = false; }
    bool isValid() const { return m_valid; }
    // Builds the index over the widgets when it is stale.
    void refresh(const QList<Widget_Base*>& widgets, const DB_Address_Database& tree);
    // The widgets the address concerns, in list order, each once; null when none.
    const std::vector<Widget_Base*>* concerned(const DB_Address& address) const;

private:
    static std::uint64_t key(int main, int middle, int sub);

    std::unordered_map<std::uint64_t, std::vector<Widget_Base*>> m_byAddress; //!< address key -> widgets
    const DB_Address_Database* m_tree = nullptr; //!< the tree indexed, not owned
    std::uint64_t m_treeChangeCount = 0;         //!< its change count when indexed
    bool m_valid = false;                        //!< built and not invalidated since
};
