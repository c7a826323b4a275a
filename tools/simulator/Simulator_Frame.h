#pragma once

// One frame the simulator received, as its records keep it for tests.

#include "Network_Message.h"

#include <QByteArray>

class Simulator_Frame
{
public:
    bool operator==(const Simulator_Frame& other) const
    {
        return session == other.session && header == other.header && payload == other.payload;
    }
    bool operator!=(const Simulator_Frame& other) const { return !(*this == other); }

    int command() const { return header.command; }

    int session = 0;        //!< id of the session it came in on, from 1
    Network_Message header; //!< deciphered header as the peer sent it
    QByteArray payload;     //!< the data-length bytes of the payload; empty without one
};
