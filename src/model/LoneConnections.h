#pragma once

// Internal connections (a name shared by unbound ports) that link nothing:
// no output and input carry the name together, so the ports that still carry
// it point at a port that is gone. Such ports are unbound, when a project is
// opened and after an edit that replaced a wire.

#include <set>
#include <string>
#include <vector>

class DB_Address_Sub_Group;
class DB_FB_Control;
class DB_FB_Page_List;

class LoneConnections
{
public:
    // The internal connection name of an unbound port; empty for any other port.
    static std::string wireName(const DB_Address_Sub_Group& variable);
    // The internal connection names the block's ports carry, in port order.
    static std::vector<std::string> wireNames(const DB_FB_Control& control);
    // Every name among the controls' ports that no output and input carry
    // together; a name that the stored text of a block kept as read
    // (DB_FB_Control::keepsStoredText) holds is never lone.
    static std::set<std::string> find(const std::vector<const DB_FB_Control*>& controls);
    // Unbinds every port of the pages whose name no output and input carry
    // together (a project as opened); the number of ports unbound.
    static int repair(DB_FB_Page_List& pages);
    // Unbinds every port carrying one of the names; the number of ports unbound.
    static int unbind(const std::vector<DB_FB_Control*>& controls, const std::set<std::string>& names);
};
