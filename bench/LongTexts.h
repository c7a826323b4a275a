#pragma once

// Records and a project file with long texts, for the window-hold
// benchmarks and probes.

#include "DB_FB_Control.h"

#include <QTemporaryDir>

#include <string>

namespace LongTexts {

// A block of type 300 at (40, 40) with a comment of `commentBytes` and ten
// parameters of `parameterBytes` each.
DB_FB_Control block(const std::string& id, int commentBytes = 4 << 20, int parameterBytes = 200 * 1024);

// A project file (about 10 MB) whose program page holds the long block
// above and whose visualization page holds a widget with four texts of 1 MB.
struct Project {
    Project();
    QTemporaryDir dir;
    std::string path;
};

} // namespace LongTexts
