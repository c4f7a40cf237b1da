// Reading the game's sound files: 16-bit PCM WAV only, from a regular file of
// bounded size. Anything else reads as nothing, so it plays as silence.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

class QString;

namespace quillbar {

struct WavSound {
    int sampleRate = 0;
    int channels = 0;                   // 1 or 2
    std::vector<std::int16_t> samples;  // interleaved frames, native byte order

    std::size_t frameCount() const { return samples.size() / static_cast<std::size_t>(channels); }
};

// Limits of what is played: a game sound lasts a moment, so anything longer
// than this, or a file larger than this, is skipped.
inline constexpr double kMaxWavSeconds = 10.0;
inline constexpr std::size_t kMaxWavFileBytes = std::size_t{4} * 1024 * 1024;

// The sound in a WAV file's bytes: a RIFF/WAVE file whose "fmt " chunk says
// PCM (format 1), 16 bits, 1 or 2 channels, 8000 to 192000 frames a second,
// followed by a "data" chunk that lies whole within the bytes and holds at
// least one frame and at most kMaxWavSeconds. Nothing for anything else.
std::optional<WavSound> parseWav(std::span<const std::uint8_t> bytes);

// Reads and parses the file at `path` (relative names resolve against the
// current working directory at the time of the call). Only a regular file is
// read, opened without blocking, and only if it holds at most
// kMaxWavFileBytes. Never waits on a FIFO or device. Why a file gives
// nothing goes to the log (quillbar.formats).
std::optional<WavSound> readWavFile(const char* path);

// The same, but why the file gives nothing (in the player's language) goes to
// REFUSED instead of the log: for a thread that must not write there.
std::optional<WavSound> readWavFile(const char* path,
                                    const std::function<void(const QString& reason)>& refused);

}  // namespace quillbar
