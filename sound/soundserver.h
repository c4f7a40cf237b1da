// The desktop's sound server as the sound player uses it: playback streams of
// 16-bit samples in the machine's byte order, written piece by piece. The
// player's worker thread makes and uses it; tests give the player one of
// their own. soundserver_pulse.cpp is the one the game plays through.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace quillbar {

class SoundServer {
  public:
    struct Format {
        std::uint32_t rate = 0;     // frames a second
        std::uint8_t channels = 0;  // 1 or 2
    };

    // One playback stream, closed when it is destroyed.
    class Stream {
      public:
        virtual ~Stream() = default;
        // Blocks until the server has room for the bytes. On failure, false
        // and why, in the server's words; the stream is of no more use.
        virtual bool write(const void* data, std::size_t bytes, std::string& why) = 0;
        // Drops what the server holds and has not played yet. On failure,
        // false and why; the stream is of no more use.
        virtual bool flush(std::string& why) = 0;
        // What was written plays to its end, and then the stream rests: the
        // server does no work for it until the next write. Returns at once.
        // On failure, false and why; the stream is of no more use.
        virtual bool rest(std::string& why) = 0;
    };

    virtual ~SoundServer() = default;

    // A new stream for this format; nullptr and why, in the server's words,
    // when the server cannot be reached or refuses it.
    virtual std::unique_ptr<Stream> open(Format format, std::string& why) = 0;
};

// How many bytes this long a stretch of sound in this format takes: whole
// frames, rounded down.
constexpr std::size_t bytesFor(std::chrono::microseconds duration, SoundServer::Format format) {
    const auto frames = static_cast<std::uint64_t>(duration.count()) * format.rate / 1'000'000U;
    return static_cast<std::size_t>(frames) * format.channels * sizeof(std::int16_t);
}

// Loads the sound server's library and gets ready to open streams on the
// server (nothing is connected yet). On failure, nullptr, WHY for the player
// (the library's message, or a text of the game's in the "SoundPlayer"
// context) and, when there is more to say, DETAIL for the log.
std::unique_ptr<SoundServer> loadSoundServer(std::string& why, std::string& detail);

}  // namespace quillbar
