/*
 * Ranks the areas of a source tree and reports the includes that go against the ranking. The
 * constructor turns the two area lists into ranks. check() first walks the tree to find the area
 * of each source file and the area that owns each header name, then reads the includes of the
 * files it kept. The second pass needs the finished owner map, because a file may include a header
 * the walk reaches later.
 */
#include "IncludeOrderCheck.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace fs = std::filesystem;

namespace {

std::vector<std::string> split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator)) {
        // Two separators in a row give an empty part. Dropped here, it neither uses up a rank nor
        // becomes an area with an empty name.
        if (!part.empty())
            parts.push_back(part);
    }
    return parts;
}

bool isSource(const fs::path& path)
{
    const std::string ext = path.extension().string();
    return ext == ".h" || ext == ".cpp" || ext == ".ui";
}

// The headers a file names: #include "..." lines, and the custom widget
// headers of a form.
std::vector<std::string> includedHeaders(const fs::path& path)
{
    // Anchored at the start of the line, so an include behind // does not match, while blanks
    // around the # do no harm.
    static const std::regex includeLine(R"re(^\s*#\s*include\s*"([^"]+)")re");
    static const std::regex formHeader(R"re(<header[^>]*>([^<]+)</header>)re");
    const std::regex& pattern = path.extension() == ".ui" ? formHeader : includeLine;
    std::vector<std::string> headers;
    std::ifstream in(path);
    std::string line;
    std::smatch match;
    while (std::getline(in, line)) {
        // Only the file name is kept, as the owner map is keyed by it:
        // "setup/modules/Korra_Page.h" becomes "Korra_Page.h".
        if (std::regex_search(line, match, pattern))
            headers.push_back(fs::path(match[1].str()).filename().string());
    }
    return headers;
}

} // namespace

IncludeOrderCheck::IncludeOrderCheck(const std::string& order, const std::string& top)
{
    int rank = 0;
    for (const std::string& entry : split(order, ' ')) {
        for (const std::string& area : split(entry, '|'))
            m_rank[area] = rank;
        // Counted once per entry, not per area: "model link pages|blocks" gives model 0, link 1,
        // pages and blocks 2, and leaves 3 for the top areas.
        ++rank;
    }
    for (const std::string& area : split(top, ' ')) {
        m_rank[area] = rank;
        m_top[area] = true;
    }
}

std::string IncludeOrderCheck::areaOf(const std::string& folder) const
{
    std::string candidate = folder;
    while (!candidate.empty()) {
        if (m_rank.count(candidate))
            return candidate;
        // Cuts whole folder names from the end: "setup/modules/panels", "setup/modules", "setup".
        // So "linker" is never taken for "link".
        const std::size_t slash = candidate.rfind('/');
        candidate = slash == std::string::npos ? std::string() : candidate.substr(0, slash);
    }
    return {};
}

bool IncludeOrderCheck::mayInclude(const std::string& from, const std::string& to) const
{
    if (from == to)
        return true;
    // Must come before the comparison of ranks: the top areas share one rank, so that test alone
    // would let them include each other.
    if (m_top.count(to))
        return false;
    // at() throws for an area without a rank; check() passes only names that areaOf() found in the
    // map.
    return m_rank.at(to) <= m_rank.at(from);
}

std::vector<std::string> IncludeOrderCheck::check(const std::string& root) const
{
    std::vector<std::string> faults;
    std::map<std::string, std::string> owner; // header file name -> area
    std::vector<std::pair<fs::path, std::string>> sources;

    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file() || !isSource(entry.path()))
            continue;
        const std::string file = fs::relative(entry.path(), root).generic_string();
        const std::string folder = fs::path(file).parent_path().generic_string();
        const std::string area = areaOf(folder);
        if (area.empty()) {
            faults.push_back(file + ": the folder belongs to no area");
            continue;
        }
        sources.emplace_back(entry.path(), area);
        if (entry.path().extension() != ".h")
            continue;
        const std::string name = entry.path().filename().string();
        const auto known = owner.find(name);
        // The first header met keeps the name. A second one in the same area is no fault, since
        // the lookup below needs only the area.
        if (known == owner.end())
            owner[name] = area;
        else if (known->second != area)
            faults.push_back(file + ": " + name + " is also a header of " + known->second);
    }

    for (const auto& [path, area] : sources) {
        for (const std::string& header : includedHeaders(path)) {
            const auto known = owner.find(header);
            if (known != owner.end() && !mayInclude(area, known->second)) {
                faults.push_back(fs::relative(path, root).generic_string() + " (" + area + ") includes " + header
                                 + " of " + known->second);
            }
        }
    }
    // The directory walk comes in no specified order, so the faults are sorted.
    std::sort(faults.begin(), faults.end());
    return faults;
}
