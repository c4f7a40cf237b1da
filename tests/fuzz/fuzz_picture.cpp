// Fuzz target: any bytes as the content of a board picture, read the way the
// game reads "Rabbit.bmp" (the headers, then pieces at the offsets they
// give). The loader must return a cell-sized tile or refuse with "Bitmap
// image is not valid"; nothing else, no crash, no read of memory it never
// wrote.
#include <QtGlobal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "pictureloader.h"

namespace {

QtMessageHandler previousHandler = nullptr;

// The loader logs why it refuses each input: the message is made, then
// dropped, so that fuzzing does not spend its time writing it.
void dropFormatsLog(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (qstrcmp(context.category, "quillbar.formats") != 0 && previousHandler != nullptr) {
        previousHandler(type, context, text);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        previousHandler = qInstallMessageHandler(dropFormatsLog);
        return true;
    }();
    (void)quiet;
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    try {
        const QImage tile = quillbar::decodeBoardPicture(bytes);
        if (tile.width() != quillbar::kPictureTileSize ||
            tile.height() != quillbar::kPictureTileSize) {
            std::fprintf(stderr, "tile of %d x %d pixels\n", tile.width(), tile.height());
            std::abort();
        }
        // Let every pixel decide a branch: a pixel the decoder never wrote
        // then shows up under Valgrind.
        quint32 sum = 0;
        for (int y = 0; y < tile.height(); ++y) {
            for (int x = 0; x < tile.width(); ++x) {
                sum = sum * 31 + tile.pixel(x, y);
            }
        }
        if (sum == 0x5eed) {
            std::fprintf(stderr, "a rare tile\n");
        }
    } catch (const quillbar::PictureError& error) {
        if (std::strcmp(error.what(), quillbar::kBitmapNotValid) != 0) {
            std::fprintf(stderr, "unexpected message: %s\n", error.what());
            std::abort();
        }
    }
    return 0;
}
