#pragma once

// How a variable's 255 value bytes are read as a number and a number is
// written into them, per data-type code. Multi-byte numbers are big-endian
// (byte 0 most significant), as on the bus.

#include <cstdint>
#include <string>

constexpr int ValueByteCount = 255;

// The bus's 2-byte float: sign bit 15, exponent bits 14..11, two's-complement
// mantissa in the low 11 bits, value = 0.01 * M * 2^E.
std::uint16_t encodeFloat16(double x);
// Keeps one decimal, as the controller shows it.
double decodeFloat16(unsigned char high, unsigned char low);

// Real to integer, truncated toward zero; NaN gives 0, values beyond the
// range give its nearest end (a plain cast would be undefined there).
std::int16_t saturatingInt16(double x);
std::int32_t saturatingInt32(double x);
std::int64_t saturatingInt64(double x);

// The value of `bytes` (ValueByteCount of them) read with a data-type code;
// constants (code 0) have no bytes and read as 0 here.
double decodeValue(const unsigned char* bytes, int dataType, bool isSigned);
// Writes x into `bytes` (ValueByteCount of them, zeroed by the caller). Text
// variables, constants and unknown codes write nothing.
void encodeValue(unsigned char* bytes, int dataType, bool isSigned, double x);

// The program page marks the constants it creates to link block ports with
// this text in their comment; such a constant reads 0 and keeps its comment.
std::string internalConnectionMarker();
bool isInternalConnection(const std::string& comment);
// A constant's value is its comment as a number text, optionally after "#".
double constantValue(const std::string& comment);
// Sets the comment to "#" and x in "%f", unless it holds the marker.
void setConstantValue(std::string& comment, double x);
