#pragma once

// AES block cipher (FIPS-197) over libcrypto: constant-time, using the
// processor's AES instructions where present, and bit for bit the cipher the
// peers expect. The link uses it with 256-bit keys in ECB mode.

struct evp_cipher_ctx_st;

// One key setup: both directions. Move-only, since it owns libcrypto contexts.
class Aes_Context
{
public:
    Aes_Context() = default;
    ~Aes_Context();
    Aes_Context(const Aes_Context&) = delete;
    Aes_Context& operator=(const Aes_Context&) = delete;
    Aes_Context(Aes_Context&& other) noexcept;
    Aes_Context& operator=(Aes_Context&& other) noexcept;

    bool hasKey() const { return encryptor != nullptr; }

    int rounds = 0;                          //!< 10, 12 or 14 once a key is set; 0 before
    evp_cipher_ctx_st* encryptor = nullptr;  //!< libcrypto's forward key schedule, ECB, no padding
    evp_cipher_ctx_st* decryptor = nullptr;  //!< libcrypto's inverse key schedule, ECB, no padding
};

// Key sizes 128, 192 and 256 bits set 10, 12 or 14 rounds and return 0; any
// other size returns 1 and leaves the context as it was.
int Aes_Set_Key(Aes_Context* context, const unsigned char* key, int keyBits);

// One 16-byte block; `input` and `output` may be the same buffer.
void Aes_Encrypt_Block(const Aes_Context* context, const unsigned char* input, unsigned char* output);
void Aes_Decrypt_Block(const Aes_Context* context, const unsigned char* input, unsigned char* output);

// `blockCount` consecutive 16-byte blocks, each on its own (ECB), in one call
// into libcrypto; `input` and `output` may be the same buffer.
void Aes_Encrypt_Blocks(const Aes_Context* context, const unsigned char* input, unsigned char* output,
                        int blockCount);
void Aes_Decrypt_Blocks(const Aes_Context* context, const unsigned char* input, unsigned char* output,
                        int blockCount);
