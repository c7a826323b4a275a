#include "DB_Control_Information.h"

#include "ProjectRecordKeys.h"

DB_Control_Information::DB_Control_Information() = default;

DB_Control_Information::DB_Control_Information(const std::string& text)
    : DB_Data_Base(text)
{
    parse();
}

DB_Control_Information::~DB_Control_Information() = default;

std::string DB_Control_Information::serialize()
{
    DB_Data_Base::serialize();
    putString(project_keys::SerialNumber(), serialNumber);
    putString(project_keys::ProjectName(), projectName);
    putString(project_keys::Address(), address);
    putString(project_keys::FurtherText(), furtherText);
    putString(project_keys::OperatingSystem(), operatingSystem);
    putString(project_keys::RuntimeVersion(), runtimeVersion);
    putString(project_keys::ImageVersion(), imageVersion);
    putInt(project_keys::RuntimeKind(), runtimeKind);
    return m_text;
}

void DB_Control_Information::parse()
{
    serialNumber = getString(project_keys::SerialNumber(), std::string());
    projectName = getString(project_keys::ProjectName(), std::string());
    address = getString(project_keys::Address(), std::string());
    furtherText = getString(project_keys::FurtherText(), std::string());
    operatingSystem = getString(project_keys::OperatingSystem(), std::string());
    runtimeVersion = getString(project_keys::RuntimeVersion(), std::string());
    imageVersion = getString(project_keys::ImageVersion(), std::string());
    runtimeKind = getInt(project_keys::RuntimeKind(), 0);
}

bool DB_Control_Information::operator==(const DB_Control_Information& other) const
{
    return projectName == other.projectName && runtimeVersion == other.runtimeVersion
        && imageVersion == other.imageVersion && serialNumber == other.serialNumber
        && operatingSystem == other.operatingSystem && address == other.address
        && furtherText == other.furtherText && runtimeKind == other.runtimeKind;
}
