#pragma once

// The link's cipher and digest as the rest of the program calls them: one
// process-wide AES-256 context for the link key, set up on first use, and the
// MD5 hex digest of passwords.

#include <string>

class Aes_Context;

// Copies the current link key into the key buffer (replacing an earlier one)
// and sets up the process-wide context with it (256 bits).
void Crypto_Aes_Load_Key();

// Enciphers / deciphers `length` bytes in place in ECB mode, 16-byte block
// after 16-byte block, loading the key first when it is not loaded yet.
// Frames are always whole blocks; a tail shorter than a block is left as it is.
void Crypto_Aes_Encrypt_Buffer(unsigned char* buffer, int length);
void Crypto_Aes_Decrypt_Buffer(unsigned char* buffer, int length);

// The process-wide context, the key loaded first when it is not loaded yet.
// It stays the same object when the key changes, but its libcrypto contexts
// do not: hold the reference, never what it points to.
const Aes_Context& linkCipherContext();

// MD5 of the bytes before the terminating NUL, as 32 lowercase hex digits.
std::string Crypto_Md5_Hex(const char* text);
