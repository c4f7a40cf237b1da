// The desktop's sound server through libpulse's simple API: PulseAudio, or
// PipeWire's Pulse server. The library is loaded at run time, when the game
// first needs it, so only its headers are used here.
#include <pulse/error.h>
#include <pulse/simple.h>

#include <QtGlobal>

#include <cstdint>

#include "dynamiclibrary.h"
#include "soundserver.h"

namespace quillbar {

namespace {

constexpr const char* kLibrary = "libpulse-simple.so.0";
constexpr pa_usec_t kTargetBufferUs = 40'000;  // what the server holds ahead
constexpr pa_usec_t kStartUs = 5'000;          // buffered before playback starts

// The functions of libpulse's simple API that the game uses, from the library
// loaded at run time. The declarations of its headers give their types.
struct PulseSimple {
    decltype(&::pa_simple_new) simpleNew = nullptr;
    decltype(&::pa_simple_write) simpleWrite = nullptr;
    decltype(&::pa_simple_flush) simpleFlush = nullptr;
    decltype(&::pa_simple_free) simpleFree = nullptr;
    decltype(&::pa_strerror) strerror = nullptr;
    decltype(&::pa_usec_to_bytes) usecToBytes = nullptr;
};

class PulseStream : public SoundServer::Stream {
  public:
    PulseStream(const PulseSimple& pulse, pa_simple* stream) : pulse_(pulse), stream_(stream) {}
    PulseStream(const PulseStream&) = delete;
    PulseStream& operator=(const PulseStream&) = delete;
    ~PulseStream() override { pulse_.simpleFree(stream_); }

    bool write(const void* data, std::size_t bytes, std::string& why) override {
        int error = 0;
        if (pulse_.simpleWrite(stream_, data, bytes, &error) < 0) {
            why = pulse_.strerror(error);
            return false;
        }
        return true;
    }

    bool flush(std::string& why) override {
        int error = 0;
        if (pulse_.simpleFlush(stream_, &error) < 0) {
            why = pulse_.strerror(error);
            return false;
        }
        return true;
    }

  private:
    PulseSimple pulse_;
    pa_simple* stream_;
};

class PulseServer : public SoundServer {
  public:
    explicit PulseServer(const PulseSimple& pulse) : pulse_(pulse) {}

    // The server holds at most 40 ms ahead, so a sound starts within a few
    // milliseconds after a pause and is cut off as fast.
    std::unique_ptr<Stream> open(Format format, std::string& why) override {
        pa_sample_spec sampleFormat{};
        sampleFormat.format = PA_SAMPLE_S16NE;
        sampleFormat.rate = format.rate;
        sampleFormat.channels = format.channels;
        pa_buffer_attr attr{};
        attr.maxlength = static_cast<std::uint32_t>(-1);
        attr.tlength =
            static_cast<std::uint32_t>(pulse_.usecToBytes(kTargetBufferUs, &sampleFormat));
        attr.prebuf = static_cast<std::uint32_t>(pulse_.usecToBytes(kStartUs, &sampleFormat));
        attr.minreq = static_cast<std::uint32_t>(-1);
        attr.fragsize = static_cast<std::uint32_t>(-1);
        int error = 0;
        pa_simple* stream = pulse_.simpleNew(nullptr, "Quillbar", PA_STREAM_PLAYBACK, nullptr,
                                             "Game sounds", &sampleFormat, nullptr, &attr, &error);
        if (stream == nullptr) {
            why = pulse_.strerror(error);
            return nullptr;
        }
        return std::make_unique<PulseStream>(pulse_, stream);
    }

  private:
    PulseSimple pulse_;
};

}  // namespace

std::unique_ptr<SoundServer> loadSoundServer(std::string& why, std::string& detail) {
    DynamicLibrary library(kLibrary);
    if (!library.isLoaded()) {
        why = library.error();
        return nullptr;
    }
    PulseSimple api;
    if (!library.resolve("pa_simple_new", api.simpleNew) ||
        !library.resolve("pa_simple_write", api.simpleWrite) ||
        !library.resolve("pa_simple_flush", api.simpleFlush) ||
        !library.resolve("pa_simple_free", api.simpleFree) ||
        !library.resolve("pa_strerror", api.strerror) ||
        !library.resolve("pa_usec_to_bytes", api.usecToBytes)) {
        detail = std::string(kLibrary) + ": " + library.error();
        why = QT_TRANSLATE_NOOP("SoundPlayer", "libpulse-simple.so.0 lacks a function");
        return nullptr;
    }
    detail = std::string(kLibrary) + " loaded";
    return std::make_unique<PulseServer>(api);
}

}  // namespace quillbar
