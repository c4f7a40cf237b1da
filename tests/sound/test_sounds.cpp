// The sound player: which file each sound plays, a new sound cutting off the
// one playing, the one line that says the game is silent, and its end when
// the files are FIFOs, when no sound server answers and when the server
// stops answering in the middle of a sound. Needs no display and no sound
// server: most tests give the player a fake server that notes what reaches
// it. The WAV reader's own tests are in tests/formats.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "logcapture.h"
#include "soundplayer.h"
#include "soundserver.h"

using namespace quillbar;

namespace {

using quillbar::Sound;

// The test's sounds: steady levels, so that every piece written says whose
// it is. 22050 Hz mono, like the game's own.
constexpr std::int16_t kEatLevel = 1000;
constexpr std::int16_t kOuchLevel = 2000;
constexpr int kEatFrames = 2205;   // 0.1 s
constexpr int kOuchFrames = 9261;  // 0.42 s
constexpr std::size_t kEatBytes = std::size_t{kEatFrames} * 2;
constexpr std::size_t kOuchBytes = std::size_t{kOuchFrames} * 2;

void writeWav(const QString& path, std::int16_t level, int frames) {
    QByteArray bytes;
    auto put = [&bytes](std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i) {
            bytes.append(static_cast<char>((value >> (8 * i)) & 0xffu));
        }
    };
    const auto dataBytes = static_cast<std::uint32_t>(frames * 2);
    bytes.append("RIFF");
    put(36 + dataBytes, 4);
    bytes.append("WAVEfmt ");
    put(16, 4);
    put(1, 2);          // PCM
    put(1, 2);          // mono
    put(22050, 4);      // frames a second
    put(22050 * 2, 4);  // bytes a second
    put(2, 2);          // bytes a frame
    put(16, 2);         // bits a sample
    bytes.append("data");
    put(dataBytes, 4);
    for (int i = 0; i < frames; ++i) {
        put(static_cast<std::uint16_t>(level), 2);
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// What reached the fake server, in order, shared between the test and the
// player's worker; it outlives the server, which the worker owns.
struct ServerLog {
    std::mutex mutex;
    std::condition_variable changed;
    // "open", "flush", "rest", and per write whose it is: "silence", "eat",
    // "ouch".
    std::vector<std::string> events;
    std::size_t eatBytes = 0;
    std::size_t ouchBytes = 0;
    std::string refuseWith;     // not empty: every open fails so
    std::string holdWritesOf;   // writes of this sound wait for release()
    bool writeWaiting = false;  // a write waits for release()
    bool released = false;
    bool failReleasedWrites = false;
    bool serverGone = false;  // the worker has ended and dropped the server

    int count(const std::string& event) {
        std::lock_guard lock(mutex);
        return static_cast<int>(std::count(events.begin(), events.end(), event));
    }
    template <typename Question>
    auto query(Question question) {
        std::lock_guard lock(mutex);
        return question();
    }
    void release(bool fail) {
        std::lock_guard lock(mutex);
        released = true;
        failReleasedWrites = fail;
        changed.notify_all();
    }
};

class FakeStream : public SoundServer::Stream {
  public:
    explicit FakeStream(std::shared_ptr<ServerLog> log) : log_(std::move(log)) {}

    bool write(const void* data, std::size_t bytes, std::string& why) override {
        std::unique_lock lock(log_->mutex);
        const std::int16_t first = *static_cast<const std::int16_t*>(data);
        const std::string whose = first == kEatLevel    ? "eat"
                                  : first == kOuchLevel ? "ouch"
                                                        : "silence";
        log_->events.push_back(whose);
        if (whose == log_->holdWritesOf) {
            log_->writeWaiting = true;
            log_->changed.wait(lock, [this] { return log_->released; });
            log_->writeWaiting = false;
            if (log_->failReleasedWrites) {
                why = "Connection terminated";
                return false;
            }
        }
        (whose == "eat" ? log_->eatBytes : whose == "ouch" ? log_->ouchBytes : skipped_) += bytes;
        return true;
    }

    bool flush(std::string& /*error*/) override {
        std::lock_guard lock(log_->mutex);
        log_->events.emplace_back("flush");
        return true;
    }

    bool rest(std::string& /*error*/) override {
        std::lock_guard lock(log_->mutex);
        log_->events.emplace_back("rest");
        return true;
    }

  private:
    std::shared_ptr<ServerLog> log_;
    std::size_t skipped_ = 0;
};

class FakeServer : public SoundServer {
  public:
    explicit FakeServer(std::shared_ptr<ServerLog> log) : log_(std::move(log)) {}
    ~FakeServer() override {
        std::lock_guard lock(log_->mutex);
        log_->serverGone = true;
    }

    std::unique_ptr<Stream> open(Format format, std::string& why) override {
        std::lock_guard lock(log_->mutex);
        log_->events.emplace_back("open");
        if (format.rate != 22050 || format.channels != 1) {
            log_->events.emplace_back("unexpected format");
        }
        if (!log_->refuseWith.empty()) {
            why = log_->refuseWith;
            return nullptr;
        }
        return std::make_unique<FakeStream>(log_);
    }

  private:
    std::shared_ptr<ServerLog> log_;
};

SoundPlayer::ServerLoader fakeServer(const std::shared_ptr<ServerLog>& log) {
    return [log](std::string&, std::string&) { return std::make_unique<FakeServer>(log); };
}

// The lines of the sound's log, and whether each came on the thread that
// made the player (the test's) and while the player lived. Lines on the
// test's thread go on to the test framework too.
struct SoundLine {
    QString text;
    bool onTestThread;
    bool playerLived;
};
std::mutex soundLinesMutex;
std::vector<SoundLine> soundLines;
bool playerLives = false;
QtMessageHandler testFrameworkHandler = nullptr;

void noteSoundLines(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    const bool onTestThread = QThread::currentThread() == QCoreApplication::instance()->thread();
    if (qstrcmp(context.category, "quillbar.sound") == 0) {
        std::lock_guard lock(soundLinesMutex);
        soundLines.push_back({text, onTestThread, playerLives});
    }
    if (onTestThread) {
        testFrameworkHandler(type, context, text);
    }
}

class SoundLines {
  public:
    SoundLines() {
        std::lock_guard lock(soundLinesMutex);
        soundLines.clear();
        testFrameworkHandler = qInstallMessageHandler(noteSoundLines);
    }
    ~SoundLines() { qInstallMessageHandler(testFrameworkHandler); }
    SoundLines(const SoundLines&) = delete;
    SoundLines& operator=(const SoundLines&) = delete;

    std::vector<SoundLine> lines() const {
        std::lock_guard lock(soundLinesMutex);
        return soundLines;
    }
    int count(const QString& text) const {
        int found = 0;
        for (const SoundLine& line : lines()) {
            found += line.text == text ? 1 : 0;
        }
        return found;
    }
};

}  // namespace

Q_DECLARE_METATYPE(quillbar::Sound)

class TestSounds : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString startDir_;

  private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        startDir_ = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir_.path()));
    }

    void cleanupTestCase() { QDir::setCurrent(startDir_); }

    void init() {
        for (const char* name : {"eat.wav", "ouch.wav"}) {
            QFile::remove(dir_.filePath(name));
        }
        writeWav(dir_.filePath("eat.wav"), kEatLevel, kEatFrames);
        writeWav(dir_.filePath("ouch.wav"), kOuchLevel, kOuchFrames);
    }

    // The stream is named for the desktop by its entry and icon and marked as
    // a game; what the player set in PULSE_PROP comes last and wins.
    void streamPropertiesNameTheGame_data() {
        QTest::addColumn<QByteArray>("fromPlayer");
        QTest::addColumn<QByteArray>("expected");
        const QByteArray game =
            "media.role=game application.id=io.github.quillbar.Quillbar "
            "application.icon_name=io.github.quillbar.Quillbar";
        QTest::newRow("none") << QByteArray() << game;
        QTest::newRow("blank") << QByteArray(" \t") << game;
        QTest::newRow("the player's own")
            << QByteArray("module-stream-restore.id=x ") << game + " module-stream-restore.id=x";
        QTest::newRow("the player's role wins")
            << QByteArray("media.role=music") << game + " media.role=music";
    }
    void streamPropertiesNameTheGame() {
        QFETCH(QByteArray, fromPlayer);
        QFETCH(QByteArray, expected);
        QCOMPARE(soundStreamProperties("io.github.quillbar.Quillbar", fromPlayer), expected);
    }

    // Each sound plays its own file, whole, after the new stream's lead-in
    // of silence; nothing of the other file reaches the server.
    void eachSoundPlaysItsOwnFile_data() {
        QTest::addColumn<Sound>("sound");
        QTest::addColumn<bool>("eat");
        QTest::newRow("Eat: eat.wav") << Sound::Eat << true;
        QTest::newRow("Ouch: ouch.wav") << Sound::Ouch << false;
    }
    void eachSoundPlaysItsOwnFile() {
        QFETCH(Sound, sound);
        QFETCH(bool, eat);
        const auto log = std::make_shared<ServerLog>();
        SoundPlayer player(fakeServer(log));
        player.play(sound);
        const std::size_t whole = eat ? kEatBytes : kOuchBytes;
        QTRY_VERIFY(log->query([&] { return (eat ? log->eatBytes : log->ouchBytes) == whole; }));
        QCOMPARE(log->count(eat ? "ouch" : "eat"), 0);
        QCOMPARE(log->count("open"), 1);
        QCOMPARE(log->count("unexpected format"), 0);
        QVERIFY(log->query([&] { return log->events.at(1) == "silence"; }));
    }

    // A sound asked for while another plays cuts that one off: what the
    // server holds of it is dropped, and the new one plays whole.
    void aNewSoundCutsOffThePlayingOne() {
        const auto log = std::make_shared<ServerLog>();
        log->holdWritesOf = "ouch";
        SoundPlayer player(fakeServer(log));
        player.play(Sound::Ouch);
        QTRY_VERIFY(log->query([&] { return log->writeWaiting; }));
        player.play(Sound::Eat);
        log->release(false);
        QTRY_VERIFY(log->query([&] { return log->eatBytes == kEatBytes; }));
        const std::vector<std::string> events = log->query([&] { return log->events; });
        const auto ouch = std::find(events.begin(), events.end(), "ouch");
        const auto eat = std::find(events.begin(), events.end(), "eat");
        QVERIFY(ouch < eat);
        QVERIFY(std::find(ouch, eat, "flush") != eat);
        QVERIFY(log->query([&] { return log->ouchBytes < kOuchBytes; }));
        QCOMPARE(log->count("ouch"), 1);  // the piece it was writing, no more
    }

    // Between sounds the server does no work for the game: the stream rests
    // once the lead-in and each sound are handed over whole, and not while
    // a sound is still being handed over (a sound cut off by the next one
    // goes straight on to that one).
    void theStreamRestsBetweenSoundsOnly() {
        const auto log = std::make_shared<ServerLog>();
        log->holdWritesOf = "ouch";
        SoundPlayer player(fakeServer(log));
        player.prepare();  // the stream opens at the player's first key
        QTRY_COMPARE(log->count("rest"), 1);
        player.play(Sound::Ouch);
        QTRY_VERIFY(log->query([&] { return log->writeWaiting; }));
        player.play(Sound::Eat);
        log->release(false);
        QTRY_VERIFY(log->query([&] { return log->eatBytes == kEatBytes; }));
        QTRY_VERIFY(log->query([&] { return log->events.back() == "rest"; }));
        std::vector<std::string> kinds = log->query([&] { return log->events; });
        // One entry per stretch of writes of one kind.
        kinds.erase(std::unique(kinds.begin(), kinds.end()), kinds.end());
        const std::vector<std::string> expected = {"open", "silence", "rest", "flush",
                                                   "ouch", "flush",   "eat",  "rest"};
        QCOMPARE(kinds, expected);
    }

    // With no sound library, or a server that refuses every stream, the
    // player says so once, however many sounds are asked for, and on the
    // thread that made it: the test framework's log handler is not safe to
    // call from another thread.
    void noSoundIsSaidOnceOnThePlayersThread_data() {
        QTest::addColumn<bool>("library");
        QTest::newRow("no library") << false;
        QTest::newRow("the server refuses streams") << true;
    }
    void noSoundIsSaidOnceOnThePlayersThread() {
        QFETCH(bool, library);
        const SoundLines lines;
        const auto log = std::make_shared<ServerLog>();
        log->refuseWith = "Connection refused";
        const QString said = library ? QStringLiteral("Quillbar: no sound (Connection refused)")
                                     : QStringLiteral("Quillbar: no sound (no library here)");
        QTest::ignoreMessage(QtWarningMsg, qPrintable(said));
        {
            SoundPlayer player(library ? fakeServer(log) : [](std::string& why, std::string&) {
                why = "no library here";
                return std::unique_ptr<SoundServer>();
            });
            player.play(Sound::Eat);
            QTRY_COMPARE(lines.count(said), 1);
            for (int i = 1; i <= 3; ++i) {
                const int opened = log->count("open");
                player.play(i % 2 == 0 ? Sound::Eat : Sound::Ouch);
                if (library) {
                    // Every sound tries a stream again.
                    QTRY_VERIFY(log->count("open") > opened);
                }
            }
        }
        QCOMPARE(lines.count(said), 1);
        for (const SoundLine& line : lines.lines()) {
            QVERIFY2(line.onTestThread, qPrintable(line.text));
        }
    }

    // A server that stops answering in the middle of a sound: the player
    // ends after its wait and says so; the worker, when the server lets it
    // go at last, ends too without writing a line, since the program's log
    // and its handler may be gone by then.
    void aWorkerLeftBehindSaysNothing() {
        QLoggingCategory::setFilterRules(QStringLiteral("quillbar.sound.info=true"));
        const SoundLines lines;
        const auto log = std::make_shared<ServerLog>();
        log->holdWritesOf = "eat";
        QTest::ignoreMessage(QtWarningMsg,
                             "Quillbar: the sound server does not answer; ending without it");
        {
            SoundPlayer player(fakeServer(log));
            playerLives = true;
            player.play(Sound::Eat);
            QTRY_VERIFY(log->query([&] { return log->writeWaiting; }));
        }
        playerLives = false;
        log->release(true);  // the write fails: the worker would say why
        QTRY_VERIFY(log->query([&] { return log->serverGone; }));
        QLoggingCategory::setFilterRules(QString());
        for (const SoundLine& line : lines.lines()) {
            QVERIFY2(line.onTestThread && line.playerLived, qPrintable(line.text));
        }
    }

    // With FIFOs for both sounds and no sound server, a play returns at once
    // and the player ends at once: its worker ends too, and is not left
    // behind, which the player would say. The real sound library, if the
    // machine has it, looks for a server that is not there.
    void playerNeverWaitsOnFifosOrAMissingServer() {
        QTest::failOnWarning(QRegularExpression(QStringLiteral("does not answer")));
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        for (const char* name : {"eat.wav", "ouch.wav"}) {
            QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath(name)).constData(), 0600), 0);
        }
        QVERIFY(QDir::setCurrent(dir.path()));
        const bool serverSet = qEnvironmentVariableIsSet("PULSE_SERVER");
        const QByteArray server = qgetenv("PULSE_SERVER");
        qputenv("PULSE_SERVER", QFile::encodeName("unix:" + dir.filePath("no-server")));

        const LogCapture refusals;
        // Whether the worker has turned the FIFO of this name away.
        auto metFifo = [seen = QStringList()](const char* name) mutable {
            seen += LogCapture::take();
            return !seen.filter(QStringLiteral("warning: %1: ").arg(QLatin1String(name))).isEmpty();
        };
        QElapsedTimer timer;
        timer.start();
        {
            SoundPlayer player;
            for (int i = 0; i < 20; ++i) {
                player.play(i % 3 == 0 ? Sound::Ouch : Sound::Eat);
            }
            // The last sound asked for is always taken up.
            QTRY_VERIFY(metFifo("eat.wav"));
            player.play(Sound::Ouch);
            QTRY_VERIFY(metFifo("ouch.wav"));
        }
        const qint64 elapsed = timer.elapsed();

        if (serverSet) {
            qputenv("PULSE_SERVER", server);
        } else {
            qunsetenv("PULSE_SERVER");
        }
        QVERIFY(QDir::setCurrent(dir_.path()));
        QVERIFY2(elapsed < 2000, qPrintable(QString("took %1 ms").arg(elapsed)));
    }
};

QTEST_GUILESS_MAIN(TestSounds)
#include "test_sounds.moc"
