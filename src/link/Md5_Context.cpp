/*
 * Computes MD5 digests through libcrypto's EVP interface. A digest runs Md5_Init, then Md5_Update
 * as often as there is data, then Md5_Final, and Md5_To_Hex turns the result into text. The first
 * Md5_Init allocates the libcrypto context; later ones reuse it until the destructor frees it.
 */
#include "Md5_Context.h"

#include "StudioAssert.h"

#include <openssl/evp.h>

#include <cstring>
#include <utility>

Md5_Context::~Md5_Context()
{
    EVP_MD_CTX_free(digest);
}

Md5_Context::Md5_Context(Md5_Context&& other) noexcept
    : digest(std::exchange(other.digest, nullptr))
{
}

Md5_Context& Md5_Context::operator=(Md5_Context&& other) noexcept
{
    // Swapping leaves the old context with the other object, whose destructor frees it.
    if (this != &other)
        std::swap(digest, other.digest);
    return *this;
}

void Md5_Init(Md5_Context* context)
{
    STUDIO_ASSERT(context != nullptr, return);
    if (!context->digest)
        context->digest = EVP_MD_CTX_new();
    STUDIO_ASSERT(context->digest != nullptr, return);
    const int ok = EVP_DigestInit_ex(context->digest, EVP_md5(), nullptr);
    STUDIO_ASSERT(ok == 1, return);
}

void Md5_Update(Md5_Context* context, const unsigned char* bytes, std::size_t length)
{
    if (length == 0)
        return;
    STUDIO_ASSERT(context != nullptr && context->digest != nullptr && bytes != nullptr, return);
    const int ok = EVP_DigestUpdate(context->digest, bytes, length);
    STUDIO_ASSERT(ok == 1, return);
}

void Md5_Final(Md5_Context* context, unsigned char digest[16])
{
    // Clearing first gives the caller defined bytes even when a check below fails.
    std::memset(digest, 0, 16);
    STUDIO_ASSERT(context != nullptr && context->digest != nullptr, return);
    unsigned int written = 0;
    const int ok = EVP_DigestFinal_ex(context->digest, digest, &written);
    STUDIO_ASSERT(ok == 1 && written == 16, return);
}

void Md5_To_Hex(const unsigned char digest[16], char hex[33])
{
    static const char digits[] = "0123456789abcdef";
    for (int i = 0; i < 16; ++i) {
        // High nibble first: 0xA7 gives 'a', then '7'.
        hex[2 * i] = digits[digest[i] >> 4];
        hex[2 * i + 1] = digits[digest[i] & 0x0F];
    }
    hex[32] = '\0';
}
