// The link's frame path against the bare cipher: building, enciphering,
// deciphering and parsing value-telegram frames, beside one bare AES-256-ECB
// pass of libcrypto over the same number of bytes. Goal: the frame path takes
// at most 3.0 times the bare pass.

#include "LinkFrameReader.h"
#include "LinkFrameWriter.h"
#include "LinkKey.h"
#include "Network_Command.h"
#include "Network_Message.h"

#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

constexpr int FrameCount = 100000;
constexpr int TelegramBytes = 45 + 4;            // telegram head and a 4-byte value
constexpr std::size_t SocketBuffer = 64 * 1024;  // what one socket read typically yields

struct FramePath {
    LinkFrameWriter writer;
    LinkFrameReader reader;
    std::vector<unsigned char> wire; // stands for the socket between the two ends
    unsigned char telegram[TelegramBytes] = {};
    std::int64_t wireBytes = 0;

    FramePath() { wire.reserve(SocketBuffer); }

    // The receiving end: one socket read, then every complete frame.
    std::int64_t receive()
    {
        std::int64_t parsed = 0;
        reader.append(wire.data(), wire.size());
        wire.clear();
        while (reader.next() == LinkFrameReader::Step::Frame) {
            const Network_Message* header = reader.header();
            if (header->command == Network_Command::Telegram && header->dataLength() > 44)
                parsed += reader.payload()[40] == 0xFF ? 2 : 1;
        }
        return parsed;
    }

    // Returns the number of frames parsed, so the work cannot be optimised away.
    std::int64_t run()
    {
        std::int64_t parsed = 0;
        wireBytes = 0;
        for (int i = 0; i < FrameCount; ++i) {
            telegram[40] = static_cast<unsigned char>(i % 255); // a changing value byte
            writer.build(Network_Command::Telegram, TelegramBytes, telegram);
            const auto size = static_cast<std::size_t>(writer.frameSize());
            if (wire.size() + size > SocketBuffer)
                parsed += receive();
            wire.insert(wire.end(), writer.frame(), writer.frame() + size);
            wireBytes += writer.frameSize();
        }
        return parsed + receive();
    }
};

// What any frame path with this wire format must do at the least: per frame
// one wall-clock reading for the header stamp and one libcrypto call that
// enciphers the frame's bytes straight into the socket stand-in, and per
// socket read one decipher pass. No header fields, padding or parsing. Its
// ratio to the bare pass is the floor under the frame path's ratio.
struct FloorPath {
    static constexpr int FrameBytes = Network_Message::Size + Network_Message::paddedLengthFor(TelegramBytes);
    EVP_CIPHER_CTX* encryptor = EVP_CIPHER_CTX_new();
    EVP_CIPHER_CTX* decryptor = EVP_CIPHER_CTX_new();
    std::vector<unsigned char> wire = std::vector<unsigned char>(SocketBuffer);
    unsigned char frame[FrameBytes] = {};

    FloorPath()
    {
        EVP_EncryptInit_ex(encryptor, EVP_aes_256_ecb(), nullptr, linkKey().data(), nullptr);
        EVP_CIPHER_CTX_set_padding(encryptor, 0);
        EVP_DecryptInit_ex(decryptor, EVP_aes_256_ecb(), nullptr, linkKey().data(), nullptr);
        EVP_CIPHER_CTX_set_padding(decryptor, 0);
    }
    ~FloorPath()
    {
        EVP_CIPHER_CTX_free(encryptor);
        EVP_CIPHER_CTX_free(decryptor);
    }

    void run()
    {
        std::size_t used = 0;
        for (int i = 0; i < FrameCount; ++i) {
            const auto now = std::chrono::system_clock::now().time_since_epoch().count();
            std::memcpy(frame + 16, &now, sizeof now);
            frame[Network_Message::Size + 40] = static_cast<unsigned char>(i);
            if (used + FrameBytes > wire.size()) {
                EVP_Cipher(decryptor, wire.data(), wire.data(), static_cast<unsigned>(used));
                used = 0;
            }
            EVP_Cipher(encryptor, wire.data() + used, frame, FrameBytes);
            used += FrameBytes;
        }
        EVP_Cipher(decryptor, wire.data(), wire.data(), static_cast<unsigned>(used));
        benchmark::DoNotOptimize(wire.data());
        benchmark::ClobberMemory();
    }
};

struct BarePass {
    EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
    EVP_CIPHER_CTX* inverse = EVP_CIPHER_CTX_new();
    std::vector<unsigned char> bytes;

    BarePass()
    {
        EVP_EncryptInit_ex(context, EVP_aes_256_ecb(), nullptr, linkKey().data(), nullptr);
        EVP_CIPHER_CTX_set_padding(context, 0);
        EVP_DecryptInit_ex(inverse, EVP_aes_256_ecb(), nullptr, linkKey().data(), nullptr);
        EVP_CIPHER_CTX_set_padding(inverse, 0);
        FramePath frames;
        frames.run();
        bytes.assign(static_cast<std::size_t>(frames.wireBytes), 0x5A); // as many bytes as the frames
    }
    ~BarePass()
    {
        EVP_CIPHER_CTX_free(context);
        EVP_CIPHER_CTX_free(inverse);
    }

    // The baseline: one pass, enciphering.
    void run()
    {
        int written = 0;
        EVP_EncryptUpdate(context, bytes.data(), &written, bytes.data(), static_cast<int>(bytes.size()));
        benchmark::DoNotOptimize(written);
        benchmark::ClobberMemory();
    }

    // The least any frame path must do: the same bytes enciphered and deciphered.
    void runInverse()
    {
        int written = 0;
        EVP_DecryptUpdate(inverse, bytes.data(), &written, bytes.data(), static_cast<int>(bytes.size()));
        benchmark::DoNotOptimize(written);
        benchmark::ClobberMemory();
    }
};

void BM_LinkFrame_RoundTrip(benchmark::State& state)
{
    FramePath frames;
    for (auto _ : state) {
        const std::int64_t parsed = frames.run();
        if (parsed != FrameCount)
            state.SkipWithError("frames lost");
        benchmark::DoNotOptimize(parsed);
    }
    state.SetItemsProcessed(state.iterations() * FrameCount);
    state.SetBytesProcessed(state.iterations() * frames.wireBytes);
}
BENCHMARK(BM_LinkFrame_RoundTrip)->Unit(benchmark::kMillisecond);

void BM_LinkFrame_BareEcb(benchmark::State& state)
{
    BarePass bare;
    for (auto _ : state)
        bare.run();
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bare.bytes.size()));
}
BENCHMARK(BM_LinkFrame_BareEcb)->Unit(benchmark::kMillisecond);

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

// All in turn within each iteration, so load from other processes hits them
// alike; the medians keep a slice of time taken by another process from
// tipping a ratio either way. The bare pass is timed after an untimed one:
// right after the frame path its bytes are partly out of the caches and it
// runs measurably slower, which would flatter the ratio.
//
// "ratio" is the frame path's time over the bare pass's (the goal);
// "ratio_both_ways" sets it against a bare pass each way, the cipher work
// that no frame path can avoid; "floor_ratio" is the floor path's time over
// the bare pass's. The times are per run of 100,000 frames.
void BM_LinkFrame_RatioToBare(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    FramePath frames;
    FloorPath floor;
    BarePass bare;
    std::vector<double> framesTimes;
    std::vector<double> floorTimes;
    std::vector<double> bareTimes;
    std::vector<double> inverseTimes;
    const auto milliseconds = [](Clock::time_point from, Clock::time_point to) {
        return std::chrono::duration<double, std::milli>(to - from).count();
    };
    for (auto _ : state) {
        const auto t0 = Clock::now();
        benchmark::DoNotOptimize(frames.run());
        const auto t1 = Clock::now();
        bare.run();
        const auto t2 = Clock::now();
        bare.run();
        const auto t3 = Clock::now();
        bare.runInverse();
        const auto t4 = Clock::now();
        floor.run();
        const auto t5 = Clock::now();
        framesTimes.push_back(milliseconds(t0, t1));
        floorTimes.push_back(milliseconds(t4, t5));
        bareTimes.push_back(milliseconds(t2, t3));
        inverseTimes.push_back(milliseconds(t3, t4));
    }
    const double framesMs = median(framesTimes);
    const double bareMs = median(bareTimes);
    const double inverseMs = median(inverseTimes);
    const double floorMs = median(floorTimes);
    state.counters["frames_ms"] = framesMs;
    state.counters["bare_ms"] = bareMs;
    state.counters["bare_inverse_ms"] = inverseMs;
    state.counters["floor_ms"] = floorMs;
    state.counters["ratio"] = bareMs > 0 ? framesMs / bareMs : 0;
    state.counters["ratio_both_ways"] = bareMs + inverseMs > 0 ? framesMs / (bareMs + inverseMs) : 0;
    state.counters["floor_ratio"] = bareMs > 0 ? floorMs / bareMs : 0;
    const bool met = bareMs > 0 && framesMs / bareMs <= 3.0;
    state.SetLabel(met ? "goal ratio <= 3.0: met" : "goal ratio <= 3.0: MISSED");
}
BENCHMARK(BM_LinkFrame_RatioToBare)->Unit(benchmark::kMillisecond);

} // namespace
