#pragma once

// A controller message as the link's frame reader hands it to a receiver,
// for the libFuzzer targets of message readers: the header and a buffer of
// exactly the frame, the data rounded up to 16 bytes. The data length may
// leave out some of the bytes at its end (`paddingBeyondData`), so the frame
// holds bytes the data does not count, as a peer's padding does; a receiver
// must not read them, nor anything beyond the frame.

#include "Network_Message.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

class FuzzLinkFrame
{
public:
    FuzzLinkFrame(int command, const std::string& text, int paddingBeyondData)
    {
        const int length = static_cast<int>(std::min<std::size_t>(text.size(), 1 << 24));
        const int padded = Network_Message::paddedLengthFor(length);
        m_bytes.resize(static_cast<std::size_t>(padded));
        if (length > 0)
            std::memcpy(m_bytes.data(), text.data(), static_cast<std::size_t>(length));
        header.init(command, length);
        header.setPaddedLength(padded);
        header.setDataLength(std::max(0, length - paddingBeyondData));
    }

    // Null for a frame without payload, as the reader delivers one.
    unsigned char* payload() { return m_bytes.empty() ? nullptr : m_bytes.data(); }

    Network_Message header;

private:
    std::vector<unsigned char> m_bytes; //!< the frame, no byte more
};
