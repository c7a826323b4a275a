/*
 * Maps group addresses to the widgets whose links lead to them, so that a telegram needs one hash
 * lookup. refresh has to run before concerned, which answers from the map as it stands and does
 * not check whether it is stale. The map holds plain pointers to the widgets.
 */
#include "WidgetTelegramIndex.h"

#include "DB_Address.h"
#include "DB_Address_Database.h"
#include "DB_Address_Sub_Group.h"
#include "Widget_Base.h"

std::uint64_t WidgetTelegramIndex::key(int main, int middle, int sub)
{
    // The parts stay apart as long as middle and sub are below 2^20. Going through uint32 keeps a
    // negative part from spreading its sign into the upper bits.
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(main)) << 40)
           ^ (static_cast<std::uint64_t>(static_cast<std::uint32_t>(middle)) << 20)
           ^ static_cast<std::uint64_t>(static_cast<std::uint32_t>(sub));
}

void WidgetTelegramIndex::refresh(const QList<Widget_Base*>& widgets, const DB_Address_Database& tree)
{
    // The tree's address is compared as well, since another tree could have the same change count.
    if (m_valid && m_tree == &tree && m_treeChangeCount == tree.changeCount())
        return;
    m_byAddress.clear();
    auto enter = [this](const DB_Address& address, Widget_Base* widget) {
        std::vector<Widget_Base*>& list = m_byAddress[key(address.main, address.middle, address.sub)];
        // Widgets come in list order, so a widget already entered is the last one.
        if (list.empty() || list.back() != widget)
            list.push_back(widget);
    };
    for (Widget_Base* widget : widgets) {
        for (const DB_Widget::LINK& link : widget->record.links()) {
            const DB_Address& address = link.address;
            if (!address.isSet())
                continue;
            // A link whose address has no variable in the tree leaves no entry.
            const DB_Address_Sub_Group* variable = tree.findSubGroup(address.main, address.middle, address.sub);
            if (!variable)
                continue;
            // Several links of one widget can lead to the same address; enter drops the repeats.
            enter(variable->address(), widget);
            for (const DB_Address& connected : variable->connectedAddresses())
                enter(connected, widget);
        }
    }
    m_tree = &tree;
    m_treeChangeCount = tree.changeCount();
    m_valid = true;
}

const std::vector<Widget_Base*>* WidgetTelegramIndex::concerned(const DB_Address& address) const
{
    const auto found = m_byAddress.find(key(address.main, address.middle, address.sub));
    return found == m_byAddress.end() ? nullptr : &found->second;
}
