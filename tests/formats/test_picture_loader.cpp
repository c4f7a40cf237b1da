// The board picture loader fed every kind of file a player's folder may hold
// under the name "Rabbit.bmp": valid pictures of each depth and header,
// pictures cut short or lying about their size, other formats, and names that
// lead to no regular file (a FIFO, a device, a folder, a 3 GB sparse file).
// Each case must give the tile or one of the two messages, end within a
// generous bound and keep memory bounded, and a refused file must leave its
// cause in the log (quillbar.formats), a loaded one nothing.
//
// The seed pictures of the fuzz target (tests/fuzz/corpus) are the fixtures;
// the special files are made in a temporary folder at test time.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>
#include <array>
#include <functional>
#include <vector>

#include "logcapture.h"
#include "picturefiles.h"
#include "pictureloader.h"

namespace {

constexpr QRgb kRed = 0xff0000;
constexpr QRgb kBlue = 0x0000ff;
constexpr QRgb kGreen = 0x00ff00;
constexpr QRgb kYellow = 0xffff00;
constexpr QRgb kWhite = 0xffffff;

constexpr qint64 kMegabyte = qint64{1024} * 1024;
constexpr qint64 kTimeBoundMs = 5000;  // a hang guard, not a speed test
constexpr qint64 kMemoryBound = 64 * kMegabyte;

const char* const kNotValid = "Bitmap image is not valid";
const char* const kCannotOpen = "Cannot open file Rabbit.bmp";

QString corpus(const QString& name) {
    return QStringLiteral(QUILLBAR_PICTURE_CORPUS "/") + name;
}

QByteArray corpusBytes(const QString& name) {
    QFile file(corpus(name));
    if (!file.open(QIODevice::ReadOnly)) {
        qFatal("missing seed picture %s", qPrintable(name));
    }
    return file.readAll();
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Ways to put something under a name in the test folder.
using Maker = std::function<bool(const QString& path)>;

Maker seed(const QString& name) {
    return [name](const QString& path) { return QFile::copy(corpus(name), path); };
}

Maker firstBytes(const QString& name, qsizetype count) {
    return [name, count](const QString& path) {
        return writeFile(path, corpusBytes(name).left(count));
    };
}

// A seed picture followed by zeros up to SIZE bytes, without writing them.
Maker padded(const QString& name, qint64 size) {
    return [name, size](const QString& path) {
        QFile file(path);
        return writeFile(path, name.isEmpty() ? QByteArray() : corpusBytes(name)) &&
               file.resize(size);
    };
}

Maker bytes(const QByteArray& content) {
    return [content](const QString& path) { return writeFile(path, content); };
}

Maker fifo() {
    return [](const QString& path) { return ::mkfifo(QFile::encodeName(path), 0644) == 0; };
}

Maker symlinkTo(const QString& target) {
    return [target](const QString& path) { return QFile::link(target, path); };
}

Maker folder() {
    return [](const QString& path) { return QDir().mkdir(path); };
}

Maker unreadable(const QString& name) {
    return [name](const QString& path) {
        return QFile::copy(corpus(name), path) && ::chmod(QFile::encodeName(path), 0) == 0;
    };
}

Maker nothing() {
    return [](const QString&) { return true; };
}

// A picture whose pixel (x, y) has red x * 11, green y * 11 (both modulo
// 256) and blue 77, saved by Qt as a 24-bit bitmap, bottom-up.
QRgb gradient(int x, int y) {
    return qRgb(x * 11 % 256, y * 11 % 256, 77);
}

Maker gradientPicture(int width, int height) {
    return [width, height](const QString& path) {
        QImage picture(width, height, QImage::Format_RGB32);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                picture.setPixel(x, y, gradient(x, y));
            }
        }
        return picture.save(path, "BMP");
    };
}

// A 24-bit header for WIDTH x HEIGHT pixels, all black: a sparse file.
Maker blackPicture(int width, int height) {
    return [width, height](const QString& path) {
        const qint64 rowBytes = (qint64{width} * 3 + 3) / 4 * 4;
        QByteArray header(54, '\0');
        header[0] = 'B';
        header[1] = 'M';
        qToLittleEndian<quint32>(54, header.data() + 10);
        qToLittleEndian<quint32>(40, header.data() + 14);
        qToLittleEndian<qint32>(width, header.data() + 18);
        qToLittleEndian<qint32>(height, header.data() + 22);
        header[26] = 1;
        header[28] = 24;
        QFile file(path);
        return writeFile(path, header) && file.resize(54 + rowBytes * height);
    };
}

// A bitmap with a 40-byte header: WIDTH x HEIGHT pixels of BITS bits,
// COMPRESSION (1 and 2 are run-length encoded), the colour table TABLE
// (stated as the colour count) and then PIXELS.
QByteArray bitmapBytes(int width, int height, int bits, quint32 compression,
                       const std::vector<QRgb>& table, const QByteArray& pixels) {
    QByteArray bytes(54, '\0');
    bytes[0] = 'B';
    bytes[1] = 'M';
    qToLittleEndian<quint32>(40, bytes.data() + 14);
    qToLittleEndian<qint32>(width, bytes.data() + 18);
    qToLittleEndian<qint32>(height, bytes.data() + 22);
    bytes[26] = 1;
    bytes[28] = static_cast<char>(bits);
    qToLittleEndian<quint32>(compression, bytes.data() + 30);
    qToLittleEndian<quint32>(static_cast<quint32>(table.size()), bytes.data() + 46);
    for (const QRgb colour : table) {
        const char entry[4] = {static_cast<char>(qBlue(colour)), static_cast<char>(qGreen(colour)),
                               static_cast<char>(qRed(colour)), 0};
        bytes.append(entry, 4);
    }
    qToLittleEndian<quint32>(static_cast<quint32>(bytes.size()), bytes.data() + 10);
    bytes += pixels;
    qToLittleEndian<quint32>(static_cast<quint32>(bytes.size()), bytes.data() + 2);
    return bytes;
}

Maker bytesOf(const QByteArray& bytes) {
    return [bytes](const QString& path) { return writeFile(path, bytes); };
}

// Pieces of a run-length stream.
QByteArray run(int count, int code) {
    return QByteArray(1, static_cast<char>(count)) + static_cast<char>(code);
}
QByteArray literal(const QByteArray& pixelBytes, int count) {
    QByteArray piece = QByteArray(1, '\0') + static_cast<char>(count) + pixelBytes;
    return pixelBytes.size() % 2 == 0 ? piece : piece + '\0';
}
QByteArray jump(int right, int up) {
    return QByteArray("\0\2", 2) + static_cast<char>(right) + static_cast<char>(up);
}
const QByteArray kEndOfRow("\0\0", 2);
const QByteArray kEndOfPicture("\0\1", 2);

const std::vector<QRgb> kFourColours = {kRed, kBlue, kGreen, kYellow};

// 40 x 30 at 8 bits: the 8 bottom rows yellow, which do not show; the others
// 20 blue pixels, then 20 green ones, across the tile's right edge; the top
// row begins with 5 pixels given one by one.
Maker runLengthWiderAndTaller() {
    QByteArray stream;
    for (int y = 0; y < 30; ++y) {
        if (y < 8) {
            stream += run(40, 3);
        } else if (y < 29) {
            stream += run(20, 1) + run(20, 2);
        } else {
            stream += literal(QByteArray("\2\3\1\2\3", 5), 5) + run(35, 1);
        }
        stream += kEndOfRow;
    }
    return bytesOf(bitmapBytes(40, 30, 8, 1, kFourColours, stream + kEndOfPicture));
}

// 30 x 25 at 4 bits (two colours a byte, the high half first): the 3 bottom
// rows skipped; a jump to pixel 20 of the tile's bottom row and a run across
// its edge; on the next row 23 pixels given one by one (colours 0 1 2 3 0 1
// ...); a jump up to the top row, pixel 3, and two yellow pixels there.
Maker runLengthFourBitsAcrossTheEdge() {
    QByteArray stream = kEndOfRow + kEndOfRow + kEndOfRow;
    stream += jump(20, 0) + run(4, 0x12) + kEndOfRow;
    stream += literal(QByteArray("\x01\x23\x01\x23\x01\x23\x01\x23\x01\x23\x01\x20", 12), 23);
    stream += kEndOfRow + jump(3, 19) + run(2, 0x33) + kEndOfPicture;
    return bytesOf(bitmapBytes(30, 25, 4, 2, kFourColours, stream));
}

// The costliest run-length picture accepted: 1024 x 1024 in runs of one
// pixel, blue and green in turn (stored row Y starts with green when Y is odd).
Maker runLengthSinglePixels() {
    QByteArray stream;
    for (int y = 0; y < 1024; ++y) {
        for (int x = 0; x < 1024; ++x) {
            stream += run(1, (x + y) % 2 + 1);
        }
        stream += kEndOfRow;
    }
    return bytesOf(bitmapBytes(1024, 1024, 8, 1, kFourColours, stream + kEndOfPicture));
}

// 1024 x 1024 whose stream is 4 MB of jumps that stand still: all colour 0.
Maker runLengthStandingJumps() {
    QByteArray stream;
    for (int i = 0; i < (4 * kMegabyte - 1024) / 4; ++i) {
        stream += jump(0, 0);
    }
    return bytesOf(bitmapBytes(1024, 1024, 8, 1, kFourColours, stream + kEndOfPicture));
}

// 22 x 22 at 8 bits with all 256 colours in its table, stated as 256 in its
// header, as painting programs write an 8-bit picture. Colour I is
// (I, 255 - I, 77); pixel (x, y) of the tile takes colour (22 y + x) % 256,
// so the last colour shows at (13, 11).
QRgb fullTableColour(int x, int y) {
    const int index = (22 * y + x) % 256;
    return qRgb(index, 255 - index, 77);
}

Maker fullColourTable() {
    std::vector<QRgb> table;
    table.reserve(256);
    for (int index = 0; index < 256; ++index) {
        table.push_back(qRgb(index, 255 - index, 77));
    }
    QByteArray pixels;
    for (int y = 21; y >= 0; --y) {  // bottom-up
        for (int x = 0; x < 22; ++x) {
            pixels += static_cast<char>((22 * y + x) % 256);
        }
        pixels += QByteArray(2, '\0');  // rows are whole 4-byte words
    }
    return bytesOf(bitmapBytes(22, 22, 8, 0, table, pixels));
}

Maker png() {
    return [](const QString& path) {
        QImage picture(22, 22, QImage::Format_RGB32);
        picture.fill(Qt::red);
        return picture.save(path, "PNG");
    };
}

struct Probe {
    int x;
    int y;
    QRgb colour;
};

struct Case {
    const char* name;
    Maker make;
    const char* message;          // nullptr: the picture loads
    std::vector<Probe> probes;    // pixels of the tile, when it loads
    const char* cause = nullptr;  // in the log line of a refused file
    const char* fileName = "Rabbit.bmp";
    bool needsNonRoot = false;  // root reads a file whatever its mode
};

// The seed pictures show squares of 4 x 4 pixels in red, blue, green and
// yellow in turn (red and blue only at 1 bit per pixel).
const std::vector<Probe> kPattern = {
    {0, 0, kRed}, {4, 0, kBlue}, {8, 0, kGreen}, {12, 0, kYellow}, {21, 21, kGreen}};
const std::vector<Probe> kTwoColours = {{0, 0, kRed}, {4, 0, kBlue}, {21, 21, kRed}};
// 5 bits a channel keep the top five bits of 255.
const std::vector<Probe> kFiveBits = {{0, 0, 0xf80000}, {4, 0, 0x0000f8}, {21, 21, 0x00f800}};
const std::vector<Probe> kFiveSixFive = {{0, 0, 0xf80000}, {4, 0, 0x0000f8}, {21, 21, 0x00fc00}};
// In the run-length seeds row 5 jumps over pixels 10 and 11: they keep colour 0.
const std::vector<Probe> kRunLength = {{0, 0, kRed},    {4, 0, kBlue}, {21, 21, kGreen},
                                       {9, 5, kYellow}, {10, 5, kRed}, {11, 5, kRed}};

const std::vector<Case>& cases() {
    static const std::vector<Case> table = {
        // Valid pictures of each depth, header and order.
        {"1-bit", seed("rgb1.bmp"), nullptr, kTwoColours},
        {"4-bit", seed("rgb4.bmp"), nullptr, kPattern},
        {"8-bit", seed("rgb8.bmp"), nullptr, kPattern},
        {"16-bit", seed("rgb16.bmp"), nullptr, kFiveBits},
        {"16-bit with colour masks", seed("bitfields16.bmp"), nullptr, kFiveSixFive},
        {"24-bit", seed("rgb24.bmp"), nullptr, kPattern},
        {"32-bit", seed("rgb32.bmp"), nullptr, kPattern},
        {"32-bit with alpha, version 5 header", seed("v5-bitfields32.bmp"), nullptr, kPattern},
        {"24-bit, version 4 header", seed("v4-rgb24.bmp"), nullptr, kPattern},
        {"8-bit, oldest header", seed("core8.bmp"), nullptr, kPattern},
        {"8-bit, all 256 colours stated",
         fullColourTable(),
         nullptr,
         {{0, 0, fullTableColour(0, 0)},
          {13, 11, fullTableColour(13, 11)},
          {21, 21, fullTableColour(21, 21)}}},
        {"24-bit, oldest header", seed("core24.bmp"), nullptr, kPattern},
        {"24-bit stored top-down", seed("topdown24.bmp"), nullptr, kPattern},
        {"4-bit run-length", seed("rle4.bmp"), nullptr, kRunLength},
        {"8-bit run-length", seed("rle8.bmp"), nullptr, kRunLength},
        {"8-bit run-length 40 x 30, runs across the tile's edges",
         runLengthWiderAndTaller(),
         nullptr,
         {{0, 0, kGreen},
          {1, 0, kYellow},
          {2, 0, kBlue},
          {4, 0, kYellow},
          {5, 0, kBlue},
          {21, 0, kBlue},
          {0, 1, kBlue},
          {19, 5, kBlue},
          {20, 5, kGreen},
          {21, 21, kGreen}}},
        {"4-bit run-length 30 x 25, jumps and runs across the tile's edges",
         runLengthFourBitsAcrossTheEdge(),
         nullptr,
         {{0, 21, kRed},
          {20, 21, kBlue},
          {21, 21, kGreen},
          {1, 20, kBlue},
          {2, 20, kGreen},
          {3, 20, kYellow},
          {20, 20, kRed},
          {21, 20, kBlue},
          {10, 10, kRed},
          {2, 0, kRed},
          {3, 0, kYellow},
          {4, 0, kYellow},
          {5, 0, kRed}}},
        {"8-bit run-length, two colours in its table: the others black",
         bytesOf(bitmapBytes(
             22, 22, 8, 1, {kRed, kBlue},
             run(2, 1) + run(2, 5) + kEndOfRow.repeated(21) + run(22, 1) + kEndOfPicture)),
         nullptr,
         {{0, 21, kBlue}, {2, 21, 0}, {4, 21, kRed}, {0, 0, kBlue}, {21, 0, kBlue}}},
        {"1024 x 1024 run-length in 1-pixel runs",
         runLengthSinglePixels(),
         nullptr,
         {{0, 0, kGreen}, {1, 0, kBlue}, {0, 1, kBlue}, {21, 21, kGreen}}},
        {"1024 x 1024 run-length of 4 MB of standing jumps",
         runLengthStandingJumps(),
         nullptr,
         {{0, 0, kRed}, {21, 21, kRed}}},
        {"16 x 16 leaves white",
         seed("small16x16.bmp"),
         nullptr,
         {{0, 0, kRed}, {15, 15, kGreen}, {16, 3, kWhite}, {3, 16, kWhite}, {21, 21, kWhite}}},
        {"40 x 40 shows its top-left",
         seed("large40x40.bmp"),
         nullptr,
         {{0, 0, kRed}, {0, 3, kRed}, {0, 4, kBlue}, {21, 21, kGreen}}},
        {"2000 x 1000 shows its top-left",
         gradientPicture(2000, 1000),
         nullptr,
         {{0, 0, gradient(0, 0)},
          {21, 0, gradient(21, 0)},
          {0, 21, gradient(0, 21)},
          {21, 21, gradient(21, 21)}}},
        {"4096 x 4096, 48 MB", blackPicture(4096, 4096), nullptr, {{0, 0, 0}, {21, 21, 0}}},
        {"8-bit, pixels past a short colour table",
         seed("short-palette8.bmp"),
         nullptr,
         {{0, 0, kRed}, {4, 0, kBlue}, {8, 0, 0}, {21, 21, 0}}},
        {"the game's food picture", seed("Rabbit.bmp"), nullptr, {}},
        {"through a symlink", symlinkTo(corpus("rgb24.bmp")), nullptr, kPattern},
        {"100 MB with a valid header", padded("rgb24.bmp", 100 * kMegabyte), nullptr, kPattern},
        {"3 GB sparse with a valid header", padded("rgb24.bmp", qint64{3} * 1024 * kMegabyte),
         nullptr, kPattern},

        // A real bitmap cut short.
        {"cut at 0 bytes", firstBytes("Rabbit.bmp", 0), kNotValid, {}, "no bitmap signature"},
        {"cut at 2 bytes", firstBytes("Rabbit.bmp", 2), kNotValid, {}, "no bitmap signature"},
        {"cut at 14 bytes", firstBytes("Rabbit.bmp", 14), kNotValid, {}, "no bitmap signature"},
        {"cut at 30 bytes",
         firstBytes("Rabbit.bmp", 30),
         kNotValid,
         {},
         "the file ends inside its header"},
        {"cut at 54 bytes",
         firstBytes("Rabbit.bmp", 54),
         kNotValid,
         {},
         "pixels that start past the end of the file"},
        {"cut at 300 bytes",
         firstBytes("Rabbit.bmp", 300),
         kNotValid,
         {},
         "the file ends before its last row"},
        {"cut 1 byte short",
         firstBytes("Rabbit.bmp", 1549),
         kNotValid,
         {},
         "the file ends before its last row"},
        {"1-bit cut short",
         seed("cut-rgb1.bmp"),
         kNotValid,
         {},
         "the file ends before its last row"},
        {"8-bit cut short",
         seed("cut-rgb8.bmp"),
         kNotValid,
         {},
         "the file ends before its last row"},
        {"32-bit cut short",
         seed("cut-rgb32.bmp"),
         kNotValid,
         {},
         "the file ends before its last row"},
        {"4-bit run-length cut at 119 bytes",
         firstBytes("rle4.bmp", 119),
         kNotValid,
         {},
         "a run-length stream without its end marker"},
        {"4-bit run-length cut in a jump",
         seed("cut-rle4-jump.bmp"),
         kNotValid,
         {},
         "a run-length stream cut in a jump"},
        {"8-bit run-length cut in a jump",
         seed("cut-rle8-jump.bmp"),
         kNotValid,
         {},
         "a run-length stream cut in a jump"},
        {"run-length without its end",
         seed("rle8-no-end.bmp"),
         kNotValid,
         {},
         "a run-length stream without its end marker"},
        {"run-length run past its row",
         seed("rle8-run-past-row.bmp"),
         kNotValid,
         {},
         "a run-length run past the end of its row"},

        // Headers that lie.
        {"22 x -1,500,000 pixels",
         seed("tall-negative.bmp"),
         kNotValid,
         {},
         "a width or height outside 1 to 4096 pixels"},
        {"100,000 pixels wide",
         seed("too-wide.bmp"),
         kNotValid,
         {},
         "a width or height outside 1 to 4096 pixels"},
        {"52-byte header",
         seed("header-52.bmp"),
         kNotValid,
         {},
         "a header size other than 12, 40, 108 or 124 bytes"},
        {"300 colours in 8 bits",
         seed("palette-too-big.bmp"),
         kNotValid,
         {},
         "more colours than its bit count allows"},
        {"pixels inside the header",
         seed("offset-in-header.bmp"),
         kNotValid,
         {},
         "pixels that start inside the headers or colour table"},

        // Other content.
        {"GIF named Rabbit.bmp", seed("gif-as-bmp.bmp"), kNotValid, {}, "no bitmap signature"},
        {"PNG named Rabbit.bmp", png(), kNotValid, {}, "no bitmap signature"},
        {"3 GB sparse file of zeros",
         padded(QString(), qint64{3} * 1024 * kMegabyte),
         kNotValid,
         {},
         "no bitmap signature"},

        // Names that lead to no readable regular file.
        {"missing", nothing(), kCannotOpen, {}, "cannot open: No such file or directory"},
        {"missing poison",
         nothing(),
         "Cannot open file Poison.bmp",
         {},
         "Poison.bmp: cannot open: No such file or directory",
         "Poison.bmp"},
        {"FIFO nobody writes to",
         fifo(),
         kCannotOpen,
         {},
         "cannot open: a FIFO, not a regular file"},
        {"symlink to /dev/zero",
         symlinkTo(QStringLiteral("/dev/zero")),
         kCannotOpen,
         {},
         "cannot open: a character device, not a regular file"},
        {"folder", folder(), kCannotOpen, {}, "cannot open: a folder, not a regular file"},
        {"unreadable",
         unreadable("rgb24.bmp"),
         kCannotOpen,
         {},
         "cannot open: Permission denied",
         "Rabbit.bmp",
         true},
    };
    return table;
}

// The process's peak resident memory in bytes since the last reset.
qint64 peakResident() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("VmHWM:")) {
                return line.mid(6).trimmed().split(' ').first().toLongLong() * 1024;
            }
        }
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<qint64>(usage.ru_maxrss) * 1024;
}

// Lets the peak start again from the present resident memory (Linux 4.0 on).
void resetPeakResident() {
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly)) {
        clear.write("5");
    }
}

QString hex(QRgb colour) {
    return QString::number(colour & 0xFFFFFF, 16).rightJustified(6, QLatin1Char('0'));
}

}  // namespace

class TestPictureLoader : public QObject {
    Q_OBJECT

  private:
    QString startDir_;

  private slots:
    void initTestCase() { startDir_ = QDir::currentPath(); }
    void cleanup() { QDir::setCurrent(startDir_); }

    void everyKindOfFileGivesTheTileOrAMessage_data() {
        QTest::addColumn<int>("index");
        for (std::size_t i = 0; i < cases().size(); ++i) {
            QTest::newRow(cases()[i].name) << static_cast<int>(i);
        }
    }

    void everyKindOfFileGivesTheTileOrAMessage() {
        QFETCH(int, index);
        const Case& which = cases()[static_cast<std::size_t>(index)];
        if (which.needsNonRoot && ::geteuid() == 0) {
            QSKIP("root reads a file whatever its mode");
        }
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QVERIFY(QDir::setCurrent(folder.path()));
        QVERIFY(which.make(folder.filePath(QString::fromLatin1(which.fileName))));

        resetPeakResident();
        const qint64 residentBefore = peakResident();
        QElapsedTimer clock;
        clock.start();
        QImage tile;
        QString message;
        QStringList log;
        {
            const LogCapture capture;
            try {
                tile = quillbar::loadBoardPicture(which.fileName);
            } catch (const quillbar::PictureError& error) {
                message = QString::fromUtf8(error.what());
            }
            log = LogCapture::take();
        }
        const qint64 elapsed = clock.elapsed();
        const qint64 growth = peakResident() - residentBefore;

        QVERIFY2(elapsed < kTimeBoundMs, qPrintable(QStringLiteral("%1 ms").arg(elapsed)));
        QVERIFY2(growth < kMemoryBound, qPrintable(QStringLiteral("%1 bytes").arg(growth)));
        if (which.message != nullptr) {
            QCOMPARE(message, QString::fromLatin1(which.message));
            // One warning: the file's name and the cause.
            QCOMPARE(log.size(), 1);
            QVERIFY2(log[0].startsWith(QStringLiteral("warning: %1: ").arg(which.fileName)),
                     qPrintable(log[0]));
            QVERIFY2(log[0].endsWith(QString::fromLatin1(which.cause)), qPrintable(log[0]));
            return;
        }
        QCOMPARE(message, QString());
        QCOMPARE(log, QStringList());  // nothing written while pictures load
        QCOMPARE(tile.size(), QSize(quillbar::kPictureTileSize, quillbar::kPictureTileSize));
        for (const Probe& probe : which.probes) {
            QCOMPARE(hex(tile.pixel(probe.x, probe.y)), hex(probe.colour));
        }
    }

    // A picture replaced on disk shows from the next load on.
    void aReplacedFileShowsAtTheNextLoad() {
        QTemporaryDir folder;
        QVERIFY(QDir::setCurrent(folder.path()));
        QVERIFY(QFile::copy(corpus("rgb24.bmp"), QStringLiteral("Rabbit.bmp")));
        QCOMPARE(hex(quillbar::loadBoardPicture("Rabbit.bmp").pixel(4, 0)), hex(kBlue));
        QVERIFY(QFile::remove(QStringLiteral("Rabbit.bmp")));
        QVERIFY(QFile::copy(corpus("rgb1.bmp"), QStringLiteral("Rabbit.bmp")));
        QCOMPARE(hex(quillbar::loadBoardPicture("Rabbit.bmp").pixel(21, 21)), hex(kRed));
        QVERIFY(writeFile(QStringLiteral("Rabbit.bmp"), QByteArray("BM")));
        QTest::ignoreMessage(QtWarningMsg,
                             "Rabbit.bmp: not a bitmap the game shows: no bitmap signature");
        QVERIFY_THROWS_EXCEPTION(quillbar::PictureError, quillbar::loadBoardPicture("Rabbit.bmp"));
    }

    // The board keeps a picture it has read while the file stays as it was,
    // and sees every change at the next load: a file rewritten in place
    // with its old size and modification time (only its status-change time
    // tells), one replaced by another with the same times, one removed, one
    // turned into a FIFO. The files have settled (their last change lies
    // over a second back) before the first load, as a game's pictures have.
    void keptPicturesShowEveryChangeAtTheNextLoad() {
        QTemporaryDir folder;
        QVERIFY(QDir::setCurrent(folder.path()));
        const QByteArray original = corpusBytes(QStringLiteral("rgb24.bmp"));
        QByteArray repainted = original;
        const qsizetype pixels = qFromLittleEndian<quint32>(original.constData() + 10);
        for (qsizetype i = pixels; i < repainted.size(); ++i) {
            repainted[i] = static_cast<char>(~repainted[i]);  // every colour inverted
        }
        struct Change {
            const char* name;
            std::function<bool(const QString&)> apply;
            const char* error;  // nullptr: the changed picture shows
        };
        const auto oldTimes = [](const QString& path, const struct stat& before) {
            const std::array<timespec, 2> times = {before.st_atim, before.st_mtim};
            return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times.data(), 0) == 0;
        };
        const std::vector<Change> changes = {
            {"unchanged.bmp", [](const QString&) { return true; }, nullptr},
            {"rewritten.bmp",
             [&](const QString& path) {
                 struct stat before {};
                 return ::stat(QFile::encodeName(path).constData(), &before) == 0 &&
                        writeFile(path, repainted) && oldTimes(path, before);
             },
             nullptr},
            {"replaced.bmp",
             [&](const QString& path) {
                 struct stat before {};
                 const QString other = path + QStringLiteral(".new");
                 return ::stat(QFile::encodeName(path).constData(), &before) == 0 &&
                        writeFile(other, repainted) && oldTimes(other, before) &&
                        ::rename(QFile::encodeName(other).constData(),
                                 QFile::encodeName(path).constData()) == 0;
             },
             nullptr},
            {"removed.bmp", [](const QString& path) { return QFile::remove(path); },
             "Cannot open file removed.bmp"},
            {"fifo.bmp",
             [](const QString& path) {
                 return QFile::remove(path) &&
                        ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
             },
             "Cannot open file fifo.bmp"},
        };
        for (const Change& change : changes) {
            QVERIFY(writeFile(QString::fromLatin1(change.name), original));
        }
        QTest::qWait(1100);  // the files settle
        quillbar::BoardPictureFiles files;
        for (const Change& change : changes) {
            QCOMPARE(files.load(change.name), quillbar::loadBoardPicture(change.name));
        }
        for (const Change& change : changes) {
            QVERIFY2(change.apply(QString::fromLatin1(change.name)), change.name);
        }
        for (const Change& change : changes) {
            if (change.error == nullptr) {
                QCOMPARE(files.load(change.name), quillbar::loadBoardPicture(change.name));
                continue;
            }
            QTest::ignoreMessage(
                QtWarningMsg,
                QRegularExpression(
                    QStringLiteral("^%1: cannot open").arg(QLatin1String(change.name))));
            try {
                files.load(change.name);
                QFAIL(change.name);
            } catch (const quillbar::PictureError& error) {
                QCOMPARE(QString::fromUtf8(error.what()), QString::fromLatin1(change.error));
            }
        }
        const QImage shown = files.load("rewritten.bmp");
        QVERIFY2(shown != quillbar::decodeBoardPicture(original), "the rewritten picture shows");
    }

    // The board is drawn at every step, loading its pictures each time: a
    // file refused for one cause is logged once, and again when the cause
    // changes or after it has loaded in between. The player's message stays
    // the same at every load.
    void aRefusedFileIsLoggedOnceForItsCause() {
        struct Step {
            const char* what;
            const char* fileName;
            Maker make;  // null: no file of that name
            const char* message;
            QString logged;  // empty: nothing
        };
        const QString notABitmap = QStringLiteral("warning: %1: not a bitmap the game shows: %2");
        const QString noSignature = QStringLiteral("no bitmap signature");
        const std::vector<Step> steps = {
            {"broken", "Rabbit.bmp", bytes("no picture"), kNotValid,
             notABitmap.arg("Rabbit.bmp", noSignature)},
            {"broken, again", "Rabbit.bmp", bytes("no picture"), kNotValid, {}},
            {"the other picture, broken the same way", "Poison.bmp", bytes("no picture"), kNotValid,
             notABitmap.arg("Poison.bmp", noSignature)},
            {"mended", "Rabbit.bmp", seed("rgb24.bmp"), nullptr, {}},
            {"broken after it loaded", "Rabbit.bmp", bytes("no picture"), kNotValid,
             notABitmap.arg("Rabbit.bmp", noSignature)},
            {"cut inside its header", "Rabbit.bmp", firstBytes("rgb24.bmp", 40), kNotValid,
             notABitmap.arg("Rabbit.bmp", "the file ends inside its header")},
            {"cut inside its header, again",
             "Rabbit.bmp",
             firstBytes("rgb24.bmp", 40),
             kNotValid,
             {}},
            {"missing", "Rabbit.bmp", nullptr, kCannotOpen,
             QStringLiteral("warning: Rabbit.bmp: cannot open: No such file or directory")},
            {"missing, again", "Rabbit.bmp", nullptr, kCannotOpen, {}},
        };
        QTemporaryDir folder;
        QVERIFY(QDir::setCurrent(folder.path()));
        const LogCapture capture;
        for (const Step& step : steps) {
            const QString fileName = QString::fromLatin1(step.fileName);
            QFile::remove(fileName);
            QVERIFY2(!step.make || step.make(fileName), step.what);
            QString message;
            try {
                quillbar::loadBoardPicture(step.fileName);
            } catch (const quillbar::PictureError& error) {
                message = QString::fromUtf8(error.what());
            }
            QVERIFY2(message == QString::fromLatin1(step.message), step.what);
            const QStringList expected =
                step.logged.isEmpty() ? QStringList() : QStringList{step.logged};
            const QStringList log = LogCapture::take();
            QVERIFY2(
                log == expected,
                qPrintable(QStringLiteral("%1: logged \"%2\"").arg(step.what, log.join(" | "))));
        }

        // Bytes in memory (the fuzz target's) have no file to follow: every
        // refusal is logged.
        for (int load = 0; load < 2; ++load) {
            QVERIFY_THROWS_EXCEPTION(quillbar::PictureError,
                                     quillbar::decodeBoardPicture("no picture"));
        }
        QCOMPARE(LogCapture::take().size(), 2);
    }
};

QTEST_GUILESS_MAIN(TestPictureLoader)
#include "test_picture_loader.moc"
