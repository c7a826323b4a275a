#pragma once

// The captions widget classes give their links. A class names its link
// slots when a widget of it is made, whatever its record holds, and a record
// stores no captions; so one widget made and dropped again per class tells
// them for every record of that type. A search or check reads the records of
// a visualization page not built yet as the page's widgets will show them,
// without building the page. Kept for one search: the captions follow the
// interface's language.

#include "DB_Widget.h"

#include <map>
#include <string>
#include <vector>

class Widget_Page;

class WidgetLinkCaptions
{
public:
    // `held` as `page` would hold it once built: a type without a class
    // becomes the static text it is built as, and each link the class has a
    // slot for gets the slot's caption. The sample widget is made on `page`.
    DB_Widget asBuilt(Widget_Page* page, const DB_Widget& held);

private:
    const std::vector<std::string>& captionsOf(Widget_Page* page, int typeId);

    std::map<int, std::vector<std::string>> m_byType; //!< type id -> caption of each slot
};
