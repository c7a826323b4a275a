#include "LinkFrameWriter.h"

#include "Network_Command.h"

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
        std::vector<unsigned char>().swap(m_buffer);
    m_buffer.resize(size);
    m_size = static_cast<int>(size);

    unsigned char* out = m_buffer.data();
    m_header.writeTo(out);
    if (payloadBytes > 0) {
        std::memcpy(out + Network_Message::Size, payload, static_cast<std::size_t>(payloadBytes));
        std::memset(out + Network_Message::Size + payloadBytes, 0, static_cast<std::size_t>(padded - payloadBytes));
    }
    // Header and payload are whole blocks side by side, so one pass enciphers
    // both exactly as two separate passes would.
    m_cipher.encipher(out, m_size);
}

bool LinkFrameWriter::build(int command, int length, const void* data)
{
    m_size = 0;
    if (Network_Command::isLocal(command) || length < 0 || length > Network_Message::MaxPaddedLength
        || (length > 0 && !data))
        return false;

    m_header.init(command, length);
    m_header.setPaddedLength(Network_Message::paddedLengthFor(length));
    assemble(data, length);
    return true;
}

std::vector<unsigned char> LinkFrameWriter::takeFrame()
{
    std::vector<unsigned char> frame;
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
