/*
 * Converts a controller's description of itself between public members and keyed record text.
 * Construction from a text parses it at once; later edits to the members reach the text only when
 * serialize builds it again. Equality looks at the members, so two records can match while their
 * texts differ.
 */
#include "DB_Control_Information.h"

#include "DB_Project_Keys.h"

DB_Control_Information::DB_Control_Information() = default;

DB_Control_Information::DB_Control_Information(const std::string& text)
    : DB_Data_Base(text)
{
    parse();
}

DB_Control_Information::~DB_Control_Information() = default;

const std::string& DB_Control_Information::serialize()
{
    // Empties the text first: the put calls only append, and fields left from before would be
    // found ahead of the new ones.
    DB_Data_Base::serialize();
    putString(ProjectKeys::SerialNumber(), serialNumber);
    putString(ProjectKeys::ProjectName(), projectName);
    putString(ProjectKeys::Address(), address);
    putString(ProjectKeys::FurtherText(), furtherText);
    putString(ProjectKeys::OperatingSystem(), operatingSystem);
    putString(ProjectKeys::RuntimeVersion(), runtimeVersion);
    putString(ProjectKeys::ImageVersion(), imageVersion);
    putInt(ProjectKeys::RuntimeKind(), runtimeKind);
    return m_text;
}

void DB_Control_Information::parse()
{
    // Fields are read in the order serialize writes them, so each search starts just behind the
    // previous value. A missing field overwrites its member with the default, so nothing of an
    // earlier text remains.
    serialNumber = getString(ProjectKeys::SerialNumber(), std::string());
    projectName = getString(ProjectKeys::ProjectName(), std::string());
    address = getString(ProjectKeys::Address(), std::string());
    furtherText = getString(ProjectKeys::FurtherText(), std::string());
    operatingSystem = getString(ProjectKeys::OperatingSystem(), std::string());
    runtimeVersion = getString(ProjectKeys::RuntimeVersion(), std::string());
    imageVersion = getString(ProjectKeys::ImageVersion(), std::string());
    runtimeKind = getInt(ProjectKeys::RuntimeKind(), 0);
}

bool DB_Control_Information::operator==(const DB_Control_Information& other) const
{
    return projectName == other.projectName && runtimeVersion == other.runtimeVersion
        && imageVersion == other.imageVersion && serialNumber == other.serialNumber
        && operatingSystem == other.operatingSystem && address == other.address
        && furtherText == other.furtherText && runtimeKind == other.runtimeKind;
}
