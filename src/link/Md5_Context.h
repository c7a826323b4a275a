#pragma once

// MD5 (RFC 1321) over libcrypto. Passwords of controllers and projects are
// kept and sent only as the lowercase hex text of their MD5 digest.

#include <cstddef>

struct evp_md_ctx_st;

// One running digest. Move-only, since it owns a libcrypto context.
class Md5_Context
{
public:
    Md5_Context() = default;
    ~Md5_Context();
    Md5_Context(const Md5_Context&) = delete;
    Md5_Context& operator=(const Md5_Context&) = delete;
    Md5_Context(Md5_Context&& other) noexcept;
    Md5_Context& operator=(Md5_Context&& other) noexcept;

    evp_md_ctx_st* digest = nullptr; //!< libcrypto's running MD5 state; null before Md5_Init
};

// Starts a new digest (byte count zero, standard chaining values).
void Md5_Init(Md5_Context* context);
// Adds `length` bytes; returns at once for length 0.
void Md5_Update(Md5_Context* context, const unsigned char* bytes, std::size_t length);
// Pads, writes the 16 digest bytes and leaves the context needing Md5_Init.
void Md5_Final(Md5_Context* context, unsigned char digest[16]);
// 16 digest bytes as 32 lowercase hex digits and a terminating NUL.
void Md5_To_Hex(const unsigned char digest[16], char hex[33]);
