/*
 * Turns a WAV file of 16-bit PCM, mono or stereo, into samples, or into the text of the first
 * check it fails. The file is read whole into memory, then parse walks its chunks from front to
 * back, keeping the format until the sound data turns up. parseWav drops the reason for a refusal,
 * while readWavFile hands it to a callback or the log.
 */
#include "wavfile.h"

#include "formatslog.h"
#include "regularfile.h"

#include <QCoreApplication>

#include <cstring>
#include <utility>

namespace quillbar {

namespace {

constexpr int kMinRate = 8000;
constexpr int kMaxRate = 192000;

std::uint16_t le16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

// Each byte is widened to unsigned before its shift; as a plain int, a top byte of 0x80 or more
// would be shifted into the sign bit.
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

// What the bytes of a WAV file hold: the sound, or the check that refused
// them.
struct Parsed {
    // parse sets exactly one of the two: a sound with a null refusal, or no sound and the check's
    // text.
    std::optional<WavSound> sound;
    const char* refusal = nullptr;
};

Parsed refused(const char* check) {
    return {std::nullopt, check};
}

// The "fmt " chunk's body: FORMAT, or the check that refused it.
const char* parseFormat(std::span<const std::uint8_t> body, Format& format) {
    // The last field read below is the two bytes at offset 14, so 16 bytes are enough; a longer
    // body is accepted and its rest ignored.
    if (body.size() < 16) {
        return QT_TRANSLATE_NOOP("SoundCheck", "a \"fmt \" chunk shorter than 16 bytes");
    }
    const std::uint16_t code = le16(body.data());
    const std::uint16_t channels = le16(&body[2]);
    const std::uint32_t rate = le32(&body[4]);
    const std::uint16_t blockAlign = le16(&body[12]);
    const std::uint16_t bits = le16(&body[14]);
    if (code != 1) {
        return QT_TRANSLATE_NOOP("SoundCheck", "not PCM (format code other than 1)");
    }
    if (bits != 16) {
        return QT_TRANSLATE_NOOP("SoundCheck", "not 16 bits a sample");
    }
    if (channels < 1 || channels > 2) {
        return QT_TRANSLATE_NOOP("SoundCheck", "not 1 or 2 channels");
    }
    if (rate < kMinRate || rate > kMaxRate) {
        return QT_TRANSLATE_NOOP("SoundCheck", "a rate outside 8000 to 192000 frames a second");
    }
    // One frame is two bytes for each channel: 2 for mono, 4 for stereo. The sample copy in parse
    // relies on this tight packing.
    if (blockAlign != channels * 2) {
        return QT_TRANSLATE_NOOP("SoundCheck", "a block size other than one frame");
    }
    format = {static_cast<int>(rate), static_cast<int>(channels)};
    return nullptr;
}

Parsed parse(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 12 || !hasId(bytes.data(), "RIFF") || !hasId(&bytes[8], "WAVE")) {
        return refused(QT_TRANSLATE_NOOP("SoundCheck", "no RIFF/WAVE header"));
    }
    std::optional<Format> format;
    // Chunks start after the 12-byte header. pos never exceeds bytes.size() when the loop
    // condition is tested, otherwise the unsigned subtraction there would wrap round.
    std::size_t pos = 12;
    // Every chunk is an 8-byte header and its body, padded to an even length.
    while (bytes.size() - pos >= 8) {
        const std::uint8_t* header = &bytes[pos];
        // The size comes from the file, so it is compared with what is left before any use of the
        // body.
        const std::size_t size = le32(header + 4);
        const std::size_t bodyStart = pos + 8;
        const std::size_t available = bytes.size() - bodyStart;
        if (hasId(header, "fmt ")) {
            if (size > available) {
                return refused(
                    QT_TRANSLATE_NOOP("SoundCheck", "a \"fmt \" chunk past the end of the file"));
            }
            Format read;
            if (const char* refusal = parseFormat(bytes.subspan(bodyStart, size), read)) {
                return refused(refusal);
            }
            // A later "fmt " chunk replaces an earlier one; the data is read by the latest before
            // it.
            format = read;
        } else if (hasId(header, "data")) {
            if (!format) {
                return refused(
                    QT_TRANSLATE_NOOP("SoundCheck", "a \"data\" chunk before the \"fmt \" chunk"));
            }
            if (size > available) {
                return refused(
                    QT_TRANSLATE_NOOP("SoundCheck", "a \"data\" chunk past the end of the file"));
            }
            const std::size_t frameBytes = static_cast<std::size_t>(format->channels) * 2;
            // Rounds down, dropping a partial last frame: 10 bytes of stereo give 10 / 4 = 2
            // frames, and 2 bytes go unused.
            const std::size_t frames = size / frameBytes;
            if (frames == 0) {
                return refused(
                    QT_TRANSLATE_NOOP("SoundCheck", "no whole frame in the \"data\" chunk"));
            }
            // Checked before the samples are allocated. The product is a count of frames, so
            // channels play no part: 10 seconds at rate 8000 is 80000 frames, mono or stereo.
            if (static_cast<double>(frames) > kMaxWavSeconds * static_cast<double>(format->rate)) {
                return refused(QT_TRANSLATE_NOOP("SoundCheck", "longer than 10 seconds"));
            }
            WavSound sound;
            sound.sampleRate = format->rate;
            sound.channels = format->channels;
            sound.samples.resize(frames * static_cast<std::size_t>(format->channels));
            const std::uint8_t* data = &bytes[bodyStart];
            for (std::size_t i = 0; i < sound.samples.size(); ++i) {
                // Reinterprets the 16 bits as signed, so bytes FF FF become -1. Stereo samples
                // stay interleaved as in the file.
                sound.samples[i] = static_cast<std::int16_t>(le16(data + 2 * i));
            }
            // The first "data" chunk ends the walk; whatever follows it, even its pad byte, is not
            // looked at.
            return {std::move(sound), nullptr};
        }
        if (size > available) {
            return refused(QT_TRANSLATE_NOOP("SoundCheck", "a chunk past the end of the file"));
        }
        // An odd size adds one pad byte: a 5-byte body starting at 20 puts the next header at 26.
        pos = bodyStart + size + (size & 1u);
        if (pos > bytes.size()) {
            return refused(
                QT_TRANSLATE_NOOP("SoundCheck", "a chunk's pad byte past the end of the file"));
        }
    }
    // Up to 7 stray bytes at the end, too few for a chunk header, also lead here.
    return refused(QT_TRANSLATE_NOOP("SoundCheck", "no \"data\" chunk"));
}

}  // namespace

std::optional<WavSound> parseWav(std::span<const std::uint8_t> bytes) {
    return parse(bytes).sound;
}

std::optional<WavSound> readWavFile(const char* path) {
    return readWavFile(path, [path](const QString& reason) {
        qCWarning(lcFormats, "%s: %ls", path, qUtf16Printable(reason));
    });
}

// Calls the callback exactly once, before returning, for each empty result and not at all on
// success. It must hold a function, since calling an empty std::function throws.
std::optional<WavSound> readWavFile(const char* path,
                                    const std::function<void(const QString& reason)>& refused) {
    const RegularFile file(path);
    if (!file.isOpen()) {
        refused(
            QCoreApplication::translate("SoundCheck", "cannot open: %1").arg(file.errorString()));
        return std::nullopt;
    }
    // Checked before the buffer is allocated. A RegularFile that is open has no negative size, so
    // the cast keeps the value.
    if (static_cast<std::uint64_t>(file.size()) > kMaxWavFileBytes) {
        refused(QCoreApplication::translate("SoundCheck", "not played: larger than %1 bytes")
                    .arg(kMaxWavFileBytes));
        return std::nullopt;
    }
    // An empty file gives an empty buffer and a read of 0 bytes, and parse then refuses it for
    // lack of a header.
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(file.size()));
    const std::int64_t got = file.readAt(reinterpret_cast<char*>(bytes.data()), file.size(), 0);
    if (got < 0) {
        refused(
            QCoreApplication::translate("SoundCheck", "cannot read: %1").arg(file.errorString()));
        return std::nullopt;
    }
    bytes.resize(static_cast<std::size_t>(got));  // a file cut short meanwhile: what is there
    Parsed parsed = parse(bytes);
    if (parsed.refusal != nullptr) {
        refused(QCoreApplication::translate("SoundCheck", "not a sound the game plays: %1")
                    .arg(QCoreApplication::translate("SoundCheck", parsed.refusal)));
    }
    // Empty after a refusal, so both outcomes leave here.
    return std::move(parsed.sound);
}

}  // namespace quillbar
