#pragma once

// The relay server that connections of type "relay" go through when their own
// relay host is empty. The built-in host is the default of a program setting;
// the settings set the override at start-up and whenever it is edited.

#include <string>

// The host built into the program.
std::string builtInRelayHostName();
// The host in use: the override when one is set, else the built-in host.
std::string relayHostName();
// Sets the override; an empty text goes back to the built-in host.
void setRelayHostName(const std::string& host);
