// One board drawing with a food cell, for each kind of file that may lie
// under the name "Rabbit.bmp": the game's own picture, the largest pictures
// the loader accepts, and the broken and hostile files of the picture
// loader's regression table. Prints microseconds per drawing (Google
// Benchmark) and, first, the growth of peak resident memory over one drawing.
// Asserts nothing.
#include <benchmark/benchmark.h>
#include <sys/stat.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include "boardview.h"

using namespace quillbar;

namespace {

constexpr qint64 kMegabyte = qint64{1024} * 1024;

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray seed(const char* name) {
    return readFile(QStringLiteral(QUILLBAR_PICTURE_CORPUS "/") + QString::fromLatin1(name));
}

void putU32(QByteArray& bytes, qsizetype at, quint32 value) {
    qToLittleEndian(value, bytes.data() + at);
}

// A bitmap file with a 40-byte header and a grey colour table if DEPTH <= 8.
QByteArray bitmap(int width, int height, int depth, quint32 compression, const QByteArray& pixels) {
    const int colours = depth <= 8 ? 1 << depth : 0;
    QByteArray bytes(14 + 40 + colours * 4, '\0');
    bytes[0] = 'B';
    bytes[1] = 'M';
    putU32(bytes, 10, static_cast<quint32>(bytes.size()));
    putU32(bytes, 14, 40);
    putU32(bytes, 18, static_cast<quint32>(width));
    putU32(bytes, 22, static_cast<quint32>(height));
    bytes[26] = 1;
    bytes[28] = static_cast<char>(depth);
    putU32(bytes, 30, compression);
    for (int i = 0; i < colours; ++i) {
        bytes[54 + 4 * i] = bytes[55 + 4 * i] = bytes[56 + 4 * i] = static_cast<char>(i);
    }
    bytes += pixels;
    putU32(bytes, 2, static_cast<quint32>(bytes.size()));
    return bytes;
}

// The most pixels the loader accepts, 1024 x 1024, run-length encoded.
QByteArray largestRunLength() {
    QByteArray stream;
    for (int y = 0; y < 1024; ++y) {
        for (int left = 1024; left > 0; left -= 255) {
            stream += static_cast<char>(std::min(left, 255));
            stream += static_cast<char>(y % 256);
        }
        stream += QByteArray(2, '\0');  // end of row
    }
    stream += QByteArray("\0\1", 2);  // end of picture
    return bitmap(1024, 1024, 8, 1, stream);
}

// The costliest run-length picture the loader accepts: 1024 x 1024 pixels
// in runs of one pixel each, two colours in turn, a 2 MB stream.
QByteArray singlePixelRuns() {
    QByteArray stream;
    stream.reserve(1024 * (1024 * 2 + 2) + 2);
    for (int y = 0; y < 1024; ++y) {
        for (int x = 0; x < 1024; ++x) {
            stream += '\1';
            stream += static_cast<char>((x + y) % 2 + 1);
        }
        stream += QByteArray(2, '\0');  // end of row
    }
    stream += QByteArray("\0\1", 2);  // end of picture
    return bitmap(1024, 1024, 8, 1, stream);
}

// A run-length stream that moves nowhere: jumps of zero pixels up to the
// read limit (4 MB), then the end of the picture.
QByteArray standingJumps() {
    QByteArray stream;
    const qsizetype jumps = (4 * kMegabyte - 14 - 40 - qint64{256} * 4 - 2) / 4;
    stream.reserve(jumps * 4 + 2);
    for (qsizetype i = 0; i < jumps; ++i) {
        stream += QByteArray("\0\2\0\0", 4);
    }
    stream += QByteArray("\0\1", 2);
    return bitmap(1024, 1024, 8, 1, stream);
}

using Maker = std::function<bool(const QString& path)>;

Maker content(const QByteArray& bytes, qint64 size = -1) {
    return [bytes, size](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() &&
               (size < 0 || file.resize(size));
    };
}

struct Case {
    const char* name;
    Maker make;
};

std::vector<Case> cases() {
    const QByteArray rabbit = seed("Rabbit.bmp");
    return {
        {"normal: the game's 22 x 22 picture", content(rabbit)},
        {"40 x 40 picture", content(seed("large40x40.bmp"))},
        {"8-bit run-length 22 x 22", content(seed("rle8.bmp"))},
        {"largest run-length: 1024 x 1024", content(largestRunLength())},
        {"costliest run-length: 1024 x 1024 in 1-pixel runs", content(singlePixelRuns())},
        {"run-length of 4 MB of standing jumps", content(standingJumps())},
        {"largest 24-bit: 4096 x 4096, 48 MB",
         content(bitmap(4096, 4096, 24, 0, QByteArray()), 54 + 4096 * 4096 * 3)},
        {"100 MB with a valid header", content(rabbit, 100 * kMegabyte)},
        {"3 GB sparse with a valid header", content(rabbit, qint64{3} * 1024 * kMegabyte)},
        {"3 GB sparse of zeros", content(QByteArray(), qint64{3} * 1024 * kMegabyte)},
        {"cut at 300 bytes", content(rabbit.left(300))},
        {"32-bit cut short", content(seed("cut-rgb32.bmp"))},
        {"4-bit run-length cut at 119 bytes", content(seed("rle4.bmp").left(119))},
        {"8-bit run-length cut in a jump", content(seed("cut-rle8-jump.bmp"))},
        {"22 x -1,500,000 pixels", content(seed("tall-negative.bmp"))},
        {"GIF named Rabbit.bmp", content(seed("gif-as-bmp.bmp"))},
        {"FIFO nobody writes to",
         [](const QString& path) { return ::mkfifo(QFile::encodeName(path), 0644) == 0; }},
        {"symlink to /dev/zero",
         [](const QString& path) { return QFile::link(QStringLiteral("/dev/zero"), path); }},
        {"folder", [](const QString& path) { return QDir().mkdir(path); }},
        {"missing", [](const QString&) { return true; }},
    };
}

struct Prepared {
    std::string name;
    std::unique_ptr<QTemporaryDir> folder;
};

quillbar::Board boardWithFood() {
    quillbar::Board board{};
    board[3][7] = quillbar::CellKind::Food;
    return board;
}

// One drawing; a failing picture ends it as it ends the game's drawing.
bool drawOnce(BoardView& view, const quillbar::Board& board) {
    try {
        view.drawBoard(board);
        return true;
    } catch (const PictureError&) {
        return false;
    }
}

qint64 peakResidentKb() {
    const QByteArray status = readFile(QStringLiteral("/proc/self/status"));
    for (const QByteArray& line : status.split('\n')) {
        if (line.startsWith("VmHWM:")) {
            return line.mid(6).trimmed().split(' ').first().toLongLong();
        }
    }
    return 0;
}

void resetPeakResident() {
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly)) {
        clear.write("5");
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString startDir = QDir::currentPath();

    BoardView view;
    view.resize(553, 569);
    view.show();
    const quillbar::Board board = boardWithFood();

    std::vector<Prepared> prepared;
    for (const Case& which : cases()) {
        auto folder = std::make_unique<QTemporaryDir>();
        if (!folder->isValid() || !which.make(folder->filePath(QStringLiteral("Rabbit.bmp")))) {
            std::fprintf(stderr, "cannot prepare \"%s\"\n", which.name);
            return 1;
        }
        prepared.push_back({which.name, std::move(folder)});
    }

    // Qt sets up its image reading at the first picture: not part of a drawing.
    QDir::setCurrent(prepared.front().folder->path());
    drawOnce(view, board);

    std::printf("Peak resident memory growth over one drawing (kB), and its outcome:\n");
    for (const Prepared& each : prepared) {
        QDir::setCurrent(each.folder->path());
        resetPeakResident();
        const qint64 before = peakResidentKb();
        const bool drawn = drawOnce(view, board);
        std::printf("  %8lld  %-8s %s\n", peakResidentKb() - before, drawn ? "picture" : "report",
                    each.name.c_str());
    }
    std::printf("\n");

    for (const Prepared& each : prepared) {
        const QString folder = each.folder->path();
        benchmark::RegisterBenchmark(each.name.c_str(), [&view, &board,
                                                         folder](benchmark::State& state) {
            QDir::setCurrent(folder);
            for (auto _ : state) {
                benchmark::DoNotOptimize(drawOnce(view, board));
            }
        })->Unit(benchmark::kMicrosecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    QDir::setCurrent(startDir);
    return 0;
}
