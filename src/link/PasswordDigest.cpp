/*
 * Reduces typed text to lower-case Latin-1 bytes before hashing, so "Abc" and "aBC" give the same
 * digest.
 */
#include "PasswordDigest.h"

#include "LinkCrypto.h"

#include <QByteArray>
#include <QString>

std::string passwordLatin1(const QString& typed)
{
    const QByteArray bytes = typed.toLower().toLatin1();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

std::string passwordDigest(const QString& typed)
{
    return Crypto_Md5_Hex(passwordLatin1(typed).c_str());
}
