// The link's frame path against the bare cipher: building, enciphering,
// deciphering and parsing value-telegram frames, beside one bare AES-256-ECB
// pass of libcrypto over the same number of bytes. Goal: the frame path takes
// at most 3.0 times the bare pass.

#include "LinkFrameReader.h"
#include "LinkFrameWriter.h"
#include "LinkKey.h"
#include "Network_Command.h"

#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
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

// Both in turn within each iteration, so machine load hits them alike. The
// counter "ratio" is the frame path's time over the bare pass's (the goal);
// "ratio_both_ways" sets it against a bare pass each way, the cipher work that
// no frame path can avoid.
void BM_LinkFrame_RatioToBare(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    FramePath frames;
    BarePass bare;
    double framesSeconds = 0;
    double bareSeconds = 0;
    double inverseSeconds = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        benchmark::DoNotOptimize(frames.run());
        const auto t1 = Clock::now();
        bare.run();
        const auto t2 = Clock::now();
        bare.runInverse();
        const auto t3 = Clock::now();
        framesSeconds += std::chrono::duration<double>(t1 - t0).count();
        bareSeconds += std::chrono::duration<double>(t2 - t1).count();
        inverseSeconds += std::chrono::duration<double>(t3 - t2).count();
    }
    state.counters["ratio"] = bareSeconds > 0 ? framesSeconds / bareSeconds : 0;
    state.counters["ratio_both_ways"] = framesSeconds / (bareSeconds + inverseSeconds);
}
BENCHMARK(BM_LinkFrame_RatioToBare)->Unit(benchmark::kMillisecond);

} // namespace
