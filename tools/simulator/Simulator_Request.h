#pragma once

// One frame a session received, as a handler of the simulator sees it: the
// simulator and the controller that answer, the connection it came in on and
// the frame itself. Valid for the handler call only.

#include "LinkPayload.h"
#include "Network_Message.h"

#include <algorithm>
#include <string>

class Controller_Simulator;
class Simulator_Runtime;
class Simulator_Session;

class Simulator_Request
{
public:
    int command() const { return header.command; }
    // The payload as text (up to its zero byte); empty without a payload.
    std::string text() const { return linkPayloadText(header, payload); }

    // Files and images start with a name field of this many bytes: the name
    // and its zero byte, the rest zero.
    static constexpr int NameFieldSize = 255;
    // The name in the name field: its bytes up to the first zero; empty
    // without a payload.
    std::string nameField() const
    {
        if (!payload)
            return std::string();
        const int length = std::min(header.dataLength(), NameFieldSize);
        std::string name(reinterpret_cast<const char*>(payload), static_cast<std::size_t>(length));
        const std::size_t end = name.find('\0');
        if (end != std::string::npos)
            name.resize(end);
        return name;
    }
    // The bytes behind the name field; 0 when there are none.
    int bytesAfterNameField() const { return payload ? std::max(header.dataLength() - NameFieldSize, 0) : 0; }

    Controller_Simulator& simulator; //!< sessions, configuration, broadcasts
    Simulator_Runtime& runtime;      //!< the controller's project and state
    Simulator_Session& session;      //!< the connection the frame came in on; answers go here
    const Network_Message& header;   //!< deciphered header as the peer sent it
    const unsigned char* payload;    //!< padded payload; null without one
};
