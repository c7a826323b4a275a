#pragma once

// Passwords typed by the user are compared without regard to letter case:
// the text is turned to lower case, then to Latin-1, and only those bytes are
// hashed or sent. Never write a password or its digest to a log.

#include <string>

class QString;

// The typed password, lower-cased, as Latin-1 bytes (what a password change
// sends to the controller).
std::string passwordLatin1(const QString& typed);

// The stored form of a typed password: the MD5 hex digest of passwordLatin1.
std::string passwordDigest(const QString& typed);
