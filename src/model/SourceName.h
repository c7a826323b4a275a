#pragma once

// The names under which the controller's runtime components report, in
// trace lines and in the diagnostics views.

#include <string>

// Display name of the runtime component with that number: the components
// 1, 2, 4, 5, 6, 13, 16, 19, 25, 27 and 30 have names of their own, every
// other number gives one common name.
std::string sourceName(unsigned number);
