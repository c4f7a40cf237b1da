// The desktop's sound server through libpulse: PulseAudio, or PipeWire's
// Pulse server. The library is loaded at run time, when the game first needs
// it, so only its headers are used here.
//
// libpulse's own thread runs the connection (a threaded main loop). The
// player's worker writes under that loop's lock and waits on it for room. A
// stream that has played its last sound to the end is corked: the server
// then neither mixes it nor asks the game for more, so between sounds
// neither the server nor the game does any work for it. The next write
// uncorks it.
#include <pulse/context.h>
#include <pulse/error.h>
#include <pulse/stream.h>
#include <pulse/thread-mainloop.h>

#include <QtGlobal>

#include <cstdint>

#include "dynamiclibrary.h"
#include "soundserver.h"

namespace quillbar {

namespace {

constexpr const char* kLibrary = "libpulse.so.0";
constexpr pa_usec_t kTargetBufferUs = 40'000;  // what the server holds ahead
constexpr pa_usec_t kStartUs = 5'000;          // buffered before playback starts

// The functions of libpulse that the game uses, from the library loaded at
// run time. The declarations of its headers give their types.
struct Pulse {
    decltype(&::pa_threaded_mainloop_new) loopNew = nullptr;
    decltype(&::pa_threaded_mainloop_free) loopFree = nullptr;
    decltype(&::pa_threaded_mainloop_start) loopStart = nullptr;
    decltype(&::pa_threaded_mainloop_stop) loopStop = nullptr;
    decltype(&::pa_threaded_mainloop_lock) loopLock = nullptr;
    decltype(&::pa_threaded_mainloop_unlock) loopUnlock = nullptr;
    decltype(&::pa_threaded_mainloop_wait) loopWait = nullptr;
    decltype(&::pa_threaded_mainloop_signal) loopSignal = nullptr;
    decltype(&::pa_threaded_mainloop_get_api) loopApi = nullptr;
    decltype(&::pa_context_new) contextNew = nullptr;
    decltype(&::pa_context_set_state_callback) contextOnState = nullptr;
    decltype(&::pa_context_connect) contextConnect = nullptr;
    decltype(&::pa_context_get_state) contextState = nullptr;
    decltype(&::pa_context_errno) contextErrno = nullptr;
    decltype(&::pa_context_disconnect) contextDisconnect = nullptr;
    decltype(&::pa_context_unref) contextUnref = nullptr;
    decltype(&::pa_stream_new) streamNew = nullptr;
    decltype(&::pa_stream_set_state_callback) streamOnState = nullptr;
    decltype(&::pa_stream_set_write_callback) streamOnWritable = nullptr;
    decltype(&::pa_stream_connect_playback) streamConnect = nullptr;
    decltype(&::pa_stream_get_state) streamState = nullptr;
    decltype(&::pa_stream_writable_size) streamWritable = nullptr;
    decltype(&::pa_stream_write) streamWrite = nullptr;
    decltype(&::pa_stream_flush) streamFlush = nullptr;
    decltype(&::pa_stream_drain) streamDrain = nullptr;
    decltype(&::pa_stream_cork) streamCork = nullptr;
    decltype(&::pa_stream_disconnect) streamDisconnect = nullptr;
    decltype(&::pa_stream_unref) streamUnref = nullptr;
    decltype(&::pa_operation_get_state) operationState = nullptr;
    decltype(&::pa_operation_cancel) operationCancel = nullptr;
    decltype(&::pa_operation_unref) operationUnref = nullptr;
    decltype(&::pa_strerror) strerror = nullptr;
    decltype(&::pa_usec_to_bytes) usecToBytes = nullptr;

    bool resolve(DynamicLibrary& library) {
        return library.resolve("pa_threaded_mainloop_new", loopNew) &&
               library.resolve("pa_threaded_mainloop_free", loopFree) &&
               library.resolve("pa_threaded_mainloop_start", loopStart) &&
               library.resolve("pa_threaded_mainloop_stop", loopStop) &&
               library.resolve("pa_threaded_mainloop_lock", loopLock) &&
               library.resolve("pa_threaded_mainloop_unlock", loopUnlock) &&
               library.resolve("pa_threaded_mainloop_wait", loopWait) &&
               library.resolve("pa_threaded_mainloop_signal", loopSignal) &&
               library.resolve("pa_threaded_mainloop_get_api", loopApi) &&
               library.resolve("pa_context_new", contextNew) &&
               library.resolve("pa_context_set_state_callback", contextOnState) &&
               library.resolve("pa_context_connect", contextConnect) &&
               library.resolve("pa_context_get_state", contextState) &&
               library.resolve("pa_context_errno", contextErrno) &&
               library.resolve("pa_context_disconnect", contextDisconnect) &&
               library.resolve("pa_context_unref", contextUnref) &&
               library.resolve("pa_stream_new", streamNew) &&
               library.resolve("pa_stream_set_state_callback", streamOnState) &&
               library.resolve("pa_stream_set_write_callback", streamOnWritable) &&
               library.resolve("pa_stream_connect_playback", streamConnect) &&
               library.resolve("pa_stream_get_state", streamState) &&
               library.resolve("pa_stream_writable_size", streamWritable) &&
               library.resolve("pa_stream_write", streamWrite) &&
               library.resolve("pa_stream_flush", streamFlush) &&
               library.resolve("pa_stream_drain", streamDrain) &&
               library.resolve("pa_stream_cork", streamCork) &&
               library.resolve("pa_stream_disconnect", streamDisconnect) &&
               library.resolve("pa_stream_unref", streamUnref) &&
               library.resolve("pa_operation_get_state", operationState) &&
               library.resolve("pa_operation_cancel", operationCancel) &&
               library.resolve("pa_operation_unref", operationUnref) &&
               library.resolve("pa_strerror", strerror) &&
               library.resolve("pa_usec_to_bytes", usecToBytes);
    }
};

// Holds the main loop's lock for a scope.
class Locked {
  public:
    Locked(const Pulse& pulse, pa_threaded_mainloop* loop) : pulse_(pulse), loop_(loop) {
        pulse_.loopLock(loop_);
    }
    Locked(const Locked&) = delete;
    Locked& operator=(const Locked&) = delete;
    ~Locked() { pulse_.loopUnlock(loop_); }

  private:
    const Pulse& pulse_;
    pa_threaded_mainloop* loop_;
};

// Wakes whoever waits on the main loop: a state changed, room came, an
// operation ended.
void wake(void* loop) {
    // The loop's own functions are not at hand here; the pointer carries them.
    auto* self = static_cast<std::pair<const Pulse*, pa_threaded_mainloop*>*>(loop);
    self->first->loopSignal(self->second, 0);
}

class PulseStream : public SoundServer::Stream {
  public:
    // Made with the main loop's lock held.
    PulseStream(const Pulse& pulse, pa_threaded_mainloop* loop, pa_context* context,
                pa_stream* stream)
        : pulse_(pulse), loop_(loop), context_(context), stream_(stream), waker_(&pulse, loop) {
        pulse_.streamOnState(
            stream_, [](pa_stream* /*stream*/, void* waker) { wake(waker); }, &waker_);
        pulse_.streamOnWritable(
            stream_, [](pa_stream* /*stream*/, std::size_t /*bytes*/, void* waker) { wake(waker); },
            &waker_);
    }
    PulseStream(const PulseStream&) = delete;
    PulseStream& operator=(const PulseStream&) = delete;
    ~PulseStream() override {
        const Locked lock(pulse_, loop_);
        forgetDrain();
        pulse_.streamOnState(stream_, nullptr, nullptr);
        pulse_.streamOnWritable(stream_, nullptr, nullptr);
        pulse_.streamDisconnect(stream_);
        pulse_.streamUnref(stream_);
    }

    // Waits until the stream is ready; false and why when it failed.
    bool connected(std::string& why) {
        const Locked lock(pulse_, loop_);
        while (pulse_.streamState(stream_) == PA_STREAM_CREATING) {
            pulse_.loopWait(loop_);
        }
        return good(why);
    }

    bool write(const void* data, std::size_t bytes, std::string& why) override {
        const Locked lock(pulse_, loop_);
        wakeUp();
        const auto* next = static_cast<const std::uint8_t*>(data);
        while (bytes > 0) {
            if (!good(why)) {
                return false;
            }
            const std::size_t room = pulse_.streamWritable(stream_);
            if (room == static_cast<std::size_t>(-1)) {
                return failed(why);
            }
            if (room == 0) {
                pulse_.loopWait(loop_);
                continue;
            }
            const std::size_t piece = std::min(room, bytes);
            if (pulse_.streamWrite(stream_, next, piece, nullptr, 0, PA_SEEK_RELATIVE) < 0) {
                return failed(why);
            }
            next += piece;
            bytes -= piece;
        }
        return true;
    }

    bool flush(std::string& why) override {
        const Locked lock(pulse_, loop_);
        forgetDrain();
        if (!good(why)) {
            return false;
        }
        pa_operation* flushing = pulse_.streamFlush(
            stream_, [](pa_stream* /*stream*/, int /*success*/, void* waker) { wake(waker); },
            &waker_);
        if (flushing == nullptr) {
            return failed(why);
        }
        while (pulse_.operationState(flushing) == PA_OPERATION_RUNNING && good(why)) {
            pulse_.loopWait(loop_);
        }
        pulse_.operationUnref(flushing);
        return good(why);
    }

    // What was written plays to its end; then the stream is corked.
    bool rest(std::string& why) override {
        const Locked lock(pulse_, loop_);
        if (draining_ != nullptr || corked_) {
            return true;
        }
        if (!good(why)) {
            return false;
        }
        draining_ = pulse_.streamDrain(stream_, &PulseStream::drained, this);
        return draining_ != nullptr || failed(why);
    }

  private:
    // On libpulse's thread, with the lock held: the last sound has played.
    static void drained(pa_stream* stream, int /*success*/, void* self) {
        auto* pulseStream = static_cast<PulseStream*>(self);
        if (pulseStream->draining_ == nullptr) {
            return;  // a write came first
        }
        pulseStream->pulse_.operationUnref(pulseStream->draining_);
        pulseStream->draining_ = nullptr;
        pa_operation* corking = pulseStream->pulse_.streamCork(stream, 1, nullptr, nullptr);
        if (corking != nullptr) {
            pulseStream->pulse_.operationUnref(corking);
            pulseStream->corked_ = true;
        }
    }

    // A write is coming: no corking at the end of the drain, and a corked
    // stream plays again.
    void wakeUp() {
        forgetDrain();
        if (corked_) {
            pa_operation* uncorking = pulse_.streamCork(stream_, 0, nullptr, nullptr);
            if (uncorking != nullptr) {
                pulse_.operationUnref(uncorking);
            }
            corked_ = false;
        }
    }

    void forgetDrain() {
        if (draining_ != nullptr) {
            pulse_.operationCancel(draining_);
            pulse_.operationUnref(draining_);
            draining_ = nullptr;
        }
    }

    bool good(std::string& why) {
        if (pulse_.streamState(stream_) == PA_STREAM_READY) {
            return true;
        }
        return failed(why);
    }

    bool failed(std::string& why) {
        why = pulse_.strerror(pulse_.contextErrno(context_));
        return false;
    }

    const Pulse& pulse_;
    pa_threaded_mainloop* loop_;
    pa_context* context_;
    pa_stream* stream_;
    std::pair<const Pulse*, pa_threaded_mainloop*> waker_;
    pa_operation* draining_ = nullptr;  // a drain that corks when it ends
    bool corked_ = false;
};

class PulseServer : public SoundServer {
  public:
    explicit PulseServer(const Pulse& pulse) : pulse_(pulse), waker_(&pulse_, nullptr) {}
    PulseServer(const PulseServer&) = delete;
    PulseServer& operator=(const PulseServer&) = delete;
    ~PulseServer() override {
        if (loop_ == nullptr) {
            return;
        }
        pulse_.loopStop(loop_);
        if (context_ != nullptr) {
            pulse_.contextOnState(context_, nullptr, nullptr);
            pulse_.contextDisconnect(context_);
            pulse_.contextUnref(context_);
        }
        pulse_.loopFree(loop_);
    }

    // The server holds at most 40 ms ahead, so a sound starts within a few
    // milliseconds after a pause and is cut off as fast.
    std::unique_ptr<Stream> open(Format format, std::string& why) override {
        if (!connect(why)) {
            return nullptr;
        }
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
        std::unique_ptr<PulseStream> made;
        {
            // The stream's callbacks are set before it can call them.
            const Locked lock(pulse_, loop_);
            pa_stream* stream = pulse_.streamNew(context_, "Game sounds", &sampleFormat, nullptr);
            if (stream == nullptr) {
                why = pulse_.strerror(pulse_.contextErrno(context_));
                return nullptr;
            }
            made = std::make_unique<PulseStream>(pulse_, loop_, context_, stream);
            // The latency is the buffer's, as small as asked; no timing
            // queries run in the background.
            if (pulse_.streamConnect(stream, nullptr, &attr, PA_STREAM_ADJUST_LATENCY, nullptr,
                                     nullptr) < 0) {
                why = pulse_.strerror(pulse_.contextErrno(context_));
                return nullptr;
            }
        }
        if (!made->connected(why)) {
            return nullptr;
        }
        return made;
    }

  private:
    // Connects to the server, or finds the connection made before; false
    // and why when the server cannot be reached. A connection that failed
    // is made afresh at the next stream, as the server may be back.
    bool connect(std::string& why) {
        if (loop_ == nullptr) {
            loop_ = pulse_.loopNew();
            if (loop_ == nullptr || pulse_.loopStart(loop_) < 0) {
                why = pulse_.strerror(PA_ERR_INTERNAL);
                return false;
            }
            waker_.second = loop_;
        }
        const Locked lock(pulse_, loop_);
        if (context_ != nullptr) {
            const pa_context_state_t state = pulse_.contextState(context_);
            if (state == PA_CONTEXT_FAILED || state == PA_CONTEXT_TERMINATED) {
                pulse_.contextOnState(context_, nullptr, nullptr);
                pulse_.contextUnref(context_);
                context_ = nullptr;
            }
        }
        if (context_ == nullptr) {
            // "Quillbar" names the game's client, as a mixer shows it;
            // PULSE_PROP adds the game's properties (describeSoundStream).
            context_ = pulse_.contextNew(pulse_.loopApi(loop_), "Quillbar");
            if (context_ == nullptr) {
                why = pulse_.strerror(PA_ERR_INTERNAL);
                return false;
            }
            pulse_.contextOnState(
                context_, [](pa_context* /*context*/, void* waker) { wake(waker); }, &waker_);
            if (pulse_.contextConnect(context_, nullptr, PA_CONTEXT_NOFLAGS, nullptr) < 0) {
                why = pulse_.strerror(pulse_.contextErrno(context_));
                return false;
            }
        }
        for (;;) {
            switch (pulse_.contextState(context_)) {
                case PA_CONTEXT_READY:
                    return true;
                case PA_CONTEXT_FAILED:
                case PA_CONTEXT_TERMINATED:
                    why = pulse_.strerror(pulse_.contextErrno(context_));
                    return false;
                case PA_CONTEXT_UNCONNECTED:
                case PA_CONTEXT_CONNECTING:
                case PA_CONTEXT_AUTHORIZING:
                case PA_CONTEXT_SETTING_NAME:
                    pulse_.loopWait(loop_);
                    break;
            }
        }
    }

    Pulse pulse_;
    std::pair<const Pulse*, pa_threaded_mainloop*> waker_;
    pa_threaded_mainloop* loop_ = nullptr;
    pa_context* context_ = nullptr;
};

}  // namespace

std::unique_ptr<SoundServer> loadSoundServer(std::string& why, std::string& detail) {
    DynamicLibrary library(kLibrary);
    if (!library.isLoaded()) {
        why = library.error();
        return nullptr;
    }
    Pulse api;
    if (!api.resolve(library)) {
        detail = std::string(kLibrary) + ": " + library.error();
        why = QT_TRANSLATE_NOOP("SoundPlayer", "libpulse.so.0 lacks a function");
        return nullptr;
    }
    detail = std::string(kLibrary) + " loaded";
    return std::make_unique<PulseServer>(api);
}

}  // namespace quillbar
