#pragma once

// Fixed texts that both ends of the link must agree on, held scrambled and
// decoded at each use. The studio sends them and the controller (or the
// controller simulator) recognises them, so each lives here exactly once.

#include <string>

// The controller-side name of the project file, asked for with a file
// request (25).
std::string controllerProjectFileName();

// The controller-side name of the persistent-values file: the same name in a
// file request (25) and in a store request (1025).
std::string controllerPersistentValuesFileName();

// The UDP datagram that searches the local network for controllers; every
// controller answers it with its information record text.
std::string controllerSearchText();

// The controller password a new project's connection logs in with unless
// the program settings name another; the controller simulator starts with it,
// so a new project reaches the simulator without changes.
std::string builtInControllerPassword();

// The port the search datagram goes to and the controllers answer from.
constexpr unsigned short ControllerSearchPort = 10011;
