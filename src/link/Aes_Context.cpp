/*
 * Wraps two libcrypto contexts per key, one for each direction, and runs whole 16-byte blocks
 * through them. Aes_Set_Key must succeed before the block functions are used, since they need the
 * contexts it creates. The single-block functions go through the multi-block ones, and both
 * directions end in runBlocks.
 */
#include "Aes_Context.h"

#include "StudioAssert.h"

#include <openssl/evp.h>

#include <utility>

Aes_Context::~Aes_Context()
{
    // libcrypto ignores null here, so an object without a key, or one moved from, needs no test.
    EVP_CIPHER_CTX_free(encryptor);
    EVP_CIPHER_CTX_free(decryptor);
}

Aes_Context::Aes_Context(Aes_Context&& other) noexcept
    : rounds(std::exchange(other.rounds, 0))
    , encryptor(std::exchange(other.encryptor, nullptr))
    , decryptor(std::exchange(other.decryptor, nullptr))
{
}

Aes_Context& Aes_Context::operator=(Aes_Context&& other) noexcept
{
    // Swapping hands the old contexts to `other`, whose destructor frees them.
    if (this != &other) {
        std::swap(rounds, other.rounds);
        std::swap(encryptor, other.encryptor);
        std::swap(decryptor, other.decryptor);
    }
    return *this;
}

namespace {

// `rounds` is written only for a supported size. It is kept for information; libcrypto takes the
// round count from the cipher itself.
const EVP_CIPHER* ecbCipherForKeyBits(int keyBits, int* rounds)
{
    switch (keyBits) {
    case 128:
        *rounds = 10;
        return EVP_aes_128_ecb();
    case 192:
        *rounds = 12;
        return EVP_aes_192_ecb();
    case 256:
        *rounds = 14;
        return EVP_aes_256_ecb();
    default:
        return nullptr;
    }
}

EVP_CIPHER_CTX* newCipherContext(const EVP_CIPHER* cipher, const unsigned char* key, int encrypt)
{
    // The caller owns the result. The IV stays null because ECB has none; `encrypt` is 1 for the
    // forward direction and 0 for the inverse.
    EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
    if (!context)
        return nullptr;
    // No padding: callers hand in whole blocks, and the frame pads with zeros
    // before it enciphers.
    if (EVP_CipherInit_ex(context, cipher, nullptr, key, nullptr, encrypt) != 1
        || EVP_CIPHER_CTX_set_padding(context, 0) != 1) {
        EVP_CIPHER_CTX_free(context);
        return nullptr;
    }
    return context;
}

void runBlocks(evp_cipher_ctx_st* cipher, const unsigned char* input, unsigned char* output, int blockCount)
{
    STUDIO_ASSERT(cipher != nullptr, return);
    if (blockCount <= 0)
        return;
    // EVP_Cipher goes straight to the block routine: whole blocks only, no
    // buffering of partial blocks, and far less call overhead per small frame
    // than EVP_CipherUpdate.
    const int length = blockCount * 16;
    // EVP_Cipher may report success as 1 or as the byte count, depending on the cipher's
    // implementation, so three blocks may give 1 or 48.
    const int done = EVP_Cipher(cipher, output, input, static_cast<unsigned>(length));
    STUDIO_ASSERT(done == length || done == 1, return);
}

} // namespace

int Aes_Set_Key(Aes_Context* context, const unsigned char* key, int keyBits)
{
    int rounds = 0;
    const EVP_CIPHER* cipher = ecbCipherForKeyBits(keyBits, &rounds);
    if (!context || !key || !cipher)
        return 1;
    // The new key is built apart from the caller's context, which therefore keeps its old key if
    // either direction fails. After the move `fresh` holds the old contexts and frees them on
    // return.
    Aes_Context fresh;
    fresh.encryptor = newCipherContext(cipher, key, 1);
    fresh.decryptor = newCipherContext(cipher, key, 0);
    STUDIO_ASSERT(fresh.encryptor && fresh.decryptor, return 1);
    fresh.rounds = rounds;
    *context = std::move(fresh);
    return 0;
}

void Aes_Encrypt_Block(const Aes_Context* context, const unsigned char* input, unsigned char* output)
{
    Aes_Encrypt_Blocks(context, input, output, 1);
}

void Aes_Decrypt_Block(const Aes_Context* context, const unsigned char* input, unsigned char* output)
{
    Aes_Decrypt_Blocks(context, input, output, 1);
}

void Aes_Encrypt_Blocks(const Aes_Context* context, const unsigned char* input, unsigned char* output,
                        int blockCount)
{
    STUDIO_ASSERT(context != nullptr, return);
    runBlocks(context->encryptor, input, output, blockCount);
}

void Aes_Decrypt_Blocks(const Aes_Context* context, const unsigned char* input, unsigned char* output,
                        int blockCount)
{
    STUDIO_ASSERT(context != nullptr, return);
    runBlocks(context->decryptor, input, output, blockCount);
}
