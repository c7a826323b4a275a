#pragma once

// Checks the #include "..." lines of a source tree against the order of its
// areas. An area is a folder under the tree's root; a folder that is not
// listed belongs to the nearest listed folder above it. An area may include
// the headers of its own area, of the areas before it and of the areas of its
// own rank (written "pages|blocks"); the top areas may include the headers of
// every ranked area but never each other's, and nobody includes theirs.
// Includes of headers that are not in the tree (Qt, generated forms) are not
// looked at. Forms (.ui) are read for the headers of their custom widgets.

#include <map>
#include <string>
#include <vector>

class IncludeOrderCheck
{
public:
    // order: areas from the lowest up, separated by blanks; top: the top areas.
    IncludeOrderCheck(const std::string& order, const std::string& top);

    // One line per fault: an include of a header of a higher area, a header
    // name that two areas own, a folder that belongs to no area. Paths are
    // relative to root.
    std::vector<std::string> check(const std::string& root) const;

    // The area a folder (relative to the root, "/"-separated) belongs to, or
    // empty when none.
    std::string areaOf(const std::string& folder) const;
    bool mayInclude(const std::string& from, const std::string& to) const;

private:
    std::map<std::string, int> m_rank; //!< area -> rank from 0; top areas have the highest rank
    std::map<std::string, bool> m_top; //!< area -> is a top area
};
