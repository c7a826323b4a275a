#pragma once

// The test widget with a third link slot, for the designer's link panel
// (two slots of the test widget and one more, "Alarm"), and the addresses
// of its slots in order.

#include "DB_Address.h"
#include "DB_Widget.h"
#include "TestWidget.h"

#include <QString>

#include <vector>

class LinkPanelWidget : public TestWidget
{
public:
    LinkPanelWidget(Widget_Page* page, const DB_Widget& stored) : TestWidget(page, stored)
    {
        addLinkSlot(2, QStringLiteral("Alarm"));
    }

    static std::vector<DB_Address> links(const Widget_Base* widget)
    {
        std::vector<DB_Address> addresses;
        for (const DB_Widget::LINK& link : widget->record.links())
            addresses.push_back(link.address);
        return addresses;
    }
};
