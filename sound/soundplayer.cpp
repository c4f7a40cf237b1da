#include "soundplayer.h"

#include <QCoreApplication>
#include <QLoggingCategory>

#include <algorithm>
#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <utility>
#include <vector>

#include "formatslog.h"
#include "termination.h"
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
// drops what the server still holds (a flush) and starts the new one. Once a
// sound is handed over whole, the stream rests: it plays to the end, and
// then neither the server nor the game does any work for it until the next
// sound.
//
// The worker writes nothing to the log itself: what it has to say goes to the
// player's thread, which writes it. So the log's handler (a test framework's,
// say) is only ever called from the thread that made the player, and a worker
// that a stuck sound server keeps past the player's end touches nothing of
// the program's but the state it shares with the player.

namespace quillbar {

// Why the game is silent, or a sound was cut short: the library that could
// not be loaded, the server's error texts. Only the warnings show unless asked
// for (QT_LOGGING_RULES="quillbar.sound=true").
Q_LOGGING_CATEGORY(lcSound, "quillbar.sound", QtWarningMsg)

namespace {

using std::chrono::microseconds;

constexpr microseconds kPiece{10'000};    // what one write hands over
constexpr microseconds kLeadIn{100'000};  // silence ahead of a new stream's first sound
constexpr auto kExitWait = std::chrono::seconds(1);

const char* fileName(quillbar::Sound sound) {
    switch (sound) {
        case quillbar::Sound::Eat:
            return "eat.wav";
        case quillbar::Sound::Ouch:
            return "ouch.wav";
    }
    return "ouch.wav";
}

// The format of the game's own sounds. The stream is opened for it as soon as
// the worker starts, so that the first sound starts as fast as the others; a
// sound in another format reopens the stream.
constexpr SoundServer::Format kUsualFormat{22050, 1};

// A line the worker has to say, for the player's thread to write.
struct Line {
    enum class Kind {
        NoSound,      // "no sound"; TEXT is why, translated there
        Info,         // TEXT goes to the sound's log as it is
        Debug,        // likewise
        FileRefused,  // TEXT names the file, REASON says why it gives nothing
    };
    Kind kind;
    std::string text;
    QString reason;
};

void write(const Line& line) {
    switch (line.kind) {
        case Line::Kind::NoSound:
            // In the player's language; WHY is the sound library's own message,
            // or one of the game's (QT_TRANSLATE_NOOP in "SoundPlayer").
            qCWarning(lcSound, "%ls",
                      qUtf16Printable(
                          QCoreApplication::translate("SoundPlayer", "Quillbar: no sound (%1)")
                              .arg(QCoreApplication::translate("SoundPlayer", line.text.c_str()))));
            break;
        case Line::Kind::Info:
            qCInfo(lcSound, "%s", line.text.c_str());
            break;
        case Line::Kind::Debug:
            qCDebug(lcSound, "%s", line.text.c_str());
            break;
        case Line::Kind::FileRefused:
            qCWarning(lcFormats, "%s: %ls", line.text.c_str(), qUtf16Printable(line.reason));
            break;
    }
}

// What the worker's parts say through.
class Voice {
  public:
    // Hands a line to the player's thread; dropped once the player has gone.
    virtual void say(Line line) = 0;
    // Says once that the game is silent, and why.
    virtual void sayNoSound(std::string why) = 0;

  protected:
    virtual ~Voice() = default;
};

}  // namespace

struct SoundPlayer::Shared : Voice {
    std::mutex mutex;
    std::condition_variable changed;
    const char* request = nullptr;  // the sound asked for last, not yet taken
    bool quit = false;
    bool finished = false;
    // The player, while the worker may still hand it lines; nullptr once it
    // has gone.
    SoundPlayer* owner = nullptr;
    std::vector<Line> said;  // not yet written by the player's thread
    ServerLoader load;
    bool toldNoSound = false;  // the worker's own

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

    bool quitting() {
        std::lock_guard lock(mutex);
        return quit;
    }

    void say(Line line) override {
        std::lock_guard lock(mutex);
        if (owner == nullptr) {
            return;
        }
        said.push_back(std::move(line));
        if (said.size() == 1) {
            QMetaObject::invokeMethod(
                owner, [owner = owner] { owner->writeWhatWasSaid(); }, Qt::QueuedConnection);
        }
    }

    void sayNoSound(std::string why) override {
        if (!std::exchange(toldNoSound, true)) {
            say({Line::Kind::NoSound, std::move(why), {}});
        }
    }

    void run();
    void end() {
        std::lock_guard lock(mutex);
        finished = true;
        changed.notify_all();
    }
};

namespace {

// The streams of the last two formats played, so that two sounds in
// different formats never reopen a stream as they alternate. A new stream
// starts with a little silence: a server may lose the first milliseconds of
// a stream that has just started (PulseAudio up to about 20, PipeWire up to
// about 50 in our measurements), and they should not be the sound's. A
// stream that fails is closed, and opened again when next needed.
class Streams {
  public:
    struct Slot {
        SoundServer::Format format;
        std::unique_ptr<SoundServer::Stream> stream;
    };

    Streams(SoundServer& server, Voice& voice) : server_(server), voice_(voice) {}

    // The stream for this format, opened if need be; nullptr if the server
    // cannot be reached.
    Slot* forFormat(SoundServer::Format format) {
        for (std::size_t i = 0; i < slots_.size(); ++i) {
            Slot& slot = slots_[i];
            if (slot.stream && slot.format.rate == format.rate &&
                slot.format.channels == format.channels) {
                last_ = i;
                return &slot;
            }
        }
        last_ = 1 - last_;  // the slot used longer ago
        Slot& slot = slots_[last_];
        slot.stream.reset();
        slot.format = format;
        std::string why;
        slot.stream = server_.open(format, why);
        if (!slot.stream) {
            voice_.say({Line::Kind::Info,
                        "no stream for " + std::to_string(format.rate) + " Hz, " +
                            std::to_string(unsigned{format.channels}) + " channel(s): " + why,
                        {}});
            voice_.sayNoSound(why);
            return nullptr;
        }
        const std::vector<std::uint8_t> silence(bytesFor(kLeadIn, format), 0);
        return write(slot, silence.data(), silence.size()) && rest(slot) ? &slot : nullptr;
    }

    // Lets what was written play to its end; then the server does no work
    // for the stream until the next sound. A failure closes the stream.
    bool rest(Slot& slot) {
        std::string why;
        if (!slot.stream->rest(why)) {
            slot.stream.reset();
            voice_.say({Line::Kind::Info,
                        "letting the sound server rest failed (" + why + "); the stream is closed",
                        {}});
            return false;
        }
        return true;
    }

    // Blocks until the server has room; a failure closes the stream.
    bool write(Slot& slot, const void* data, std::size_t bytes) {
        std::string why;
        if (!slot.stream->write(data, bytes, why)) {
            slot.stream.reset();
            voice_.say({Line::Kind::Info,
                        "writing to the sound server failed (" + why + "); the stream is closed",
                        {}});
            return false;
        }
        return true;
    }

    // Drops whatever the server has not played yet.
    void silence() {
        for (Slot& slot : slots_) {
            std::string why;
            if (slot.stream && !slot.stream->flush(why)) {
                slot.stream.reset();
                voice_.say({Line::Kind::Info,
                            "dropping the queued sound failed (" + why + "); the stream is closed",
                            {}});
            }
        }
    }

  private:
    SoundServer& server_;
    Voice& voice_;
    std::array<Slot, 2> slots_{};
    std::size_t last_ = 0;
};

}  // namespace

void SoundPlayer::Shared::run() {
    std::string why;
    std::string detail;
    const std::unique_ptr<SoundServer> server = load(why, detail);
    if (!detail.empty()) {
        say({server ? Line::Kind::Debug : Line::Kind::Info, detail, {}});
    }
    if (!server) {
        sayNoSound(why);
        while (take() != nullptr) {
        }  // silent
        end();
        return;
    }
    {
        Streams streams(*server, *this);
        if (!interrupted()) {
            streams.forFormat(kUsualFormat);
        }
        while (const char* name = take()) {
            // Whatever was playing stops, even if the new file cannot be played.
            streams.silence();
            if (quitting()) {
                break;  // the player is ending: no more files, no more lines
            }
            const std::optional<quillbar::WavSound> sound =
                quillbar::readWavFile(name, [this, name](const QString& reason) {
                    say({Line::Kind::FileRefused, name, reason});
                });
            if (!sound) {
                say({Line::Kind::Info, std::string(name) + " is not played", {}});
                continue;
            }
            const SoundServer::Format format{static_cast<std::uint32_t>(sound->sampleRate),
                                             static_cast<std::uint8_t>(sound->channels)};
            Streams::Slot* slot = streams.forFormat(format);
            if (slot == nullptr) {
                continue;
            }
            const auto* data = reinterpret_cast<const std::uint8_t*>(sound->samples.data());
            const std::size_t total = sound->samples.size() * sizeof(std::int16_t);
            const std::size_t piece = bytesFor(kPiece, format);
            std::size_t done = 0;
            while (done < total && !interrupted()) {
                const std::size_t bytes = std::min(piece, total - done);
                if (!streams.write(*slot, data + done, bytes)) {
                    break;
                }
                done += bytes;
            }
            if (done == total) {
                streams.rest(*slot);  // played whole: nothing more until the next sound
            }
        }
    }
    end();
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

SoundPlayer::SoundPlayer(QObject* parent) : SoundPlayer(loadSoundServer, parent) {}

SoundPlayer::SoundPlayer(ServerLoader load, QObject* parent)
    : QObject(parent), shared_(std::make_shared<Shared>()) {
    shared_->owner = this;
    shared_->load = std::move(load);
}

SoundPlayer::~SoundPlayer() {
    if (!worker_.joinable()) {
        return;  // never started
    }
    std::unique_lock lock(shared_->mutex);
    shared_->quit = true;
    shared_->changed.notify_all();
    // A sound server that stopped answering can hold the worker inside the
    // sound library; the program ends anyway. The worker keeps its own
    // reference to the shared state, and from here on hands nothing over.
    if (shared_->changed.wait_for(lock, kExitWait, [this] { return shared_->finished; })) {
        lock.unlock();
        worker_.join();
        writeWhatWasSaid();
    } else {
        shared_->owner = nullptr;
        const std::vector<Line> said = std::exchange(shared_->said, {});
        lock.unlock();
        worker_.detach();
        for (const Line& line : said) {
            write(line);
        }
        qCWarning(
            lcSound, "%ls",
            qUtf16Printable(QCoreApplication::translate(
                "SoundPlayer", "Quillbar: the sound server does not answer; ending without it")));
    }
}

void SoundPlayer::writeWhatWasSaid() {
    std::vector<Line> said;
    {
        std::lock_guard lock(shared_->mutex);
        said = std::exchange(shared_->said, {});
    }
    for (const Line& line : said) {
        write(line);
    }
}

void SoundPlayer::prepare() {
    if (!worker_.joinable()) {
        // The termination signals are answered on the main thread: the worker
        // takes none, and nor do the threads that the sound library starts
        // from it.
        worker_ = startWithoutTerminationSignals([shared = shared_] { shared->run(); });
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
