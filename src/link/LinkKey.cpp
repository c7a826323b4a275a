/*
 * Holds the process-wide link key in a function-local static, filled from the built-in key on
 * first use, and converts keys to and from hex text.
 */
#include "LinkKey.h"

#include "LinkCrypto.h"
#include "LiteralCode.h"
#include "StringUtils.h"

namespace {

LinkKey& currentKey()
{
    static LinkKey key = builtInLinkKey();
    return key;
}

bool isHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

} // namespace

LinkKey builtInLinkKey()
{
    // Held scrambled so the key is not a plain byte run in the binary.
    const std::string hex =
        STUDIO_TEXT("6fcbf93f6c9cfa876bbd0682debc09723337a76a16c8a57913c70fd19a837eef");
    LinkKey key{};
    hexToBytes(key.data(), key.size(), hex);
    return key;
}

const LinkKey& linkKey()
{
    return currentKey();
}

void setLinkKey(const LinkKey& key)
{
    currentKey() = key;
    // The load call is passed no key, so the new one is stored first.
    Crypto_Aes_Load_Key();
}

std::string linkKeyToHex(const LinkKey& key)
{
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(key.size() * 2);
    for (const unsigned char byte : key) {
        // High half first: the byte 0xA5 becomes "a5".
        hex += digits[byte >> 4];
        hex += digits[byte & 0x0F];
    }
    return hex;
}

bool linkKeyFromHex(const std::string& hex, LinkKey* key)
{
    if (!key || hex.size() != 2 * LinkKey().size())
        return false;
    // Every digit is checked before anything is written, so a bad last digit still leaves the
    // caller's key whole.
    for (const char c : hex) {
        if (!isHexDigit(c))
            return false;
    }
    hexToBytes(key->data(), key->size(), hex);
    return true;
}
