#include "DB_Project.h"

#include "ProjectRecordKeys.h"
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
    return "1.278";
}

std::string DB_Project::serialize()
{
    DB_Data_Base::serialize();
    marker = std::string(1, '\x01');
    putString(project_keys::Marker(), marker);
    programVersion = currentProgramVersion();
    putString(project_keys::ProgramVersion(), programVersion);
    putDouble(project_keys::SaveTime(), static_cast<double>(saveTime));
    putString(project_keys::ProjectName(), projectName);
    putString(project_keys::CurrentPage(), currentPage);
    std::string order;
    for (const std::string& id : pageOrder) {
        order += id;
        order += '#';
    }
    putString(project_keys::PageOrder(), order);
    return m_text;
}

void DB_Project::parse()
{
    saveTime = currentTime();
    marker = getString(project_keys::Marker(), std::string());
    programVersion = getString(project_keys::ProgramVersion(), currentProgramVersion());
    saveTime = secondsFromReal(getDouble(project_keys::SaveTime(), static_cast<double>(saveTime)));
    projectName = getString(project_keys::ProjectName(), std::string());
    currentPage = getString(project_keys::CurrentPage(), std::string());
    const std::string order = getString(project_keys::PageOrder(), std::string());
    pageOrder = splitString(order.c_str(), '#');
}

bool DB_Project::operator==(const DB_Project& other) const
{
    return marker == other.marker && currentPage == other.currentPage && projectName == other.projectName
        && saveTime == other.saveTime && programVersion == other.programVersion && pageOrder == other.pageOrder;
}
