#include "LoneConnections.h"

#include "DB_Address_Sub_Group.h"
#include "DB_FB_Control.h"
#include "DB_FB_Page.h"
#include "DB_FB_Page_List.h"
#include "ValueEncoding.h"

#include <map>
#include <utility>

namespace {

std::string nameOf(const DB_FB_Control::PORT& port)
{
    return LoneConnections::wireName(port.variable);
}

} // namespace

std::string LoneConnections::wireName(const DB_Address_Sub_Group& variable)
{
    if (variable.address().isSet() || !isInternalConnection(variable.comment()))
        return std::string();
    return variable.comment();
}

std::vector<std::string> LoneConnections::wireNames(const DB_FB_Control& control)
{
    std::vector<std::string> names;
    for (const auto* ports : {&control.inputs, &control.outputs}) {
        for (const DB_FB_Control::PORT& port : *ports) {
            std::string name = nameOf(port);
            if (!name.empty())
                names.push_back(std::move(name));
        }
    }
    return names;
}

std::set<std::string> LoneConnections::find(const std::vector<const DB_FB_Control*>& controls)
{
    std::map<std::string, std::pair<bool, bool>> sides; //!< name -> (an output carries it, an input does)
    for (const DB_FB_Control* control : controls) {
        for (const DB_FB_Control::PORT& port : control->outputs) {
            const std::string name = nameOf(port);
            if (!name.empty())
                sides[name].first = true;
        }
        for (const DB_FB_Control::PORT& port : control->inputs) {
            const std::string name = nameOf(port);
            if (!name.empty())
                sides[name].second = true;
        }
    }
    std::set<std::string> lone;
    for (const auto& [name, carried] : sides) {
        if (!carried.first || !carried.second)
            lone.insert(name);
    }
    // The ports of a block this program has no class for are not known: a
    // name its stored text holds anywhere may be one of them, so a port of
    // another block that carries it stays linked.
    for (const DB_FB_Control* control : controls) {
        if (!control->keepsStoredText())
            continue;
        for (auto name = lone.begin(); name != lone.end();) {
            if (control->recordText().find(*name) != std::string::npos)
                name = lone.erase(name);
            else
                ++name;
        }
    }
    return lone;
}

int LoneConnections::unbind(const std::vector<DB_FB_Control*>& controls, const std::set<std::string>& names)
{
    int unbound = 0;
    if (names.empty())
        return unbound;
    for (DB_FB_Control* control : controls) {
        for (auto* ports : {&control->inputs, &control->outputs}) {
            for (DB_FB_Control::PORT& port : *ports) {
                if (names.count(nameOf(port))) {
                    port.variable = DB_Address_Sub_Group();
                    ++unbound;
                }
            }
        }
    }
    return unbound;
}

int LoneConnections::repair(DB_FB_Page_List& pages)
{
    // Looked for through the const lists: an open that finds nothing to
    // unbind hands no block out for writing, so the saves after it keep
    // taking the blocks' prints from the open.
    std::vector<const DB_FB_Control*> all;
    for (const DB_FB_Page& page : pages.pages.records()) {
        for (const DB_FB_Control& control : page.controls.records())
            all.push_back(&control);
    }
    const std::set<std::string> lone = find(all);
    if (lone.empty())
        return 0;
    std::vector<DB_FB_Control*> controls;
    for (DB_FB_Page& page : pages.pages) {
        for (DB_FB_Control& control : page.controls)
            controls.push_back(&control);
    }
    return unbind(controls, lone);
}
