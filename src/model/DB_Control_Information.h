#pragma once

#include "DB_Data_Base.h"

#include <string>

// What a controller reports about itself: in a discovery reply and in its
// information message. Never stored.
class DB_Control_Information : public DB_Data_Base
{
public:
    DB_Control_Information();
    explicit DB_Control_Information(const std::string& text);
    ~DB_Control_Information() override;

    const std::string& serialize() override;
    void parse() override;

    bool operator==(const DB_Control_Information& other) const;
    bool operator!=(const DB_Control_Information& other) const { return !(*this == other); }

    std::string projectName;     //!< name of the project the controller runs
    std::string runtimeVersion;  //!< controller runtime version ("Version RT")
    std::string imageVersion;    //!< system image version ("Version Image")
    std::string serialNumber;    //!< ("Seriennummer")
    std::string operatingSystem; //!< ("OS")
    std::string address;         //!< the controller's IP address ("IP Adresse")
    std::string furtherText;     //!< reported, not shown
    int runtimeKind = 0;         //!< kind of controller runtime, shown by name
};
