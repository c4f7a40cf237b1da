// The game's sound files read: what the WAV reader accepts, how files are
// opened (never waiting on a FIFO, never reading a huge file), and the cause
// each refused file leaves in the log (quillbar.formats).
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <optional>
#include <string>

#include "logcapture.h"
#include "wavfile.h"

namespace {

// The fields of a WAV file that a case changes; the defaults make a valid
// 16-bit mono file of 100 frames at 22050 Hz.
struct WavShape {
    QByteArray riff = "RIFF";
    QByteArray wave = "WAVE";
    quint16 format = 1;
    quint16 channels = 1;
    quint32 rate = 22050;
    quint16 bits = 16;
    int blockAlign = -1;  // -1: channels * bits / 8
    int fmtExtra = 0;     // bytes after the 16 of a plain "fmt " chunk
    QByteArray chunkBeforeFmt;
    quint32 frames = 100;
    // A 64-bit signed type, so that a declared length of 0xffffffff stays a length of its own and
    // is not taken for the -1 that means the real one.
    qint64 declaredData = -1;  // -1: the data's real length
    bool dataBeforeFmt = false;
    bool withData = true;
};

// The low byte goes first: le(0x1234, 2) gives the bytes 34 12. Bits above the given size are
// dropped without notice.
QByteArray le(quint64 value, int size) {
    QByteArray bytes;
    for (int i = 0; i < size; ++i) {
        bytes.append(static_cast<char>((value >> (8 * i)) & 0xffu));
    }
    return bytes;
}

// The length field holds the declared size if one is given, yet the body is written whole either
// way, which lets a case lie about its length. The pad byte after an odd body is not counted:
// "odd" gives a length of 3 followed by four bytes.
QByteArray chunk(const QByteArray& id, const QByteArray& body, qint64 declared = -1) {
    QByteArray bytes = id + le(static_cast<quint64>(declared < 0 ? body.size() : declared), 4);
    bytes += body;
    if (body.size() % 2 != 0) {
        bytes.append('\0');
    }
    return bytes;
}

// With the defaults the "fmt " chunk takes 24 bytes and "data" 208, so with "WAVE" the RIFF size
// is 236 and the file 244 bytes long.
QByteArray wav(const WavShape& s) {
    const int frameBytes = s.channels * s.bits / 8;
    QByteArray fmt = le(s.format, 2) + le(s.channels, 2) + le(s.rate, 4) +
                     le(quint64{s.rate} * static_cast<quint32>(frameBytes), 4) +
                     le(static_cast<quint64>(s.blockAlign < 0 ? frameBytes : s.blockAlign), 2) +
                     le(s.bits, 2) + QByteArray(s.fmtExtra, '\0');
    // Samples 0x1234, -2, 0x1234, -2, ...
    QByteArray samples;
    for (quint32 i = 0; i < s.frames * s.channels; ++i) {
        samples += i % 2 == 0 ? le(0x1234, 2) : le(0xfffe, 2);
    }
    // The loop makes two bytes a sample whatever the bit size, and this cuts the surplus: 100
    // frames of 8-bit mono shrink from 200 bytes to 100. It does not lengthen, so the 24-bit and
    // 32-bit files keep 200.
    samples.truncate(static_cast<qsizetype>(s.frames) * frameBytes);
    QByteArray body = s.wave;
    const QByteArray fmtChunk = chunk("fmt ", fmt);
    const QByteArray dataChunk = s.withData ? chunk("data", samples, s.declaredData) : QByteArray();
    if (!s.chunkBeforeFmt.isEmpty()) {
        body += chunk("LIST", s.chunkBeforeFmt);
    }
    body += s.dataBeforeFmt ? dataChunk + fmtChunk : fmtChunk + dataChunk;
    return s.riff + le(static_cast<quint64>(body.size()), 4) + body;
}

std::optional<quillbar::WavSound> parse(const QByteArray& bytes) {
    return quillbar::parseWav(std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                        static_cast<std::size_t>(bytes.size())));
}

// Resident memory of this process, and its peak since the last reset.
qint64 statusKb(const char* field) {
    // The field must include its colon, as in "VmRSS:". The number is read past the blanks before
    // it and ends at " kB"; the result is -1 if no line starts with the field.
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field, 0) == 0) {
            return std::stoll(line.substr(std::string(field).size()));
        }
    }
    return -1;
}

void resetPeakMemory() {
    // Writing 5 here makes Linux set the peak, VmHWM, back to the present resident size. Otherwise
    // a peak left by an earlier row would count against the next one.
    std::ofstream("/proc/self/clear_refs") << "5";
}

enum class FileCase {
    Valid,
    Missing,
    Directory,
    Fifo,
    DevZeroLink,
    Sparse3G,
    OverLimit,
    Empty,
    Unreadable
};

}  // namespace

// Test columns hold their values by meta type, so the enum has to be declared as one, and at
// global scope, outside the namespace above.
Q_DECLARE_METATYPE(FileCase)

class TestWavFile : public QObject {
    Q_OBJECT

  private slots:
    void wavReaderAcceptsOnly16BitPcm_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("frames");  // -1: nothing to play
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("rate");
        QTest::addColumn<QString>("cause");  // what the log says of a refused file

        // One shape serves all rows: "s = {}" restores the valid defaults, and where it is left
        // out the next row keeps the earlier changes. A new row should start from a reset so that
        // it has a single reason to be refused.
        WavShape s;
        QTest::newRow("16-bit mono") << wav(s) << 100 << 1 << 22050 << QString();
        s = {};
        s.channels = 2;
        s.rate = 44100;
        QTest::newRow("16-bit stereo") << wav(s) << 100 << 2 << 44100 << QString();
        s = {};
        s.chunkBeforeFmt = "odd";  // three bytes and a pad byte
        QTest::newRow("padded chunk before fmt") << wav(s) << 100 << 1 << 22050 << QString();
        s = {};
        // The chunk now declares 18 bytes, so "data" starts two bytes later than in a plain file
        // and is found only by following the declared length.
        s.fmtExtra = 2;
        QTest::newRow("fmt chunk with extension size") << wav(s) << 100 << 1 << 22050 << QString();
        s = {};
        // The 200 real bytes are declared as 201, and the two appended bytes supply the missing
        // one and its pad. 201 / 2 leaves 100 whole frames, and the odd byte is ignored.
        s.declaredData = 201;
        QTest::newRow("half a frame at the end")
            << wav(s) + QByteArray(2, '\0') << 100 << 1 << 22050 << QString();
        s = {};
        s.rate = 8000;
        // 80000 frames at 8000 a second are exactly ten seconds, the longest sound accepted; the
        // row with 80001 below is one frame over.
        s.frames = 80000;
        QTest::newRow("ten seconds") << wav(s) << 80000 << 1 << 8000 << QString();

        // The zeros only fill the channel and rate columns: the test returns before it reads them
        // when frames is -1.
        const auto none = [](const char* name, const QByteArray& bytes, const char* cause) {
            QTest::newRow(name) << bytes << -1 << 0 << 0 << QString::fromLatin1(cause);
        };
        s = {};
        s.bits = 8;
        none("8-bit (only 16-bit is played)", wav(s), "not 16 bits a sample");
        s.bits = 24;
        none("24-bit", wav(s), "not 16 bits a sample");
        s.bits = 32;
        none("32-bit", wav(s), "not 16 bits a sample");
        s = {};
        s.format = 3;
        none("float format code", wav(s), "not PCM (format code other than 1)");
        s.format = 0xfffe;
        none("extensible format code", wav(s), "not PCM (format code other than 1)");
        s = {};
        // Without channels a frame has 0 bytes, so the block size is 0 and the data empty as well.
        // The expected cause shows that the channel count is reported ahead of those.
        s.channels = 0;
        none("no channels", wav(s), "not 1 or 2 channels");
        s.channels = 3;
        none("three channels", wav(s), "not 1 or 2 channels");
        s = {};
        s.rate = 4000;
        none("rate too low", wav(s), "a rate outside 8000 to 192000 frames a second");
        s.rate = 1'000'000;
        none("rate too high", wav(s), "a rate outside 8000 to 192000 frames a second");
        s = {};
        s.blockAlign = 4;
        none("block size not one frame", wav(s), "a block size other than one frame");
        s = {};
        s.rate = 8000;
        s.frames = 80001;
        none("longer than ten seconds", wav(s), "longer than 10 seconds");
        s = {};
        s.frames = 0;
        none("zero-length data", wav(s), "no whole frame in the \"data\" chunk");
        s = {};
        // Two bytes more than the file holds. Unlike the half-frame row, nothing is appended to
        // make up for them.
        s.declaredData = 202;
        none("data length beyond the file", wav(s), "a \"data\" chunk past the end of the file");
        s.declaredData = 0xffffffff;
        none("huge declared data length", wav(s), "a \"data\" chunk past the end of the file");
        s = {};
        s.chunkBeforeFmt = "x";
        // The first 12 bytes are the RIFF header and the next four "LIST", so offset 16 is that
        // chunk's length. The body "x" is there only because an empty one would leave the chunk
        // out.
        none("chunk length beyond the file", wav(s).replace(16, 4, le(0xfffffff0u, 4)),
             "a chunk past the end of the file");
        s = {};
        s.dataBeforeFmt = true;
        none("data before fmt", wav(s), R"(a "data" chunk before the "fmt " chunk)");
        s = {};
        s.withData = false;
        none("no data chunk", wav(s), "no \"data\" chunk");
        // 30 bytes are the 12 of the RIFF header, the 8 of the chunk's id and length, and 10 of
        // the 16 its length promises.
        none("truncated header", wav({}).left(30), "a \"fmt \" chunk past the end of the file");
        none("RIFF header only", wav({}).left(12), "no \"data\" chunk");
        none("empty", {}, "no RIFF/WAVE header");
        s = {};
        s.riff = "RIFX";
        none("big-endian RIFX", wav(s), "no RIFF/WAVE header");
        s = {};
        s.wave = "AVI ";
        none("RIFF but not WAVE", wav(s), "no RIFF/WAVE header");
    }

    // Each row goes through the reader twice, from memory and then from a file, and both must
    // agree on whether it is a sound.
    void wavReaderAcceptsOnly16BitPcm() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, frames);
        QFETCH(QString, cause);
        QCOMPARE(parse(bytes).has_value(), frames >= 0);

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QByteArray path = QFile::encodeName(dir.filePath("eat.wav"));
        QFile file(dir.filePath("eat.wav"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
        // Closing writes out what QFile still buffers; without it the reader could find a short
        // file.
        file.close();
        std::optional<quillbar::WavSound> sound;
        {
            const LogCapture capture;
            sound = quillbar::readWavFile(path.constData());
            const QStringList expected = {
                QStringLiteral("warning: %1: not a sound the game plays: %2")
                    .arg(QString::fromLocal8Bit(path), cause)};
            // The whole list is compared, so an accepted file must log nothing and a refused one
            // exactly one line.
            QCOMPARE(LogCapture::take(), cause.isEmpty() ? QStringList() : expected);
        }
        if (frames < 0) {
            QVERIFY(!sound);
            return;
        }
        QVERIFY(sound);
        QCOMPARE(static_cast<int>(sound->frameCount()), frames);
        QTEST(sound->channels, "channels");
        QTEST(sound->sampleRate, "rate");
        // The two samples check byte order and sign: bytes 34 12 must come back as 0x1234, and fe
        // ff as -2, not 65534.
        QCOMPARE(sound->samples[0], std::int16_t{0x1234});
        QCOMPARE(sound->samples[1], std::int16_t{-2});
    }

    void fileOpeningIsSilentFastAndBounded_data() {
        QTest::addColumn<FileCase>("fileCase");
        QTest::addColumn<bool>("plays");
        QTest::addColumn<QString>("cause");  // the log line's end, after the name
        QTest::newRow("valid file") << FileCase::Valid << true << QString();
        QTest::newRow("missing") << FileCase::Missing << false
                                 << "cannot open: No such file or directory";
        QTest::newRow("directory")
            << FileCase::Directory << false << "cannot open: a folder, not a regular file";
        QTest::newRow("FIFO with no writer")
            << FileCase::Fifo << false << "cannot open: a FIFO, not a regular file";
        QTest::newRow("symlink to /dev/zero")
            << FileCase::DevZeroLink << false
            << "cannot open: a character device, not a regular file";
        QTest::newRow("3 GB sparse file")
            << FileCase::Sparse3G << false << "not played: larger than 4194304 bytes";
        QTest::newRow("valid WAV over the size limit")
            << FileCase::OverLimit << false << "not played: larger than 4194304 bytes";
        QTest::newRow("empty file")
            << FileCase::Empty << false << "not a sound the game plays: no RIFF/WAVE header";
        QTest::newRow("unreadable")
            << FileCase::Unreadable << false << "cannot open: Permission denied";
    }

    void fileOpeningIsSilentFastAndBounded() {
        QFETCH(FileCase, fileCase);
        QFETCH(bool, plays);
        QFETCH(QString, cause);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath("eat.wav");
        const QByteArray native = QFile::encodeName(path);
        // A failed check in here leaves only the lambda: the failure is recorded, but the test
        // goes on. The file is closed on return, so its size or mode can be changed straight
        // after.
        const auto write = [&path](const QByteArray& bytes) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(bytes), bytes.size());
        };
        switch (fileCase) {
            case FileCase::Valid:
                write(wav({}));
                break;
            case FileCase::Missing:
                break;
            case FileCase::Directory:
                QVERIFY(QDir(dir.path()).mkdir("eat.wav"));
                break;
            case FileCase::Fifo:
                // An ordinary open for reading waits until a writer comes. The time limit below is
                // checked only after the read returns, so a reader that waited would hang the test
                // here.
                QCOMPARE(::mkfifo(native.constData(), 0600), 0);
                break;
            case FileCase::DevZeroLink:
                // The device has no end, so reading until the end of file would not finish. The
                // expected cause names the link's target, not the link.
                QCOMPARE(::symlink("/dev/zero", native.constData()), 0);
                break;
            case FileCase::Sparse3G:
                write({});
                // Growing the empty file leaves a hole, so its 3221225472 bytes take up hardly any
                // disk space. The LL keeps the shift from overflowing a 32-bit int.
                QCOMPARE(::truncate(native.constData(), 3LL << 30), 0);
                break;
            case FileCase::OverLimit: {
                WavShape s;
                s.channels = 2;
                s.rate = 192000;
                s.frames = 192000 * 5 / 2 + 1000;  // 2.5 s, just over 3.8 MB of samples
                QByteArray bytes = wav(s);
                // Zeros after the "data" chunk bring the file to one byte over the limit. What
                // comes before them is a valid short sound, so the size alone is the reason to
                // refuse it.
                bytes.append(QByteArray(
                    static_cast<qsizetype>(quillbar::kMaxWavFileBytes) - bytes.size() + 1, '\0'));
                write(bytes);
                break;
            }
            case FileCase::Empty:
                write({});
                break;
            case FileCase::Unreadable:
                if (::geteuid() == 0) {
                    QSKIP("root reads a file whatever its mode");
                }
                write(wav({}));
                // The mode is taken away only after the content is written, since opening the file
                // for writing needs it.
                QCOMPARE(::chmod(native.constData(), 0), 0);
                break;
        }

        // The reset and the first reading come after the file is made, so that the memory used to
        // build it is not counted as the reader's.
        resetPeakMemory();
        const qint64 before = statusKb("VmRSS:");
        QElapsedTimer timer;
        timer.start();
        std::optional<quillbar::WavSound> sound;
        QStringList log;
        {
            const LogCapture capture;
            sound = quillbar::readWavFile(native.constData());
            log = LogCapture::take();
        }
        const qint64 elapsed = timer.elapsed();
        const qint64 grown = statusKb("VmHWM:") - before;

        QCOMPARE(sound.has_value(), plays);
        const QStringList expected = {QStringLiteral("warning: %1: %2").arg(path, cause)};
        QCOMPARE(log, cause.isEmpty() ? QStringList() : expected);
        QVERIFY2(elapsed < 2000, qPrintable(QString("took %1 ms").arg(elapsed)));
        // 64 MB leaves ample room above the 4 MB a file may have, yet reading the sparse file
        // whole would go far past it.
        QVERIFY2(grown < qint64{64} * 1024, qPrintable(QString("grew by %1 kB").arg(grown)));
    }
};

QTEST_GUILESS_MAIN(TestWavFile)
#include "test_wav_file.moc"
