/*
 * Sends the project's stored program or visualization pages to the sessions without a request.
 * Both public functions feed the same template, which sends a begin frame, then each page followed
 * by its elements, then an end frame. They differ in the page list, the four commands and the
 * function that picks a page's elements.
 */
#include "Simulator_Page_Push.h"

#include "Controller_Simulator.h"
#include "DB_Project_File.h"
#include "Network_Command.h"

#include <QByteArray>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The extra byte takes in the terminating zero of c_str(), so empty text becomes a payload of one
// zero byte.
QByteArray textPayload(const std::string& text)
{
    return QByteArray(text.c_str(), static_cast<int>(text.size()) + 1);
}

// The frames of one page list, in order, then sent to every session.
template <class PageList, class ElementsOf>
int pushPages(Controller_Simulator& simulator, PageList pages, int begin, int page, int element, int end,
              ElementsOf elementsOf)
{
    int reached = simulator.sendFrameToAll(begin, textPayload(std::string()));
    for (auto& stored : pages.pages) {
        simulator.sendFrameToAll(page, textPayload(stored.serialize()));
        // Elements follow their page directly, since that order is what ties them to it here.
        for (auto& item : elementsOf(stored))
            simulator.sendFrameToAll(element, textPayload(item.serialize()));
    }
    // Returns the smaller of the counts for the begin and end frames: 3 at the start and 2 at the
    // end give 2. Counts for the frames between are not considered.
    reached = std::min(reached, simulator.sendFrameToAll(end, textPayload(std::string())));
    return reached;
}

} // namespace

int pushProgramPages(Controller_Simulator& simulator)
{
    using Command = Network_Command;
    // The explicit reference return type keeps the lambda from copying the page's list.
    return pushPages(simulator, simulator.project().fbPages(), Command::Program_Pages_Begin, Command::Program_Page,
                     Command::Block, Command::Program_Pages_End,
                     [](DB_FB_Page& page) -> RecordList<DB_FB_Control>& { return page.controls; });
}

int pushVisuPages(Controller_Simulator& simulator)
{
    using Command = Network_Command;
    return pushPages(simulator, simulator.project().widgetPages(), Command::Visu_Pages_Begin, Command::Visu_Page,
                     Command::Widget, Command::Visu_Pages_End,
                     [](DB_Widget_Page& page) -> RecordList<DB_Widget>& { return page.widgets; });
}
