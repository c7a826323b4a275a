#pragma once

// The link key: the one AES-256 key that the studio, the relay server and the
// controller runtime share for every frame in both directions. The program
// ships with a built-in key; the program settings may hold another one (with
// the built-in key as their default), and the controller simulator takes it
// as an option, so both ends of a link can be pointed at the same value.
//
// Never write a key to a log or a message.

#include <array>
#include <string>

using LinkKey = std::array<unsigned char, 32>;

// The key the program ships with, the default of the setting.
LinkKey builtInLinkKey();

// The key every frame is enciphered with from now on: the built-in key until
// setLinkKey replaces it.
const LinkKey& linkKey();

// Replaces the key of the process (settings, simulator, tests) and loads it
// into the link's cipher at once, so the next frame uses it.
void setLinkKey(const LinkKey& key);

// The key as 64 lowercase hex digits, the form of the setting and of the
// simulator's option.
std::string linkKeyToHex(const LinkKey& key);

// Reads exactly 64 hex digits (either case); anything else returns false and
// leaves `key` as it was.
bool linkKeyFromHex(const std::string& hex, LinkKey* key);
