/*
 * Chooses between an own key and the process-wide one, then passes whole blocks to the AES
 * functions.
 */
#include "LinkCipher.h"

#include "Aes_Context.h"
#include "LinkCrypto.h"

LinkCipher::LinkCipher() = default;

LinkCipher::LinkCipher(const LinkKey& key)
    : m_ownKey(std::make_unique<Aes_Context>())
{
    Aes_Set_Key(m_ownKey.get(), key.data(), 256);
}

// Defined here because unique_ptr needs the complete Aes_Context to delete it.
LinkCipher::~LinkCipher() = default;
LinkCipher::LinkCipher(LinkCipher&&) noexcept = default;
LinkCipher& LinkCipher::operator=(LinkCipher&&) noexcept = default;

const Aes_Context& LinkCipher::context() const
{
    // Chosen at each call, so a reloaded link key applies at once. A moved-from object also uses
    // the link key.
    return m_ownKey ? *m_ownKey : linkCipherContext();
}

void LinkCipher::encipher(unsigned char* buffer, int length) const
{
    encipher(buffer, buffer, length);
}

void LinkCipher::encipher(const unsigned char* input, unsigned char* output, int length) const
{
    // Of 40 bytes, two blocks are processed; the last 8 are not written to `output`.
    if (input && output && length >= 16)
        Aes_Encrypt_Blocks(&context(), input, output, length / 16);
}

void LinkCipher::decipher(unsigned char* buffer, int length) const
{
    decipher(buffer, buffer, length);
}

void LinkCipher::decipher(const unsigned char* input, unsigned char* output, int length) const
{
    if (input && output && length >= 16)
        Aes_Decrypt_Blocks(&context(), input, output, length / 16);
}
