#pragma once

#include "DB_Data_Base.h"

#include <string>

// How the controller sends e-mail, held once by the project and sent as
// command 210.
class DB_SMTP_Mail : public DB_Data_Base
{
public:
    DB_SMTP_Mail();
    ~DB_SMTP_Mail() override;
    // Moved, the record hands its text and fields over (an open taken
    // over from another project object).
    DB_SMTP_Mail(const DB_SMTP_Mail&) = default;
    DB_SMTP_Mail(DB_SMTP_Mail&&) noexcept = default;
    DB_SMTP_Mail& operator=(const DB_SMTP_Mail&) = default;
    DB_SMTP_Mail& operator=(DB_SMTP_Mail&&) noexcept = default;

    const std::string& serialize() override;
    void parse() override;

    bool operator==(const DB_SMTP_Mail& other) const;
    bool operator!=(const DB_SMTP_Mail& other) const { return !(*this == other); }

    int serverType = 0;         //!< 0 internal mail server, 1 user-defined
    std::string smtpServer;     //!< host of the user-defined server, UTF-8
    std::string senderAddress;  //!< UTF-8
    std::string userName;       //!< UTF-8
    std::string password;       //!< UTF-8 as typed (the controller logs in with it); never logged
    int port = 25;              //!< TCP port of the SMTP server
    int security = 0;           //!< 0 none, 1 SSL, 2 TLS
};
