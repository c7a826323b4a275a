#include "LinkFrameWriter.h"

#include "Network_Command.h"

#include <algorithm>
#include <cstring>

namespace {
// A buffer that once held a large file is given back when small frames follow.
constexpr std::size_t KeepCapacity = 1024 * 1024;
} // namespace

LinkFrameWriter::LinkFrameWriter() = default;

LinkFrameWriter::LinkFrameWriter(const LinkKey& key)
    : m_cipher(key)
{
}

void LinkFrameWriter::assemble(const void* payload, int payloadBytes)
{
    const int padded = Network_Message::paddedLengthFor(payloadBytes);
    const auto size = static_cast<std::size_t>(Network_Message::Size + padded);
    if (m_buffer.capacity() > KeepCapacity && size < m_buffer.capacity() / 4)
        LinkFrameBytes().swap(m_buffer);
    m_buffer.resize(size);
    m_size = static_cast<int>(size);

    unsigned char* out = m_buffer.data();
    m_header.writeTo(out);
    m_cipher.encipher(out, Network_Message::Size);
    encipherPayload(static_cast<const unsigned char*>(payload), payloadBytes, 0, padded, out + Network_Message::Size);
}

void LinkFrameWriter::encipherPayload(const unsigned char* payload, int payloadBytes, int from, int to,
                                      unsigned char* out) const
{
    // The whole blocks of the payload are enciphered straight from the
    // caller's bytes: one pass over a payload of megabytes, not a copy and
    // then a pass over the copy. The last block, padded with zero bytes, is
    // put together on the stack.
    const int whole = std::min(payloadBytes / 16 * 16, to);
    if (whole > from)
        m_cipher.encipher(payload + from, out, whole - from);
    for (int block = std::max(whole, from); block < to; block += 16) {
        unsigned char last[16] = {};
        if (block < payloadBytes)
            std::memcpy(last, payload + block, static_cast<std::size_t>(payloadBytes - block));
        m_cipher.encipher(last, out + (block - from), 16);
    }
}

bool LinkFrameWriter::startFrame(int command, int length)
{
    m_size = 0;
    if (Network_Command::isLocal(command) || length < 0 || length > Network_Message::MaxPaddedLength
        || Network_Message::paddedLengthFor(length) > Network_Message::MaxPaddedLength)
        return false;
    m_header.init(command, length);
    m_header.setPaddedLength(Network_Message::paddedLengthFor(length));
    return true;
}

bool LinkFrameWriter::build(int command, int length, const void* data)
{
    if (!startFrame(command, length) || (length > 0 && !data))
        return false;
    assemble(data, length);
    return true;
}

bool LinkFrameWriter::buildHeader(int command, int length)
{
    if (!startFrame(command, length))
        return false;
    assemble(nullptr, 0);
    return true;
}

LinkFrameBytes LinkFrameWriter::takeFrame()
{
    LinkFrameBytes frame;
    frame.swap(m_buffer);
    frame.resize(static_cast<std::size_t>(m_size));
    m_size = 0;
    return frame;
}

void LinkFrameWriter::buildRaw(const Network_Message& header, const void* payload, int payloadBytes)
{
    m_header = header;
    assemble(payload, payload && payloadBytes > 0 ? payloadBytes : 0);
}
