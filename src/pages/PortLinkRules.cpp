/*
 * Decides links from port bindings alone, a set address taking precedence over the comment;
 * inputLinked does not test the output's block type, so outputQualifies has to come first.
 */
#include "PortLinkRules.h"

#include "FB_Type_Id.h"
#include "ValueEncoding.h"

namespace PortLinkRules {

bool beginsWithMarker(const std::string& comment)
{
    // Unscrambled once: every repaint asks for every bound port.
    static const std::string marker = internalConnectionMarker();
    return comment.size() >= marker.size() && comment.compare(0, marker.size(), marker) == 0;
}

bool outputQualifies(int blockTypeId, const DB_FB_Control::PORT& output)
{
    // A bound output of an excluded type is refused here even if its comment carries the marker.
    if (output.variable.address().isSet()) {
        namespace Id = FB_Type_Id;
        return blockTypeId != Id::Init_Variable && blockTypeId != Id::Clock && blockTypeId != Id::Scene_Basic;
    }
    return beginsWithMarker(output.variable.comment());
}

bool inputLinked(const DB_FB_Control::PORT& output, const DB_FB_Control::PORT& input)
{
    const DB_Address& address = input.variable.address();
    if (address.isSet())
        return address == output.variable.address();
    const std::string& name = input.variable.comment();
    // Without the marker test, two ports sharing an ordinary comment would count as linked.
    return beginsWithMarker(name) && name == output.variable.comment();
}

} // namespace PortLinkRules
