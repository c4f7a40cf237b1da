#include "wavfile.h"

#include "regularfile.h"

#include <cerrno>
#include <cstring>

namespace quillbar {

namespace {

constexpr int kMinRate = 8000;
constexpr int kMaxRate = 192000;

std::uint16_t le16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

std::uint32_t le32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

bool hasId(const std::uint8_t* p, const char* id) {
    return std::memcmp(p, id, 4) == 0;
}

struct Format {
    int rate = 0;
    int channels = 0;
};

std::optional<Format> parseFormat(std::span<const std::uint8_t> body) {
    if (body.size() < 16) {
        return std::nullopt;
    }
    const std::uint16_t code = le16(&body[0]);
    const std::uint16_t channels = le16(&body[2]);
    const std::uint32_t rate = le32(&body[4]);
    const std::uint16_t blockAlign = le16(&body[12]);
    const std::uint16_t bits = le16(&body[14]);
    if (code != 1 || bits != 16 || channels < 1 || channels > 2 || rate < kMinRate ||
        rate > kMaxRate || blockAlign != channels * 2) {
        return std::nullopt;
    }
    return Format{static_cast<int>(rate), static_cast<int>(channels)};
}

}  // namespace

std::optional<WavSound> parseWav(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 12 || !hasId(&bytes[0], "RIFF") || !hasId(&bytes[8], "WAVE")) {
        return std::nullopt;
    }
    std::optional<Format> format;
    std::size_t pos = 12;
    // Every chunk is an 8-byte header and its body, padded to an even length.
    while (bytes.size() - pos >= 8) {
        const std::uint8_t* header = &bytes[pos];
        const std::size_t size = le32(header + 4);
        const std::size_t bodyStart = pos + 8;
        const std::size_t available = bytes.size() - bodyStart;
        if (hasId(header, "fmt ")) {
            if (size > available) {
                return std::nullopt;
            }
            format = parseFormat(bytes.subspan(bodyStart, size));
            if (!format) {
                return std::nullopt;
            }
        } else if (hasId(header, "data")) {
            if (!format || size > available) {
                return std::nullopt;
            }
            const std::size_t frameBytes = static_cast<std::size_t>(format->channels) * 2;
            const std::size_t frames = size / frameBytes;
            if (frames == 0 ||
                static_cast<double>(frames) > kMaxWavSeconds * static_cast<double>(format->rate)) {
                return std::nullopt;
            }
            WavSound sound;
            sound.sampleRate = format->rate;
            sound.channels = format->channels;
            sound.samples.resize(frames * static_cast<std::size_t>(format->channels));
            const std::uint8_t* data = &bytes[bodyStart];
            for (std::size_t i = 0; i < sound.samples.size(); ++i) {
                sound.samples[i] = static_cast<std::int16_t>(le16(data + 2 * i));
            }
            return sound;
        }
        if (size > available) {
            return std::nullopt;
        }
        pos = bodyStart + size + (size & 1u);
        if (pos > bytes.size()) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

std::optional<WavSound> readWavFile(const char* path) {
    const RegularFile file(path);
    if (!file.isOpen() || static_cast<std::uint64_t>(file.size()) > kMaxWavFileBytes) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(file.size()));
    const std::int64_t got = file.readAt(reinterpret_cast<char*>(bytes.data()), file.size(), 0);
    if (got < 0) {
        return std::nullopt;
    }
    bytes.resize(static_cast<std::size_t>(got));  // a file cut short meanwhile: what is there
    return parseWav(bytes);
}

}  // namespace quillbar
