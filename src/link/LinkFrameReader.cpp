#include "LinkFrameReader.h"


namespace {

constexpr std::size_t Block = 16;
// Taken bytes are moved out of the buffer once they are at least this many
// and at least half of it, so the buffer never creeps and moving stays rare.
constexpr std::size_t CompactFrom = 64 * 1024;
// A buffer that once held a large file is given back when it empties.
constexpr std::size_t KeepCapacity = 1024 * 1024;
// Deciphered in steps that fit libcrypto's int lengths.
constexpr std::size_t DecipherStep = 1024 * 1024 * 1024;

} // namespace

LinkFrameReader::LinkFrameReader() = default;

LinkFrameReader::LinkFrameReader(const LinkKey& key)
    : m_cipher(key)
{
}

bool LinkFrameReader::hasAcceptableLengths(const Network_Message& header)
{
    const int padded = header.paddedLength();
    const int data = header.dataLength();
    return padded >= 0 && padded <= Network_Message::MaxPaddedLength && padded % 16 == 0 && data >= 0
        && data <= padded;
}

void LinkFrameReader::append(const void* bytes, std::size_t count)
{
    m_delivered = false;
    if (!bytes || count == 0)
        return;

    if (m_begin == m_buffer.size()) {
        m_buffer.clear();
        m_begin = 0;
        m_clear = 0;
    } else if (m_begin >= CompactFrom && m_begin * 2 >= m_buffer.size()) {
        // m_begin lies on a block boundary, so the deciphered blocks stay aligned.
        m_buffer.erase(m_buffer.begin(), m_buffer.begin() + static_cast<std::ptrdiff_t>(m_begin));
        m_clear -= m_begin;
        m_begin = 0;
    }

    const auto* in = static_cast<const unsigned char*>(bytes);
    m_buffer.insert(m_buffer.end(), in, in + count);

    // Every frame is whole blocks and frames follow each other without gaps,
    // so deciphering all complete blocks as they come is the same as
    // deciphering frame by frame, in one pass instead of two per frame.
    std::size_t whole = (m_buffer.size() - m_clear) / Block * Block;
    while (whole > 0) {
        const std::size_t step = whole < DecipherStep ? whole : DecipherStep;
        m_cipher.decipher(m_buffer.data() + m_clear, static_cast<int>(step));
        m_clear += step;
        whole -= step;
    }
}

LinkFrameReader::Step LinkFrameReader::next()
{
    m_delivered = false;
    if (!m_pending) {
        if (m_clear - m_begin < static_cast<std::size_t>(Network_Message::Size))
            return Step::Need_More;
        m_pendingHeader = Network_Message::readFrom(m_buffer.data() + m_begin);
        m_begin += Network_Message::Size;
        if (!m_pendingHeader.isValid() || !hasAcceptableLengths(m_pendingHeader)) {
            discardAll();
            return Step::Dropped;
        }
        m_pending = true;
    }

    const auto padded = static_cast<std::size_t>(m_pendingHeader.paddedLength());
    if (m_clear - m_begin < padded)
        return Step::Need_More;

    m_frameHeader = m_pendingHeader;
    m_framePayload = padded > 0 ? m_buffer.data() + m_begin : nullptr;
    m_begin += padded;
    m_pending = false;
    m_delivered = true;
    return Step::Frame;
}

void LinkFrameReader::clear()
{
    m_delivered = false;
    discardAll();
}

void LinkFrameReader::discardAll()
{
    if (m_buffer.capacity() > KeepCapacity)
        std::vector<unsigned char>().swap(m_buffer);
    else
        m_buffer.clear();
    m_begin = 0;
    m_clear = 0;
    m_pending = false;
    m_pendingHeader = Network_Message();
}
