/*
 * Keeps the link key's AES context for the whole process and computes MD5 digests. The buffer
 * functions fetch the context through linkCipherContext, which loads the key on first use. After
 * that, a changed link key takes effect only when Crypto_Aes_Load_Key runs again.
 */
#include "LinkCrypto.h"

#include "Aes_Context.h"
#include "LinkKey.h"
#include "Md5_Context.h"

#include <cstring>

namespace {

// Everything runs on the GUI thread (the simulator and the tests likewise on
// one thread), so the context is not guarded.
struct LinkCipherState {
    Aes_Context context;
    LinkKey keyBuffer{};
    bool loaded = false;
};

LinkCipherState& linkCipherState()
{
    static LinkCipherState state;
    return state;
}

} // namespace

const Aes_Context& linkCipherContext()
{
    LinkCipherState& state = linkCipherState();
    if (!state.loaded)
        Crypto_Aes_Load_Key();
    return state.context;
}

void Crypto_Aes_Load_Key()
{
    LinkCipherState& state = linkCipherState();
    state.keyBuffer = linkKey();
    // The contents are replaced inside the same object, so references from linkCipherContext stay
    // valid.
    Aes_Set_Key(&state.context, state.keyBuffer.data(), 256);
    state.loaded = true;
}

void Crypto_Aes_Encrypt_Buffer(unsigned char* buffer, int length)
{
    if (!buffer || length < 16)
        return;
    Aes_Encrypt_Blocks(&linkCipherContext(), buffer, buffer, length / 16);
}

void Crypto_Aes_Decrypt_Buffer(unsigned char* buffer, int length)
{
    if (!buffer || length < 16)
        return;
    Aes_Decrypt_Blocks(&linkCipherContext(), buffer, buffer, length / 16);
}

std::string Crypto_Md5_Hex(const char* text)
{
    Md5_Context context;
    Md5_Init(&context);
    // Null text gives the same digest as an empty string.
    if (text)
        Md5_Update(&context, reinterpret_cast<const unsigned char*>(text), std::strlen(text));
    unsigned char digest[16];
    Md5_Final(&context, digest);
    // Room for 32 digits and a terminating NUL; only the digits are returned.
    char hex[33];
    Md5_To_Hex(digest, hex);
    return std::string(hex, 32);
}
