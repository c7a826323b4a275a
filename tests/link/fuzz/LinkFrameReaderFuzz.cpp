// libFuzzer target over the frame reader: whatever a peer sends, the reader
// must not crash, must hand out only frames whose lengths hold, and must not
// let the way the bytes are split into reads change what it delivers, also
// when it is read as the link reads a socket (as much as takeNow() allows,
// into the reader's own room) while the last frame is still kept.
//
// Input: byte 0 chooses the form (bit 0 set: the rest is plain text that is
// enciphered first, so the fuzzer steers headers; clear: the rest goes in as
// it is), byte 1 seeds the read sizes, the rest is the stream.

#include "LinkCrypto.h"
#include "LinkFrameReader.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

namespace {

struct Delivered {
    Network_Message header;
    std::vector<unsigned char> payload;

    bool operator==(const Delivered& other) const { return header == other.header && payload == other.payload; }
};

void check(bool condition)
{
    if (!condition)
        std::abort();
}

// Takes frames until the reader needs more; returns false once it dropped.
bool drain(LinkFrameReader& reader, std::vector<Delivered>& out)
{
    for (;;) {
        switch (reader.next()) {
        case LinkFrameReader::Step::Need_More:
            return true;
        case LinkFrameReader::Step::Dropped:
            check(reader.header() == nullptr && reader.payload() == nullptr);
            check(reader.bufferedBytes() == 0 && !reader.hasPendingHeader());
            return false;
        case LinkFrameReader::Step::Frame: {
            Network_Message* header = reader.header();
            check(header != nullptr && header->isValid());
            check(LinkFrameReader::hasAcceptableLengths(*header));
            const unsigned char* payload = reader.payload();
            check((payload == nullptr) == (header->paddedLength() == 0));
            Delivered d{*header, {}};
            if (payload)
                d.payload.assign(payload, payload + header->paddedLength());
            out.push_back(std::move(d));
            break;
        }
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    const bool plain = (data[0] & 1) != 0;
    std::uint32_t chunkSeed = data[1] | 1u;
    std::vector<unsigned char> stream(data + 2, data + size);
    if (plain)
        Crypto_Aes_Encrypt_Buffer(stream.data(), static_cast<int>(stream.size()));

    // All at once, up to the first drop.
    LinkFrameReader whole;
    std::vector<Delivered> wholeFrames;
    whole.append(stream.data(), stream.size());
    const bool wholeDropped = !drain(whole, wholeFrames);

    // In reads of varying sizes; the same frames must come out ahead of the
    // first drop, and the drop must happen as well.
    LinkFrameReader pieces;
    std::vector<Delivered> pieceFrames;
    bool piecesDropped = false;
    std::size_t at = 0;
    while (at < stream.size() && !piecesDropped) {
        chunkSeed = chunkSeed * 1103515245u + 12345u;
        const std::size_t chunk = std::min<std::size_t>(stream.size() - at, 1 + (chunkSeed >> 16) % 97);
        pieces.append(stream.data() + at, chunk);
        at += chunk;
        piecesDropped = !drain(pieces, pieceFrames);
    }
    check(piecesDropped == wholeDropped);
    check(pieceFrames == wholeFrames);

    LinkFrameReader socketLike;
    std::vector<Delivered> socketFrames;
    std::shared_ptr<unsigned char[]> kept;
    bool socketDropped = false;
    at = 0;
    while (at < stream.size() && !socketDropped) {
        chunkSeed = chunkSeed * 1103515245u + 12345u;
        const std::size_t available = std::min<std::size_t>(stream.size() - at, 1 + (chunkSeed >> 16) % 4099);
        const std::size_t count = socketLike.takeNow(available);
        check(count >= 1 && count <= available);
        std::memcpy(socketLike.appendSpace(count), stream.data() + at, count);
        socketLike.appendWritten(count);
        at += count;
        socketDropped = !drain(socketLike, socketFrames);
        kept = socketLike.payloadKeeper();
    }
    check(socketDropped == wholeDropped);
    check(socketFrames == wholeFrames);

    std::size_t delivered = 0;
    for (const Delivered& d : wholeFrames)
        delivered += Network_Message::Size + d.payload.size();
    check(delivered + whole.bufferedBytes() + (whole.hasPendingHeader() ? Network_Message::Size : 0)
              == stream.size()
          || wholeDropped);
    return 0;
}
