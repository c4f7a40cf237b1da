// Feeds the fuzz target each file named on the command line once, as the
// fuzzer replays a corpus, and prints what the loader made of it: the colours
// of three pixels of the tile, or its message.
#include <QFile>
#include <cstdint>
#include <cstdio>

#include "pictureloader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

int main(int argc, char* argv[]) {
    int failures = 0;
    for (int i = 1; i < argc; ++i) {
        QFile file(QString::fromLocal8Bit(argv[i]));
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", argv[i]);
            ++failures;
            continue;
        }
        const QByteArray bytes = file.readAll();
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.constData()),
                               static_cast<size_t>(bytes.size()));
        try {
            const QImage tile = quillbar::decodeBoardPicture(bytes);
            std::printf("%-28s tile %06x %06x %06x\n", argv[i], tile.pixel(0, 0) & 0xffffff,
                        tile.pixel(4, 0) & 0xffffff, tile.pixel(21, 21) & 0xffffff);
        } catch (const quillbar::PictureError& error) {
            std::printf("%-28s %s\n", argv[i], error.what());
        }
    }
    return failures == 0 ? 0 : 1;
}
