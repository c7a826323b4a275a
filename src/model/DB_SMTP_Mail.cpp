/*
 * Writes the e-mail settings as keyed text and reads them back, each field under the same SetupKey
 * entry in serialize() and parse(), so a new field belongs in both and in operator==.
 */
#include "DB_SMTP_Mail.h"

#include "SetupKeys.h"

DB_SMTP_Mail::DB_SMTP_Mail() = default;

DB_SMTP_Mail::~DB_SMTP_Mail() = default;

const std::string& DB_SMTP_Mail::serialize()
{
    DB_Data_Base::serialize();
    putInt(setupKey(SetupKey::MailPort), port);
    putInt(setupKey(SetupKey::MailSecurity), security);
    putInt(setupKey(SetupKey::MailServerType), serverType);
    putString(setupKey(SetupKey::MailServer), smtpServer);
    putString(setupKey(SetupKey::MailSender), senderAddress);
    putString(setupKey(SetupKey::MailUser), userName);
    putString(setupKey(SetupKey::MailPassword), password);
    return m_text;
}

void DB_SMTP_Mail::parse()
{
    // The fallbacks repeat the member initialisers of the class, 25 for the port and 0 for the two
    // modes; change both together.
    port = getInt(setupKey(SetupKey::MailPort), 25);
    security = getInt(setupKey(SetupKey::MailSecurity), 0);
    serverType = getInt(setupKey(SetupKey::MailServerType), 0);
    smtpServer = getString(setupKey(SetupKey::MailServer), std::string());
    senderAddress = getString(setupKey(SetupKey::MailSender), std::string());
    userName = getString(setupKey(SetupKey::MailUser), std::string());
    password = getString(setupKey(SetupKey::MailPassword), std::string());
}

bool DB_SMTP_Mail::operator==(const DB_SMTP_Mail& other) const
{
    // Only the settings count; the text in m_text is not compared.
    return serverType == other.serverType && smtpServer == other.smtpServer
        && senderAddress == other.senderAddress && userName == other.userName
        && password == other.password && port == other.port && security == other.security;
}
