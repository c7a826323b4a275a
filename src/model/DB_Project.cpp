#include "DB_Project.h"

#include "DB_Project_Keys.h"
#include "Program_Version.h"
#include "StringUtils.h"

#include <cmath>
#include <climits>
#include <ctime>

namespace {

int currentTime()
{
    return static_cast<int>(std::time(nullptr));
}

// Truncation toward zero as the stored real is meant, without the undefined
// conversion of a text that holds a number beyond the int range.
int secondsFromReal(double seconds)
{
    if (std::isnan(seconds))
        return 0;
    if (seconds >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (seconds <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(seconds);
}

} // namespace

DB_Project::DB_Project()
{
    parse();
}

DB_Project::DB_Project(const std::string& text)
    : DB_Data_Base(text)
{
    parse();
}

DB_Project::~DB_Project() = default;

std::string DB_Project::currentProgramVersion()
{
    return ::programVersion;
}

const std::string& DB_Project::serialize()
{
    DB_Data_Base::serialize();
    marker = std::string(1, '\x01');
    putString(ProjectKeys::Marker(), marker);
    programVersion = currentProgramVersion();
    putString(ProjectKeys::ProgramVersion(), programVersion);
    putDouble(ProjectKeys::SaveTime(), static_cast<double>(saveTime));
    putString(ProjectKeys::ProjectName(), projectName);
    putString(ProjectKeys::CurrentPage(), currentPage);
    // An empty id names no page; written it would be an empty entry, and one
    // at the front reads back as nothing, so a text would not come to rest.
    std::string order;
    for (const std::string& id : pageOrder) {
        if (id.empty())
            continue;
        order += id;
        order += '#';
    }
    putString(ProjectKeys::PageOrder(), order);
    return m_text;
}

void DB_Project::parse()
{
    saveTime = currentTime();
    marker = getString(ProjectKeys::Marker(), std::string());
    programVersion = getString(ProjectKeys::ProgramVersion(), currentProgramVersion());
    saveTime = secondsFromReal(getDouble(ProjectKeys::SaveTime(), static_cast<double>(saveTime)));
    projectName = getString(ProjectKeys::ProjectName(), std::string());
    currentPage = getString(ProjectKeys::CurrentPage(), std::string());
    const std::string order = getString(ProjectKeys::PageOrder(), std::string());
    pageOrder = splitString(order.c_str(), '#');
}

bool DB_Project::operator==(const DB_Project& other) const
{
    return marker == other.marker && currentPage == other.currentPage && projectName == other.projectName
        && saveTime == other.saveTime && programVersion == other.programVersion && pageOrder == other.pageOrder;
}
