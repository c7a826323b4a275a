#pragma once

// Which widgets of a page a block data answer from the controller is for.
// An answer (Widget_Data) is the text "key;data"; only the widgets whose
// block data key (Widget_Base::blockDataKey()) is the answer's key take it.
// A page of hundreds of block widgets, with dozens of pages open, would
// otherwise ask every widget of every page to compare its key for each
// answer any of them asked for.
//
// The index is built lazily and is stale after invalidate(): widgets came
// or went, or one of them changed its key (blockDataKeyChanged()).

#include <QList>

#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

class Network_Message;
class Widget_Base;

class WidgetBlockDataIndex
{
public:
    // The key an answer names: its bytes up to the first ";" within its data,
    // read where they lie; empty when the data holds no ";".
    static std::string_view answerKey(const Network_Message& header, const unsigned char* payload);

    void invalidate() { m_valid = false; }
    bool isValid() const { return m_valid; }
    // Builds the index over the widgets when it is stale.
    void refresh(const QList<Widget_Base*>& widgets);
    // The widgets of the answer's key, in list order; null when none. Valid
    // until the next refresh().
    const std::vector<Widget_Base*>* concerned(const Network_Message& header, const unsigned char* payload) const;

private:
    // Filled completely before the map is made: the map's keys are views into these strings.
    std::vector<std::pair<std::string, Widget_Base*>> m_keyed; //!< key -> widget, list order
    std::unordered_map<std::string_view, std::vector<Widget_Base*>> m_byKey; //!< key -> widgets of it
    bool m_valid = false;                                                   //!< built and not invalidated since
};
