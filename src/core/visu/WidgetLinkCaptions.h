#pragma once

// The captions widget classes give their links. A class names its link
// slots when a widget of it is made, whatever its record holds, and a record
// stores no captions; so one widget made and dropped again per class tells
// them for every record of that type. A search or check reads the records of
// a visualization page not built yet as the page's widgets will show them,
// without building the page and without copying a record: the captions are
// read beside the held record. Kept for one search: the captions follow the
// interface's language.

#include <map>
#include <string>
#include <vector>

class DB_Widget;
class Widget_Page;

class WidgetLinkCaptions
{
public:
    // The caption link `index` of `held` has once `page` holds it built: the
    // caption of the slot its class registers for the link, else the
    // record's own (a link beyond the class's slots, or a type without a
    // class, which the page builds as a stand-in that keeps its record). The
    // sample widget is made on `page`.
    const std::string& caption(Widget_Page* page, const DB_Widget& held, int index);

private:
    const std::vector<std::string>& captionsOf(Widget_Page* page, int typeId);

    std::map<int, std::vector<std::string>> m_byType; //!< type id -> caption of each slot
};
