#include "soundplayer.h"

#include <dlfcn.h>
#include <pthread.h>
#include <pulse/error.h>
#include <pulse/simple.h>

#include <QCoreApplication>
#include <QLoggingCategory>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdint>
#include <mutex>
#include <utility>
#include <vector>

#include "wavfile.h"

// The sound library is loaded by the worker when the player is first asked
// for a sound or told to get ready (prepare()), not when the program starts:
// a game that plays no sound never maps it, and the first window shows
// without it.
//
// The worker owns one playback stream on the sound server and hands each
// sound over in 10 ms pieces; the server holds at most 40 ms of it ahead, so a
// sound starts within a few milliseconds after a pause and is cut off as fast.
// Between pieces the worker looks for a newer request; when there is one, it
// drops what the server still holds (pa_simple_flush) and starts the new one.

namespace quillbar {

// Why the game is silent, or a sound was cut short: the library that could
// not be loaded, the server's error texts. Only the warnings show unless asked
// for (QT_LOGGING_RULES="quillbar.sound=true").
Q_LOGGING_CATEGORY(lcSound, "quillbar.sound", QtWarningMsg)

namespace {

constexpr pa_usec_t kTargetBufferUs = 40'000;  // what the server holds ahead
constexpr pa_usec_t kPieceUs = 10'000;         // what one write hands over
constexpr pa_usec_t kStartUs = 5'000;          // buffered before playback starts
constexpr pa_usec_t kLeadInUs = 100'000;       // silence ahead of a new stream's first sound
constexpr auto kExitWait = std::chrono::seconds(1);

const char* fileName(quillbar::Sound sound) {
    return sound == quillbar::Sound::Eat ? "eat.wav" : "ouch.wav";
}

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

// Says once, in one line on standard error and in the player's language, that
// the game is silent. WHY is the sound library's own message, or one of the
// game's (QT_TRANSLATE_NOOP in "SoundPlayer").
void sayNoSound(const char* why) {
    static std::atomic_flag told;
    if (!told.test_and_set()) {
        qCWarning(
            lcSound, "%ls",
            qUtf16Printable(QCoreApplication::translate("SoundPlayer", "Quillbar: no sound (%1)")
                                .arg(QCoreApplication::translate("SoundPlayer", why))));
    }
}

template <typename Function>
bool resolve(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(::dlsym(library, name));
    return function != nullptr;
}

// Loads the library once per process; nullptr if it cannot be loaded. It
// stays loaded until the process ends.
const PulseSimple* loadPulseSimple() {
    static const PulseSimple* const loaded = []() -> const PulseSimple* {
        void* library = ::dlopen("libpulse-simple.so.0", RTLD_NOW | RTLD_LOCAL);
        if (library == nullptr) {
            sayNoSound(::dlerror());
            return nullptr;
        }
        static PulseSimple api;
        if (!resolve(library, "pa_simple_new", api.simpleNew) ||
            !resolve(library, "pa_simple_write", api.simpleWrite) ||
            !resolve(library, "pa_simple_flush", api.simpleFlush) ||
            !resolve(library, "pa_simple_free", api.simpleFree) ||
            !resolve(library, "pa_strerror", api.strerror) ||
            !resolve(library, "pa_usec_to_bytes", api.usecToBytes)) {
            qCInfo(lcSound, "libpulse-simple.so.0: %s", ::dlerror());
            sayNoSound(QT_TRANSLATE_NOOP("SoundPlayer", "libpulse-simple.so.0 lacks a function"));
            return nullptr;
        }
        qCDebug(lcSound, "libpulse-simple.so.0 loaded");
        return &api;
    }();
    return loaded;
}

class Stream {
  public:
    explicit Stream(const PulseSimple& pulse) : pulse_(pulse) {}
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;
    ~Stream() { close(); }

    // Opens a stream for this sample format, closing any other. Returns the
    // server's error code, or 0.
    int openFor(const pa_sample_spec& sampleFormat) {
        close();
        pa_buffer_attr attr{};
        attr.maxlength = static_cast<std::uint32_t>(-1);
        attr.tlength =
            static_cast<std::uint32_t>(pulse_.usecToBytes(kTargetBufferUs, &sampleFormat));
        attr.prebuf = static_cast<std::uint32_t>(pulse_.usecToBytes(kStartUs, &sampleFormat));
        attr.minreq = static_cast<std::uint32_t>(-1);
        attr.fragsize = static_cast<std::uint32_t>(-1);
        int error = 0;
        stream_ = pulse_.simpleNew(nullptr, "Quillbar", PA_STREAM_PLAYBACK, nullptr, "Game sounds",
                                   &sampleFormat, nullptr, &attr, &error);
        sampleFormat_ = sampleFormat;
        return stream_ == nullptr ? error : 0;
    }

    bool isOpenFor(const pa_sample_spec& sampleFormat) const {
        return stream_ != nullptr && sampleFormat.rate == sampleFormat_.rate &&
               sampleFormat.channels == sampleFormat_.channels;
    }

    // Drops whatever the server has not played yet.
    void silence() {
        int error = 0;
        if (stream_ != nullptr && pulse_.simpleFlush(stream_, &error) < 0) {
            qCInfo(lcSound, "dropping the queued sound failed (%s); the stream is closed",
                   pulse_.strerror(error));
            close();
        }
    }

    // Blocks until the server has room; a failure closes the stream.
    bool write(const void* data, std::size_t bytes) {
        int error = 0;
        if (pulse_.simpleWrite(stream_, data, bytes, &error) < 0) {
            qCInfo(lcSound, "writing to the sound server failed (%s); the stream is closed",
                   pulse_.strerror(error));
            close();
            return false;
        }
        return true;
    }

    void close() {
        if (stream_ != nullptr) {
            pulse_.simpleFree(stream_);
            stream_ = nullptr;
        }
    }

  private:
    const PulseSimple& pulse_;
    pa_simple* stream_ = nullptr;
    pa_sample_spec sampleFormat_{};
};

}  // namespace

struct SoundPlayer::Shared {
    std::mutex mutex;
    std::condition_variable changed;
    const char* request = nullptr;  // the sound asked for last, not yet taken
    bool quit = false;
    bool finished = false;

    // Waits for a request or the end; nullptr means the end.
    const char* take() {
        std::unique_lock lock(mutex);
        changed.wait(lock, [this] { return quit || request != nullptr; });
        if (quit) {
            return nullptr;
        }
        return std::exchange(request, nullptr);
    }

    bool interrupted() {
        std::lock_guard lock(mutex);
        return quit || request != nullptr;
    }

    void run();
};

namespace {

// The format of the game's own sounds. The stream is opened for it as soon as
// the worker starts, so that the first sound starts as fast as the others; a
// sound in another format reopens the stream.
pa_sample_spec usualFormat() {
    pa_sample_spec sampleFormat{};
    sampleFormat.format = PA_SAMPLE_S16NE;
    sampleFormat.rate = 22050;
    sampleFormat.channels = 1;
    return sampleFormat;
}

// The streams of the last two formats played, so that two sounds in
// different formats never reopen a stream as they alternate. A new stream
// starts with a little silence: a server may lose the first milliseconds of
// a stream that has just started (PulseAudio up to about 20, PipeWire up to
// about 50 in our measurements), and they should not be the sound's.
class Streams {
  public:
    explicit Streams(const PulseSimple& pulse)
        : pulse_(pulse), streams_{{Stream(pulse), Stream(pulse)}} {}

    // The stream for this format, opened if need be; nullptr if the server
    // cannot be reached.
    Stream* forFormat(const pa_sample_spec& sampleFormat) {
        for (std::size_t i = 0; i < streams_.size(); ++i) {
            if (streams_[i].isOpenFor(sampleFormat)) {
                last_ = i;
                return &streams_[i];
            }
        }
        last_ = 1 - last_;  // the slot used longer ago
        Stream& stream = streams_[last_];
        if (const int error = stream.openFor(sampleFormat); error != 0) {
            qCInfo(lcSound, "no stream for %u Hz, %u channel(s): %s", sampleFormat.rate,
                   unsigned{sampleFormat.channels}, pulse_.strerror(error));
            sayNoSound(pulse_.strerror(error));
            return nullptr;
        }
        const std::vector<std::uint8_t> silence(pulse_.usecToBytes(kLeadInUs, &sampleFormat), 0);
        return stream.write(silence.data(), silence.size()) ? &stream : nullptr;
    }

    // Drops whatever the server has not played yet.
    void silence() {
        for (Stream& stream : streams_) {
            stream.silence();
        }
    }

  private:
    const PulseSimple& pulse_;
    std::array<Stream, 2> streams_;
    std::size_t last_ = 0;
};

}  // namespace

void SoundPlayer::Shared::run() {
    const PulseSimple* pulse = loadPulseSimple();
    if (pulse == nullptr) {
        while (take() != nullptr) {
        }  // silent
        std::lock_guard lock(mutex);
        finished = true;
        changed.notify_all();
        return;
    }
    Streams streams(*pulse);
    if (!interrupted()) {
        streams.forFormat(usualFormat());
    }
    while (const char* name = take()) {
        // Whatever was playing stops, even if the new file cannot be played.
        streams.silence();
        const std::optional<quillbar::WavSound> sound = quillbar::readWavFile(name);
        if (!sound) {
            qCInfo(lcSound, "%s is not played", name);
            continue;
        }
        pa_sample_spec sampleFormat{};
        sampleFormat.format = PA_SAMPLE_S16NE;
        sampleFormat.rate = static_cast<std::uint32_t>(sound->sampleRate);
        sampleFormat.channels = static_cast<std::uint8_t>(sound->channels);
        Stream* stream = streams.forFormat(sampleFormat);
        if (stream == nullptr) {
            continue;
        }
        const auto* data = reinterpret_cast<const std::uint8_t*>(sound->samples.data());
        const std::size_t total = sound->samples.size() * sizeof(std::int16_t);
        const std::size_t piece = pulse->usecToBytes(kPieceUs, &sampleFormat);
        for (std::size_t done = 0; done < total && !interrupted();) {
            const std::size_t bytes = std::min(piece, total - done);
            if (!stream->write(data + done, bytes)) {
                break;
            }
            done += bytes;
        }
    }
    std::lock_guard lock(mutex);
    finished = true;
    changed.notify_all();
}

QByteArray soundStreamProperties(const QByteArray& appId, const QByteArray& fromPlayer) {
    // application.name is the stream's own name, given when it connects.
    QByteArray properties =
        "media.role=game application.id=" + appId + " application.icon_name=" + appId;
    if (!fromPlayer.trimmed().isEmpty()) {
        properties += ' ' + fromPlayer.trimmed();  // later entries win
    }
    return properties;
}

void describeSoundStream(const char* appId) {
    qputenv("PULSE_PROP", soundStreamProperties(appId, qgetenv("PULSE_PROP")));
}

SoundPlayer::SoundPlayer(QObject* parent) : QObject(parent), shared_(std::make_shared<Shared>()) {}

SoundPlayer::~SoundPlayer() {
    if (!worker_.joinable()) {
        return;  // never started
    }
    std::unique_lock lock(shared_->mutex);
    shared_->quit = true;
    shared_->changed.notify_all();
    // A sound server that stopped answering can hold the worker inside the
    // sound library; the program ends anyway, and the worker keeps its own
    // reference to the shared state.
    if (shared_->changed.wait_for(lock, kExitWait, [this] { return shared_->finished; })) {
        lock.unlock();
        worker_.join();
    } else {
        lock.unlock();
        worker_.detach();
        qCWarning(
            lcSound, "%ls",
            qUtf16Printable(QCoreApplication::translate(
                "SoundPlayer", "Quillbar: the sound server does not answer; ending without it")));
    }
}

void SoundPlayer::prepare() {
    if (!worker_.joinable()) {
        // The termination signals are handled on the main thread: the worker
        // blocks them, and so do the threads that the sound library starts
        // from it, which take its mask.
        sigset_t termination;
        sigemptyset(&termination);
        for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
            sigaddset(&termination, signal);
        }
        sigset_t previous;
        ::pthread_sigmask(SIG_BLOCK, &termination, &previous);
        worker_ = std::thread([shared = shared_] { shared->run(); });
        ::pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    }
}

void SoundPlayer::play(quillbar::Sound sound) {
    prepare();
    {
        std::lock_guard lock(shared_->mutex);
        shared_->request = fileName(sound);
    }
    shared_->changed.notify_all();
}

}  // namespace quillbar
