#include "LinkFrameReader.h"

#include "LargeText.h"

#include <algorithm>
#include <atomic>
#include <cstring>

namespace {

constexpr std::size_t Block = 16;
// Taken bytes are moved out of the buffer once they are at least this many
// and at least half of it, so the buffer never creeps and moving stays rare.
constexpr std::size_t CompactFrom = 64 * 1024;
// A buffer that once held a large file is given back when it empties.
constexpr std::size_t KeepCapacity = 1024 * 1024;
// Between frames, only a buffer this large is given back: one that merely
// follows a busy socket would otherwise be given back and taken again all
// the time.
constexpr std::size_t LargeCapacity = 4 * KeepCapacity;
// Deciphered in steps that fit libcrypto's int lengths.
constexpr std::size_t DecipherStep = 1024 * 1024 * 1024;

} // namespace

// The keepers handed out count themselves here rather than by the shared
// pointer's use count: that count is read without ordering, so a holder's
// reads on its thread would not be ordered before the reader's next write
// into the same bytes. A keeper lets go with a release, the reader looks
// with an acquire.
struct LinkFrameReader::Storage {
    explicit Storage(std::size_t capacity)
        : bytes(new unsigned char[capacity])
    {
    }
    std::unique_ptr<unsigned char[]> bytes;
    std::atomic<long> keepers{0};
};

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

std::shared_ptr<unsigned char[]> LinkFrameReader::payloadKeeper() const
{
    if (!m_storage)
        return nullptr;
    // Counted on the reader's own thread, so no ordering is needed here.
    m_storage->keepers.fetch_add(1, std::memory_order_relaxed);
    // Each keeper owns its share of the storage; copies of it share one count.
    return std::shared_ptr<unsigned char[]>(m_buffer, [storage = m_storage](unsigned char*) {
        storage->keepers.fetch_sub(1, std::memory_order_release);
    });
}

bool LinkFrameReader::isKept() const
{
    return m_storage && m_storage->keepers.load(std::memory_order_acquire) > 0;
}

void LinkFrameReader::makeRoom(std::size_t count)
{
    if (isKept()) {
        // A delivered frame is still kept: its bytes, before m_begin, are
        // left alone, so the buffer is neither compacted nor started again;
        // room after the received bytes is used as it is. Otherwise the
        // bytes not yet taken move to a buffer sized for what comes (a frame
        // on its way: the whole of it, so that its bytes move only this
        // once), not for the kept frame, which may be hundreds of megabytes.
        if (m_capacity - m_size >= count)
            return;
        const std::size_t needed = std::max(m_size - m_begin + count, pendingBytes());
        reallocate(m_capacity > LargeCapacity ? std::max(needed, KeepCapacity) : std::max(m_capacity, needed));
        return;
    }
    if (m_begin == m_size) {
        m_size = 0;
        m_begin = 0;
        m_clear = 0;
        if (m_capacity > LargeCapacity && count <= KeepCapacity) {
            // The large frame has gone; so does its memory.
            m_storage.reset();
            m_buffer = nullptr;
            m_capacity = 0;
        }
    } else if (m_begin >= CompactFrom && m_begin * 2 >= m_size) {
        // m_begin lies on a block boundary, so the deciphered blocks stay aligned.
        std::memmove(m_buffer, m_buffer + m_begin, m_size - m_begin);
        m_size -= m_begin;
        m_clear -= m_begin;
        m_begin = 0;
    }
    if (m_capacity - m_size >= count)
        return;

    const std::size_t kept = m_size - m_begin;
    std::size_t capacity = std::max(m_capacity * 2, kept + count);
    // A large frame on its way: room for exactly the rest of it at once (the
    // header announced its length), not a doubling that copies it again and
    // again and ends up at up to twice its size.
    const std::size_t frame = pendingBytes();
    if (frame > m_capacity)
        capacity = std::max(kept + count, frame);
    reallocate(capacity);
}

void LinkFrameReader::reallocate(std::size_t capacity)
{
    const std::size_t kept = m_size - m_begin;
    auto grown = std::make_shared<Storage>(capacity);
    if (capacity >= LargeText::HugeFrom)
        LargeText::adviseHugePages(grown->bytes.get(), capacity);
    if (kept > 0)
        std::memcpy(grown->bytes.get(), m_buffer + m_begin, kept);
    m_storage = std::move(grown);
    m_buffer = m_storage->bytes.get();
    m_capacity = capacity;
    m_size = kept;
    m_clear -= m_begin;
    m_begin = 0;
}

void LinkFrameReader::append(const void* bytes, std::size_t count)
{
    m_delivered = false;
    if (!bytes || count == 0)
        return;
    makeRoom(count);
    take(static_cast<const unsigned char*>(bytes), count);
}

std::size_t LinkFrameReader::takeNow(std::size_t available) const
{
    // A frame on its way whose rest fits the room left: only that room is
    // filled, the frame completes where it is, and what follows it waits.
    // Taking all of it would move the frame, which may be hundreds of
    // megabytes, into a larger buffer on its last read.
    const std::size_t frame = pendingBytes();
    if (frame == 0)
        return available;
    const std::size_t frameEnd = m_begin + frame;
    const std::size_t room = m_capacity - m_size;
    if (frameEnd > m_size && frameEnd - m_size <= room)
        return std::min(available, room);
    return available;
}

unsigned char* LinkFrameReader::appendSpace(std::size_t count)
{
    m_delivered = false;
    makeRoom(std::max<std::size_t>(count, 1));
    return m_buffer + m_size;
}

void LinkFrameReader::appendWritten(std::size_t count)
{
    m_delivered = false;
    if (count > 0)
        take(m_buffer + m_size, std::min(count, m_capacity - m_size));
}

void LinkFrameReader::take(const unsigned char* in, std::size_t count)
{
    // Every frame is whole blocks and frames follow each other without gaps,
    // so deciphering all complete blocks as they come is the same as
    // deciphering frame by frame, in one pass instead of two per frame.
    // `in` is either the caller's bytes or already the end of the buffer.
    unsigned char* buffer = m_buffer;

    // A block begun by the last append is completed first.
    if (m_size > m_clear) {
        const std::size_t missing = std::min(Block - (m_size - m_clear), count);
        std::memmove(buffer + m_size, in, missing);
        m_size += missing;
        in += missing;
        count -= missing;
        if (m_size - m_clear < Block)
            return;
        m_cipher.decipher(buffer + m_clear, static_cast<int>(Block));
        m_clear += Block;
    }

    // Whole blocks are deciphered straight from the caller's bytes into the
    // buffer: the copy and the cipher in one pass over them.
    std::size_t whole = count / Block * Block;
    count -= whole;
    while (whole > 0) {
        const std::size_t step = std::min(whole, DecipherStep);
        m_cipher.decipher(in, buffer + m_size, static_cast<int>(step));
        in += step;
        m_size += step;
        whole -= step;
    }
    m_clear = m_size;

    // The start of the next block waits for the rest of it.
    if (count > 0) {
        std::memmove(buffer + m_size, in, count);
        m_size += count;
    }
}

LinkFrameReader::Step LinkFrameReader::next()
{
    m_delivered = false;
    if (!m_pending) {
        if (m_clear - m_begin < static_cast<std::size_t>(Network_Message::Size))
            return Step::Need_More;
        m_header = Network_Message::readFrom(m_buffer + m_begin);
        m_begin += Network_Message::Size;
        if (!m_header.isValid() || !hasAcceptableLengths(m_header)) {
            discardAll();
            return Step::Dropped;
        }
        m_pending = true;
    }

    const auto padded = static_cast<std::size_t>(m_header.paddedLength());
    if (m_clear - m_begin < padded)
        return Step::Need_More;

    m_framePayload = padded > 0 ? m_buffer + m_begin : nullptr;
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
    if (m_capacity > KeepCapacity || isKept()) {
        m_storage.reset();
        m_buffer = nullptr;
        m_capacity = 0;
    }
    m_size = 0;
    m_begin = 0;
    m_clear = 0;
    m_pending = false;
    m_header = Network_Message();
}
