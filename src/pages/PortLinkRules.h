#pragma once

// Which output and input ports the program page draws as linked. Ports are
// linked through their bindings only: the same variable of the tree, or the
// same internal connection name on two unbound ports.

#include "DB_FB_Control.h"

#include <string>

namespace PortLinkRules {

// The internal-connection marker leads the comment (the marker always leads
// a name the page made; a comment holding it elsewhere is not drawn).
bool beginsWithMarker(const std::string& comment);
// An output of a block of that type takes part in links at all: bound to a
// tree variable, or carrying an internal connection name. Outputs of the
// initialisation, time switch and basic scene blocks bound to tree variables
// write them for their own purpose and draw no link.
bool outputQualifies(int blockTypeId, const DB_FB_Control::PORT& output);
// The input is linked to that (qualifying) output: the same set group
// address, or unbound and the same internal connection name byte for byte.
bool inputLinked(const DB_FB_Control::PORT& output, const DB_FB_Control::PORT& input);

} // namespace PortLinkRules
