#pragma once

// Placeholder until the diagnostics exist: they own the real component names.

#include <string>

// Display name of the runtime component with that number.
std::string sourceName(unsigned number);
