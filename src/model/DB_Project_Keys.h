#pragma once

// Every key of the project header, the connection list, the login text of one
// connection and the controller information, in one place. A key is looked up
// by a plain byte search, so every key is "@Name" with "@" only at its start:
// no key's pattern can then occur inside another key ("@Id" never matches the
// tail of "@PageId").
//
// Each key is held scrambled and decoded at each use; allKeys() lists the
// plain texts for the key check of the tests.

#include "LiteralCode.h"

#include <string>
#include <vector>

#define STUDIO_PROJECT_RECORD_KEYS(KEY)                                                    \
    /* project header */                                                                   \
    KEY(Marker, "@Marker")                                                                 \
    KEY(ProgramVersion, "@Version")                                                        \
    KEY(SaveTime, "@SaveTime")                                                             \
    KEY(ProjectName, "@ProjectName")                                                       \
    KEY(CurrentPage, "@CurrentPage")                                                       \
    KEY(PageOrder, "@PageOrder")                                                           \
    /* connection list */                                                                  \
    KEY(Current, "@Current")                                                               \
    KEY(User, "@User")                                                                     \
    KEY(Password, "@Password")                                                             \
    KEY(ConnectionType, "@ConnType")                                                       \
    KEY(Address, "@Address")                                                               \
    KEY(RelayHost, "@RelayHost")                                                           \
    KEY(RelayAccount, "@RelayAccount")                                                     \
    KEY(RelayPassword, "@RelayPassword")                                                   \
    /* login text of one connection: keys of its own */                                    \
    KEY(LoginType, "@LoginType")                                                           \
    KEY(LoginRelayHost, "@LoginRelayHost")                                                 \
    KEY(LoginRelayPassword, "@LoginRelayPassword")                                         \
    KEY(LoginRelayAccount, "@LoginRelayAccount")                                           \
    KEY(LoginAddress, "@LoginAddress")                                                     \
    KEY(LoginUser, "@LoginUser")                                                           \
    KEY(LoginPassword, "@LoginPassword")                                                   \
    /* controller information (project name and address share the keys above) */           \
    KEY(SerialNumber, "@Serial")                                                           \
    KEY(FurtherText, "@Extra")                                                             \
    KEY(OperatingSystem, "@OS")                                                            \
    KEY(RuntimeVersion, "@RtVersion")                                                      \
    KEY(ImageVersion, "@ImageVersion")                                                     \
    KEY(RuntimeKind, "@RtKind")

namespace ProjectKeys {

STUDIO_DEFINE_RECORD_KEYS(STUDIO_PROJECT_RECORD_KEYS)

} // namespace ProjectKeys
