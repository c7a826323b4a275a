#include "LinkCipher.h"

#include "Aes_Context.h"
#include "LinkCrypto.h"

LinkCipher::LinkCipher() = default;

LinkCipher::LinkCipher(const LinkKey& key)
    : m_ownKey(std::make_unique<Aes_Context>())
{
    Aes_Set_Key(m_ownKey.get(), key.data(), 256);
}

LinkCipher::~LinkCipher() = default;
LinkCipher::LinkCipher(LinkCipher&&) noexcept = default;
LinkCipher& LinkCipher::operator=(LinkCipher&&) noexcept = default;

void LinkCipher::encipher(unsigned char* buffer, int length) const
{
    if (!m_ownKey) {
        Crypto_Aes_Encrypt_Buffer(buffer, length);
        return;
    }
    if (buffer && length >= 16)
        Aes_Encrypt_Blocks(m_ownKey.get(), buffer, buffer, length / 16);
}

void LinkCipher::decipher(unsigned char* buffer, int length) const
{
    if (!m_ownKey) {
        Crypto_Aes_Decrypt_Buffer(buffer, length);
        return;
    }
    if (buffer && length >= 16)
        Aes_Decrypt_Blocks(m_ownKey.get(), buffer, buffer, length / 16);
}
