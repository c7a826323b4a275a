#pragma once

// The serial port settings text: six fields, each ended by ";": port type,
// port name, then the list positions of baud rate, data bits, parity and
// stop bits, so "0;;8;1;1;0;" is the controller's own port at 38400 baud,
// 8 data bits, even parity and 1 stop bit. The numbers are positions in the
// serial port dialog's lists, not physical values; -1 is a list without a
// selection. The controller reads the fields by their position, which is why
// a port name can never hold ";".

#include <QString>

struct SerialPortFields {
    int portType = 0; //!< 0 the controller's own port, 1 the port named below
    QString portName; //!< used with port type 1; never holds ";"
    int baudRate = 8; //!< 0 = 110 ... 8 = 38400 ... 10 = 115200
    int dataBits = 1; //!< 0 = 7, 1 = 8
    int parity = 1;   //!< 0 none, 1 even, 2 odd
    int stopBits = 0; //!< 0 = 1, 1 = 2

    bool operator==(const SerialPortFields& other) const;
    bool operator!=(const SerialPortFields& other) const { return !(*this == other); }
};

// Reads a settings text into `fields`. A text of fewer than six fields (an
// empty one included) leaves `fields` as it was and gives false. Each
// position reads as an unsigned decimal number; anything else (-1 included)
// reads as 0.
bool parseSerialPortSettings(const QString& text, SerialPortFields& fields);

// The settings text of `fields`.
QString serialPortSettingsText(const SerialPortFields& fields);
