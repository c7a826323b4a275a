#pragma once

// Records and a project file with long texts, for the window-hold
// benchmarks and probes.

#include "DB_FB_Control.h"

#include <QTemporaryDir>

#include <cstddef>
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

// A project file at `path` of two program pages: "Start" first, then the
// page LongPageId with a caption of `captionBytes` holding the block above,
// LongBlockId, with a comment of `commentBytes` and parameters of 16 bytes.
constexpr const char* LongPageId = "{long-page}";
constexpr const char* LongBlockId = "{long-block}";
void writeLongPage(const std::string& path, std::size_t captionBytes, std::size_t commentBytes);

} // namespace LongTexts
