// The board picture loader fed every kind of file a player's folder may hold
// under the name "Rabbit.bmp": valid pictures of each depth and header,
// pictures cut short or lying about their size, other formats, and names that
// lead to no regular file (a FIFO, a device, a folder, a 3 GB sparse file).
// Each case must give the tile or one of the two messages, end within a
// generous bound and keep memory bounded.
//
// The seed pictures of the fuzz target (tests/fuzz/corpus) are the fixtures;
// the special files are made in a temporary folder at test time.
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>
#include <functional>
#include <vector>

#include "pictureloader.h"

namespace {

constexpr QRgb kRed = 0xff0000;
constexpr QRgb kBlue = 0x0000ff;
constexpr QRgb kGreen = 0x00ff00;
constexpr QRgb kYellow = 0xffff00;
constexpr QRgb kWhite = 0xffffff;

constexpr qint64 kMegabyte = 1024 * 1024;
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
        const qint64 rowBytes = (width * 3 + 3) / 4 * 4;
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
    const char* message;        // nullptr: the picture loads
    std::vector<Probe> probes;  // pixels of the tile, when it loads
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
        {"24-bit, oldest header", seed("core24.bmp"), nullptr, kPattern},
        {"24-bit stored top-down", seed("topdown24.bmp"), nullptr, kPattern},
        {"4-bit run-length", seed("rle4.bmp"), nullptr, kRunLength},
        {"8-bit run-length", seed("rle8.bmp"), nullptr, kRunLength},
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
        {"3 GB sparse with a valid header", padded("rgb24.bmp", 3 * 1024 * kMegabyte), nullptr,
         kPattern},

        // A real bitmap cut short.
        {"cut at 0 bytes", firstBytes("Rabbit.bmp", 0), kNotValid, {}},
        {"cut at 2 bytes", firstBytes("Rabbit.bmp", 2), kNotValid, {}},
        {"cut at 14 bytes", firstBytes("Rabbit.bmp", 14), kNotValid, {}},
        {"cut at 30 bytes", firstBytes("Rabbit.bmp", 30), kNotValid, {}},
        {"cut at 54 bytes", firstBytes("Rabbit.bmp", 54), kNotValid, {}},
        {"cut at 300 bytes", firstBytes("Rabbit.bmp", 300), kNotValid, {}},
        {"cut 1 byte short", firstBytes("Rabbit.bmp", 1549), kNotValid, {}},
        {"1-bit cut short", seed("cut-rgb1.bmp"), kNotValid, {}},
        {"8-bit cut short", seed("cut-rgb8.bmp"), kNotValid, {}},
        {"32-bit cut short", seed("cut-rgb32.bmp"), kNotValid, {}},
        {"4-bit run-length cut at 119 bytes", firstBytes("rle4.bmp", 119), kNotValid, {}},
        {"4-bit run-length cut in a jump", seed("cut-rle4-jump.bmp"), kNotValid, {}},
        {"8-bit run-length cut in a jump", seed("cut-rle8-jump.bmp"), kNotValid, {}},
        {"run-length without its end", seed("rle8-no-end.bmp"), kNotValid, {}},
        {"run-length run past its row", seed("rle8-run-past-row.bmp"), kNotValid, {}},

        // Headers that lie.
        {"22 x -1,500,000 pixels", seed("tall-negative.bmp"), kNotValid, {}},
        {"100,000 pixels wide", seed("too-wide.bmp"), kNotValid, {}},
        {"52-byte header", seed("header-52.bmp"), kNotValid, {}},
        {"300 colours in 8 bits", seed("palette-too-big.bmp"), kNotValid, {}},
        {"pixels inside the header", seed("offset-in-header.bmp"), kNotValid, {}},

        // Other content.
        {"GIF named Rabbit.bmp", seed("gif-as-bmp.bmp"), kNotValid, {}},
        {"PNG named Rabbit.bmp", png(), kNotValid, {}},
        {"3 GB sparse file of zeros", padded(QString(), 3 * 1024 * kMegabyte), kNotValid, {}},

        // Names that lead to no readable regular file.
        {"missing", nothing(), kCannotOpen, {}},
        {"missing poison", nothing(), "Cannot open file Poison.bmp", {}, "Poison.bmp"},
        {"FIFO nobody writes to", fifo(), kCannotOpen, {}},
        {"symlink to /dev/zero", symlinkTo(QStringLiteral("/dev/zero")), kCannotOpen, {}},
        {"folder", folder(), kCannotOpen, {}},
        {"unreadable", unreadable("rgb24.bmp"), kCannotOpen, {}, "Rabbit.bmp", true},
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
        try {
            tile = quillbar::loadBoardPicture(which.fileName);
        } catch (const PictureError& error) {
            message = QString::fromUtf8(error.what());
        }
        const qint64 elapsed = clock.elapsed();
        const qint64 growth = peakResident() - residentBefore;

        QVERIFY2(elapsed < kTimeBoundMs, qPrintable(QStringLiteral("%1 ms").arg(elapsed)));
        QVERIFY2(growth < kMemoryBound, qPrintable(QStringLiteral("%1 bytes").arg(growth)));
        if (which.message != nullptr) {
            QCOMPARE(message, QString::fromLatin1(which.message));
            return;
        }
        QCOMPARE(message, QString());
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
        QVERIFY_THROWS_EXCEPTION(PictureError, quillbar::loadBoardPicture("Rabbit.bmp"));
    }
};

QTEST_GUILESS_MAIN(TestPictureLoader)
#include "test_picture_loader.moc"
